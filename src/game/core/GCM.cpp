#include "game/core/GCM.h"

#include "engine/device/Device.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/LayerMask.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "game/core/AB.h"
#include "game/core/GeneralScript.h"
#include "game/core/MF.h"
#include "game/core/RemoteConfigsLoader.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace game {

namespace {

constexpr const char* COIN_KEY = "coin";
constexpr const char* PLAYER_NAME_KEY = "Save_PlayerName";
constexpr const char* LEVEL_KEY = "cl";
constexpr const char* DIFFICULTY_KEY = "difficultyLevel";
constexpr const char* WIN_STREAK_KEY = "winStreak";
constexpr const char* GANG_MODE_COUNT_KEY = "gangModeCount";

constexpr int TARGET_FRAME_RATE = 60;
// Frames from the first one, on which the level builder places the road and every
// character, to the navigation-mesh build.
constexpr int NAV_MESH_WAIT_FRAMES = 4;
constexpr const char* DEFAULT_PLAYER_NAME = "You";
constexpr int HIGHEST_DIFFICULTY = 6;
// Wins in a row that raise the difficulty at load, and losses in a row that lower it.
constexpr int WINS_TO_RAISE_DIFFICULTY = 3;
constexpr int LOSSES_TO_LOWER_DIFFICULTY = 2;
// Boss and bonus levels recur in cycles of five levels.
constexpr int LEVELS_PER_CYCLE = 5;
// The width-to-height ratio the steering was tuned on.
constexpr float REFERENCE_ASPECT = 0.4864f;
// Far beyond what play can reach, and far enough from the int's end that the additions the
// rules make to a stored count (a level's coins, one more level, one more win) cannot wrap it.
constexpr int STORED_COUNT_LIMIT = 1'000'000'000;

// A stored count, held inside the range the rules can add to. A value outside it was not
// written by the game; it is read as the nearest count the game can keep, and left stored.
int ReadCount(const char* key, const int lowest = -STORED_COUNT_LIMIT,
              const int highest = STORED_COUNT_LIMIT) {
    const int stored = engine::PlayerPrefs::GetInt(key, 0);
    const int count = std::clamp(stored, lowest, highest);
    if (count != stored) {
        spdlog::warn("'{}' holds {}, outside {}..{}; reading {}", key, stored, lowest, highest,
                     count);
    }
    return count;
}

void WriteCount(const char* key, const int value) {
    engine::PlayerPrefs::SetInt(key, std::clamp(value, -STORED_COUNT_LIMIT, STORED_COUNT_LIMIT));
}

} // namespace

bool GCM::Android() {
    return engine::Device::isAndroid();
}

int GCM::coinBalance() const {
    return ReadCount(COIN_KEY);
}

void GCM::SetCoinBalance(int value) {
    WriteCount(COIN_KEY, value);
    if (writeCoinText) {
        writeCoinText(std::to_string(value));
    }
    OnCoinChanged.Invoke();
}

std::string GCM::playerName() const {
    return engine::PlayerPrefs::GetString(PLAYER_NAME_KEY, DEFAULT_PLAYER_NAME);
}

void GCM::SetPlayerName(const std::string& value) {
    engine::PlayerPrefs::SetString(PLAYER_NAME_KEY, value);
}

int GCM::gangModePlayedCount() const {
    return ReadCount(GANG_MODE_COUNT_KEY);
}

void GCM::SetGangModePlayedCount(int value) {
    WriteCount(GANG_MODE_COUNT_KEY, value);
}

int GCM::cl() {
    return ReadCount(LEVEL_KEY, 0);
}

void GCM::SetCl(int value) {
    WriteCount(LEVEL_KEY, std::max(0, value));
}

int GCM::currentDifficultyLevel() {
    return ReadCount(DIFFICULTY_KEY, 0, HIGHEST_DIFFICULTY);
}

void GCM::SetCurrentDifficultyLevel(int value) {
    engine::PlayerPrefs::SetInt(DIFFICULTY_KEY, std::clamp(value, 0, HIGHEST_DIFFICULTY));
}

int GCM::currentWinStreak() {
    return ReadCount(WIN_STREAK_KEY);
}

void GCM::SetCurrentWinStreak(int value) {
    WriteCount(WIN_STREAK_KEY, value);
}

bool GCM::LS0() {
    return AB::AdaptiveDifficulty() ? currentDifficultyLevel() < 2 : cl() < 3;
}

bool GCM::LS1() {
    if (AB::AdaptiveDifficulty()) {
        return currentDifficultyLevel() < 2;
    }
    const int level = cl();
    return level >= 3 && level < 7;
}

bool GCM::LS2() {
    if (AB::AdaptiveDifficulty()) {
        return currentDifficultyLevel() == 2;
    }
    const int level = cl();
    return level >= 7 && level < 12;
}

