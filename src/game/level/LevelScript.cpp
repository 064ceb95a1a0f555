/*
 * Builds the level when its component starts: it spawns the player, draws the ramp flags, then
 * takes the course from a template, the bonus builder or two generated halves. The cursor z
 * carries the build forward; the crowd and obstacle spawners are constructed with this object, and
 * the crowd patterns read and advance z through it. Where the cursor stops becomes finishZ. Road,
 * finish, surroundings, boss athletes and the chest room key come afterwards, since they work on
 * what is already in place.
 */
#include "game/level/LevelScript.h"

#include "engine/core/Templates.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"
#include "game/bonus/BonusLevelScript.h"
#include "game/core/Extensions.h"
#include "game/core/GCM.h"
#include "game/core/ListExtensions.h"
#include "game/core/MF.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/finish/BonusScript.h"
#include "game/environment/EnvScript.h"
#include "game/environment/LevelCreator.h"
#include "game/gang/WaitingAllies.h"
#include "game/level/LevelPlayer.h"
#include "game/level/NewObstaclesGenerationScript.h"
#include "game/level/ObstacleSpawner.h"
#include "game/level/RoadCreator.h"
#include "game/street/PedestrianScript.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace game {

LevelScript::LevelScript() : crowd_(*this), obstacles_(std::make_unique<ObstacleSpawner>(*this)) {}

// Defined here because unique_ptr needs the complete ObstacleSpawner type to destroy it.
LevelScript::~LevelScript() = default;

void LevelScript::Awake() {
    Instance = this;
    newObstaclesScript = GetComponent<NewObstaclesGenerationScript>();
}

void LevelScript::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void LevelScript::Start() {
    // The player has to come before MakeLevel, because LevelPlayer drops added pedestrians and
    // returns an empty list while none is live.
    LevelPlayer::Spawn(playerPrefab, glm::vec3(0.0f));
    rmpPlacement =
        RampSlots(RemoteConfigsLoader::ABTestRemoteConfig.Ramp, GCM::cl(), BossOrBonusAB());
    // RampSlots decides only how many flags are set; the shuffle decides which of the two entries
    // holds a single one.
    ListExtensions::Shuffle(rmpPlacement);
    MakeLevel();
}

float LevelScript::RandomXPos() const {
    return engine::Random::Range(-width / 2.0f, width / 2.0f) * RANDOM_X_SHARE;
}

bool LevelScript::BossOrBonusAB() {
    const ABTestRemoteConfig& flags = RemoteConfigsLoader::ABTestRemoteConfig;
    return flags.BonusLevel || flags.BossLevel || flags.BossLevelSkipFS || flags.BossBonusEnd;
}

std::vector<int> LevelScript::RampSlots(const bool rampFlag, const int level,
                                        const bool bossOrBonus) {
    if (!rampFlag || level <= 4) {
        return {};
    }
    if (bossOrBonus) {
        // With boss or bonus levels on, the pattern repeats every five levels: level 6 sets one
        // flag, level 7 both, and 8 to 10 none.
        const int k = level % 5;
        return {k == 1 || k == 2 ? 1 : 0, k == 2 ? 1 : 0};
    }
    // Otherwise it repeats every four: level 5 gives 2 and sets one flag, level 6 gives 3 and sets
    // both, and levels 7 and 8 give 0 and 1 and set none.
    const int k = (level + 1) % 4;
    return {k > 1 ? 1 : 0, k > 2 ? 1 : 0};
}

float LevelScript::RunUp() {
    const bool boss = GCM::Instance != nullptr && GCM::Instance->bossMode;
    return GCM::LS0() || boss ? RUN_UP_EASY : RUN_UP;
}