bool GCM::LS3() {
    if (AB::AdaptiveDifficulty()) {
        return currentDifficultyLevel() == 2;
    }
    const int level = cl();
    return level >= 12 && level < 18;
}

bool GCM::LS4() {
    return cl() > 17;
}

void GCM::SpendCoins(int amount) {
    SetCoinBalance(std::max(0, coinBalance() - amount));
}

void GCM::OnLevelFinished() {
    const int streak = currentWinStreak();
    SetCurrentWinStreak(streak >= 0 ? streak + 1 : 1);
}

void GCM::OnDeath() {
    const int streak = currentWinStreak();
    SetCurrentWinStreak(streak > 0 ? -1 : streak - 1);
}

void GCM::RegisterAgent(engine::NavMeshAgent* agent, const AgentOrder order) {
    if (agent == nullptr) {
        return;
    }
    if (agentsEnabled_) {
        agent->SetEnabled(true);
        return;
    }
    agentsToEnable_[static_cast<size_t>(order)].emplace_back(agent);
}

void GCM::Awake() {
    Instance = this;
    Playing = false;
    ApplyFrameSettings();
    MoveDifficultyByWinStreak();
    TakeGangModeRequest();
    SelectBossAndBonusMode();
}

void GCM::Start() {
    defaultLayer = engine::LayerMask::GetMask({"Default"});
    xFix = AspectFactor();
    SetCoinBalance(coinBalance());
    StartRoutine(BuildNavMeshWhenLevelIsPlaced());
    if (gangMode) {
        SetGangModePlayedCount(gangModePlayedCount() + 1);
    }
}

void GCM::Update() {
    sfm = engine::Time::smoothDeltaTime() * static_cast<float>(targetFrameRate);
}

void GCM::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void GCM::ApplyFrameSettings() {
    targetFrameRate = TARGET_FRAME_RATE;
    NMBufferCount = NAV_MESH_WAIT_FRAMES;
    engine::Time::SetTargetFrameRate(targetFrameRate);
    editor = false;
    engine::Time::SetVSyncCount(0);
    if (engine::Time::timeScale() < 1.0f) {
        engine::Time::SetTimeScale(1.0f);
    }
}

void GCM::MoveDifficultyByWinStreak() {
    if (difficultyLevelDebug >= 0) {
        SetCurrentDifficultyLevel(difficultyLevelDebug);
        return;
    }
    // The streak is left as it is: every load during a long streak moves the level again.
    const int streak = currentWinStreak();
    if (streak >= WINS_TO_RAISE_DIFFICULTY) {
        SetCurrentDifficultyLevel(currentDifficultyLevel() + 1);
    } else if (streak <= -LOSSES_TO_LOWER_DIFFICULTY) {
        SetCurrentDifficultyLevel(currentDifficultyLevel() - 1);
    }
}

void GCM::TakeGangModeRequest() {
    GeneralScript* registry = GeneralScript::Instance;
    if (registry != nullptr && registry->loadGangMode) {
        gangMode = true;
        registry->loadGangMode = false;
    }
}

void GCM::SelectBossAndBonusMode() {
    const ABTestRemoteConfig& flags = RemoteConfigsLoader::ABTestRemoteConfig;
    const int level = cl();
    const int inCycle = MF::LoopInteger(level, LEVELS_PER_CYCLE);
    if (flags.BossBonusEnd) {
        bonusMode = inCycle == LEVELS_PER_CYCLE - 1;
        bossMode = inCycle == LEVELS_PER_CYCLE - 2;
        return;
    }
    const bool bossLevels = flags.BossLevel || flags.BossLevelSkipFS;
    if (!(flags.BonusLevel || bossLevels) || inCycle != LEVELS_PER_CYCLE - 1) {
        return;
    }
    if (flags.BonusLevel && bossLevels) {
        // Both kinds share the last level of a cycle: bonus on even levels, boss on odd.
        bonusMode = MF::isEven(level);
        bossMode = !MF::isEven(level);
    } else {
        bonusMode = flags.BonusLevel;
        bossMode = bossLevels;
    }
}

float GCM::AspectFactor() {
    // The screen reports at least one pixel each way.
    const float aspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    return MF::Truncate(aspect / REFERENCE_ASPECT, 3);
}

engine::Routine GCM::BuildNavMeshWhenLevelIsPlaced() {
    for (int frame = 0; frame < NMBufferCount; ++frame) {
        co_await engine::NextFrame();
    }
    if (auto* surface = GetComponent<engine::NavMeshSurface>()) {
        surface->BuildNavMesh();
    } else {
        spdlog::warn("game manager has no navigation-mesh surface; agents get no mesh");
    }
    agentsEnabled_ = true;
    for (const auto& list : agentsToEnable_) {
        for (const engine::Ref<engine::NavMeshAgent>& agent : list) {
            if (agent) {
                agent->SetEnabled(true);
            }
        }
    }
    agentsToEnable_ = {};
}

} // namespace game