void LevelScript::MakeLevel() {
    z = RunUp();
    const int drawnHalf = engine::Random::Range(0, 2);
    float newZ = z;
    const bool fromTemplate = levelCreator && levelCreator->CreateLevelPrefab(z, GCM::cl(), newZ);
    if (fromTemplate) {
        z = newZ;
    } else if (GCM::Instance != nullptr && GCM::Instance->bonusMode) {
        if (BonusLevelScript::Instance != nullptr) {
            BonusLevelScript::Instance->MakeLevel(z, z);
        } else {
            spdlog::warn("LevelScript: a bonus level without its course builder");
        }
    } else {
        for (int half = 0; half < 2; ++half) {
            // bigI has to be set before the half is built, since BuildHalf reads it to widen the
            // first half of a boss level.
            bigI = half;
            BuildHalf(MakesSpree(GCM::cl(), half, drawnHalf));
        }
    }
    finishZ = z;

    if (RoadCreator* road = RoadCreator::Instance) {
        road->Make();
        // The obstacles were placed before there was a road, so they are settled on it only after
        // Make has run.
        obstacles_->SettleOnRoad(*road);
    }
    if (BonusScript::Instance != nullptr) {
        BonusScript::Instance->Set(finishType);
    }
    if (EnvScript::Instance != nullptr) {
        EnvScript::Instance->Set();
    }
    if (GCM::Instance != nullptr && GCM::Instance->bossMode) {
        // This must follow the building of both halves, as it draws from the pedestrians the
        // player already lists.
        MarkBossAthletes();
    }
    if (RemoteConfigsLoader::ABTestRemoteConfig.ChestRoom) {
        if (fromTemplate) {
            StartRoutine(AddChestRoomKeyLater());
        } else {
            AddChestRoomKey();
        }
    }
}

// The order of the calls is the order along the road, because the steps share the cursor. A boss
// half therefore has a booster on either side of its crowd.
void LevelScript::BuildHalf(const bool makeSpree) {
    const bool boss = GCM::Instance != nullptr && GCM::Instance->bossMode;
    if (boss) {
        PlaceBooster();
        if (bigI == 0) {
            AddZ(BOSS_FIRST_HALF_EXTRA);
        }
    }
    MakePedestrians(makeSpree);
    if (boss) {
        PlaceBooster();
    }
    AddZ(CROWD_TO_OBSTACLES);
    MakeObstacles();
    if (GCM::Instance != nullptr && GCM::Instance->gangMode) {
        WaitingAllies::PlaceRow(*this);
    }
}

void LevelScript::MakeObstacles() {
    obstacles_->MakeObstacles();
}

void LevelScript::PlaceBooster() {
    obstacles_->PlaceBooster(RandomXPos(), z);
}

void LevelScript::MarkBossAthletes() {
    const LevelPlayer::PedList peds = LevelPlayer::Peds();
    const int count = static_cast<int>(peds.size());
    // The division rounds down: 12 pedestrians ask for two athletes, and fewer than five ask for
    // none.
    const std::vector<int> drawn = MF::RandomPopNumbers(count / 5, count, false);
    for (int i = 0; i < count; ++i) {
        PedestrianScript* ped = peds[static_cast<size_t>(i)].Get();
        // A drawn index that falls on a cop or a vanished pedestrian is not replaced, so fewer
        // athletes than drawn may result.
        if (ped == nullptr || ped->cop) {
            continue;
        }
        // Pedestrians that were not drawn are also called, with false, so the draw alone decides
        // who is athletic, whatever they were spawned as.
        ped->TurnAthletic(std::find(drawn.begin(), drawn.end(), i) != drawn.end());
    }
}

void LevelScript::AddChestRoomKey() {
    std::vector<PedestrianScript*> candidates;
    for (const auto& ped : LevelPlayer::Peds()) {
        if (ped && ped->CanGetAKey()) {
            candidates.push_back(ped.Get());
        }
    }
    // GetRandom needs something to choose from; when nobody can carry a key, the level goes
    // without one.
    if (candidates.empty()) {
        return;
    }
    Extensions::GetRandom(candidates)->GiveAKey(KeyPrefab);
}

engine::Routine LevelScript::AddChestRoomKeyLater() {
    co_await engine::WaitForSecondsRealtime(KEY_DELAY);
    AddChestRoomKey();
}

void LevelScript::OnApplicationQuit() {
    for (const auto& material : {whiteSmokesMat, sprintTrailMat}) {
        if (material) {
            material->color.w = MATERIAL_ALPHA_ON_QUIT;
        }
    }
}

} // namespace game
