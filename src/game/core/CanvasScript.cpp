/*
 * Runs the main screen's flow: it waits in the menu for a press, starts the level, shows the win
 * or lose screen and reloads the scene. LateAppearance takes the first result of a run and, after
 * a delay, leads to CompleteGame or EndGame; after a win the chain goes on through the leaderboard
 * or progress reward to the chest room and ends in Reload. Optional steps are hooks, and an unset
 * one is passed over so the chain still reaches its end. Waits, animations and the connection
 * check are routines that resume frame by frame.
 */
#include "game/core/CanvasScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GCM.h"
#include "game/core/GamePhase.h"
#include "game/core/MF.h"
#include "game/core/PerformanceManager.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"
#include "game/feedback/LocalizationScript.h"
#include "game/hud/ZoneUIScript.h"
#include "game/level/LevelScript.h"
#include "game/player/PlayerScript.h"
#include "game/sdk/Kelvari.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

constexpr const char* SOUND_KEY = "Sound";
constexpr const char* HAPTIC_KEY = "Haptic";
constexpr const char* VALUE_KEY = "Value";
constexpr const char* VALUE_CHILD = "Value";

constexpr float SLAP_HUE_FROM = 0.166f;
constexpr float SLAP_HUE_TO = 0.611f;
constexpr float SLAP_HAPTIC_SPACING = 0.1f;
constexpr float STAR_POP_SECONDS = 0.1f;
// A star pops when the bar climbs from below the first value to at least the second.
struct StarThreshold {
    float below;
    float reached;
};
// For the second star, a step from 0.74 to 0.76 meets both limits: 0.74 is below 0.8 and 0.76 is
// at least 0.75. One long step from 0.4 to 0.95 meets all three pairs at once.
constexpr std::array<StarThreshold, 3> STAR_THRESHOLDS{
    {{0.5f, 0.5f}, {0.8f, 0.75f}, {0.95f, 0.9f}}};
constexpr float RETRY_SPIN_DEGREES = -2.5f;
// The score the SDK receives with a completed level.
constexpr int COMPLETE_SCORE = 5;

// An empty reference is skipped, so callers need not check theirs first.
void SetActive(const engine::Ref<engine::GameObject>& object, const bool active) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

void SetChildActive(const engine::Transform& parent, const int index, const bool active) {
    if (engine::Transform* child = parent.GetChild(index)) {
        child->gameObject().SetActive(active);
    }
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* target = label.Get()) {
        target->SetText(std::move(text));
    }
}

void ShowZoneBar(const bool shown) {
    if (ZoneUIScript::Instance != nullptr) {
        ZoneUIScript::Instance->Enable(shown);
    }
}

template <class Result, class Hook> Result Ask(const Hook& hook, Result fallback) {
    return hook ? hook() : fallback;
}

std::string LevelNumber() {
    return std::to_string(GCM::cl());
}

} // namespace

void CanvasScript::StartGame() {
    startPending_ = false;
    GamePhase::ChangePhase(GameAction::InGame);
    ShowZoneBar(false);
    Kelvari::HideCrossPromo();
    Haptics::HapticVibrate(1);
    if (GCM::Instance != nullptr && GCM::Instance->bonusMode && hooks.startBonusSprint) {
        hooks.startBonusSprint();
    }
    PerformanceManager::StartRecording();
}

// Enters the in-game phase with play held off: Playing is cleared after the phase change, and the
// haptic and bonus sprint of StartGame are left out.
void CanvasScript::HideMenu() {
    GamePhase::ChangePhase(GameAction::InGame);
    GCM::Playing = false;
    ShowZoneBar(false);
    Kelvari::HideCrossPromo();
    PerformanceManager::StartRecording();
}

void CanvasScript::LateAppearance(const bool complete, const float duration) {
    // The first result wins: a later call, whether win or loss, cannot start another screen or
    // count the level twice.
    if (overOnce) {
        return;
    }
    overOnce = true;
    GCM::Playing = false;
    StartRoutine(AppearAfter(complete, duration));
}

void CanvasScript::CompleteGame() {
    ZoneUIScript::WonLastGame = true;
    // Reports the level before SetCl moves on, or the SDK would be told the next level's number.
    Kelvari::OnGameFinished(true, COMPLETE_SCORE, LevelNumber());
    GCM::SetCl(GCM::cl() + 1);
    // Asked once and kept, so the panel shown and the label filled below belong together even if
    // availability changes meanwhile.
    const bool rewardedVideo = Kelvari::IsRewardedVideoAvailable();
    SetActive(multiplierEnding, rewardedVideo);
    SetActive(regularEnding, !rewardedVideo);
    const int earnedCoins = GCM::Instance != nullptr ? GCM::Instance->earned : 0;
    if (GCM::Instance != nullptr) {
        GCM::Instance->SetCoinBalance(GCM::Instance->coinBalance() + earnedCoins);
    }
    GamePhase::ChangePhase(GameAction::Complete);
    PerformanceManager::StopRecording();
    if (rewardedVideo) {
        const bool untranslated = LocalizationScript::Instance == nullptr ||
                                  LocalizationScript::Instance->languageIndex < 0;
        SetText(earned, (untranslated ? "GET " : "") + std::to_string(earnedCoins));
        if (hooks.playMultiplier) {
            hooks.playMultiplier();
        }
    } else {
        SetText(earnedRegular, std::to_string(earnedCoins));
    }
    StartRoutine(SlapRate());
}

void CanvasScript::EndGame() {
    Kelvari::OnGameFinished(false, death_cause, LevelNumber());
    GamePhase::ChangePhase(GameAction::Fail);
    PerformanceManager::StopRecording();
}

void CanvasScript::OnCompleteScreenDone(bool /*withAds*/) {
    ShowZoneBar(false);
    if (hooks.showLeaderboard) {
        hooks.showLeaderboard();
    } else if (RemoteConfigsLoader::ABTestRemoteConfig.ShopSkinProgression) {
        // Without the leaderboard the chain goes on as if it had just closed.
        OpenProgressReward();
    } else {
        ShowChestRoom();
    }
}

void CanvasScript::OpenProgressReward() {
    // A false return is taken as not opened, and the chain goes on from here. The hook must then
    // not call back as well, or the chest room would be opened twice.
    const bool opened = hooks.openProgressReward && hooks.openProgressReward(0.25f, [this] {
        if (hooks.hideProgressReward) {
            hooks.hideProgressReward(-1.0f, [this] { ShowChestRoom(); });
        } else {
            ShowChestRoom();
        }
    });
    if (!opened) {
        ShowChestRoom();
    }
}

void CanvasScript::ShowChestRoom() {
    if (hooks.hideLeaderboardChrome) {
        hooks.hideLeaderboardChrome();
    }
    SetActive(Complete, false);
    if (hooks.tryOpenChestRoom) {
        hooks.tryOpenChestRoom([this] { Reload(); });
    } else {
        Reload();
    }
}

void CanvasScript::ReloadMode(const bool withAds) {
    if (withAds) {
        ReloadWithAds();
    } else {
        Reload();
    }
}

void CanvasScript::ReloadWithAds() {
    const bool completeShowing = GamePhase::Complete();
    const int level = GCM::cl();
    // CompleteGame has already raised the level, so after a win the level just played is one less:
    // finishing level 0 leaves 1, and 1 - 1 = 0 reloads without an ad, just as failing level 0
    // does.
    if ((completeShowing && level - 1 <= 0) || (!completeShowing && level <= 0)) {
        Reload();
        return;
    }
    if (GCM::Instance != nullptr) {
        GCM::Instance->clickedSkip = true;
    }
    if (!Kelvari::IsInterstitialAvailable()) {
        Reload();
        return;
    }
    Kelvari::ShowInterstitial([this] { Reload(); }, false,
                              completeShowing ? "WinScreen" : "loseScreen");
}

void CanvasScript::Reload() {
    engine::SceneManager::LoadScene(MAIN_SCENE);
}

// Play, run sound and time are stopped before the ad is asked for; on level 0, or with no ad
// ready, the scene reloads at once.
void CanvasScript::ReturnHome() {
    GCM::Playing = false;
    FX::PlayRun(0);
    engine::Time::SetTimeScale(0.0f);
    if (GCM::cl() <= 0 || !Kelvari::IsInterstitialAvailable()) {
        Reload();
        return;
    }
    Kelvari::ShowInterstitial([this] { Reload(); }, false, "reload");
}

void CanvasScript::Next() {
    GCM::SetCl(GCM::cl() + 1);
    GCM::OnLevelFinished();
    Reload();
}

void CanvasScript::Prev() {
    GCM::SetCl(GCM::cl() - 1);
    Reload();
}

void CanvasScript::OpenSettings(const bool open) {
    if (engine::Transform* panel = Settings.Get()) {
        panel->gameObject().SetActive(open);
    }
    if (open) {
        Kelvari::HideCrossPromo();
    } else {
        Kelvari::ShowCrossPromo();
    }
    Haptics::HapticVibrate(1);
}

// With `toggle` false this only brings the icon and GCM in line with the stored setting, which is
// how Start uses it. A missing key counts as 1, meaning on, so the first toggle stores 0 and shows
// the off icon.
void CanvasScript::GetSetSound(const bool toggle) {
    const int stored = ToggleSetting(SOUND_KEY, toggle);
    SetActive(soundOff, stored != 1);
    if (GCM::Instance != nullptr) {
        GCM::Instance->HasAudio = stored == 1;
    }
}

void CanvasScript::GetSetHaptic(const bool toggle) {
    const int stored = ToggleSetting(HAPTIC_KEY, toggle);
    SetActive(hapticsOff, stored != 1);
    if (GCM::Instance != nullptr) {
        GCM::Instance->HasHaptics = stored == 1;
    }
}

// Does not go through ToggleSetting, so flipping this one gives no haptic. Its off mark is the
// first child of the panel's "Value" object, not a field of the canvas.
void CanvasScript::GetSetValue(const bool toggle) {
    const int stored = engine::PlayerPrefs::GetInt(VALUE_KEY, 1);
    if (toggle) {
        engine::PlayerPrefs::SetInt(VALUE_KEY, stored == 1 ? 0 : 1);
    }
    const engine::Transform* panel = Settings.Get();
    const engine::Transform* value = panel != nullptr ? panel->Find(VALUE_CHILD) : nullptr;
    if (value != nullptr) {
        SetChildActive(*value, 0, engine::PlayerPrefs::GetInt(VALUE_KEY, 1) != 1);
    }
}

void CanvasScript::OpenPrivacyPolicy() {
    Kelvari::ShowGDPRSettings();
    Haptics::HapticVibrate(1);
}

void CanvasScript::ConnectionRetry() {
    // SpinRetry clears the flag at its end; until then more presses are dropped, so two spins do
    // not run on the same button.
    if (retryLoading) {
        return;
    }
    Haptics::HapticVibrate(1);
    retryLoading = true;
    StartRoutine(SpinRetry());
}

bool CanvasScript::noInternet() {
    return !engine::Device::internetReachable();
}

void CanvasScript::Awake() {
    Instance = this;
    if (!GCM::editor) {
        videoMode = false;
    }
    if (!(GCM::editor && videoMode)) {
        Kelvari::ShowCrossPromo();
    }
    // The callback holds `this`, so OnDestroy must clear it before the canvas is gone.
    GCM::writeCoinText = [this](const std::string& text) { SetText(coinBalance, text); };
}

void CanvasScript::Start() {
    GamePhase::ChangePhase(GameAction::Menu);
#ifdef NDEBUG
    constexpr bool debugBuild = false;
#else
    constexpr bool debugBuild = true;
#endif
    for (const engine::Ref<engine::GameObject>& button : debugButtons) {
        SetActive(button, debugBuild && !videoMode);
    }
    WriteLevelTexts();
    if (LocalizationScript* localization = LocalizationScript::Instance) {
        localization->canvasLevelTexts = levelTexts;
        localization->Localize();
    }
    GetSetHaptic(false);
    GetSetSound(false);
    GetSetValue(false);
    Kelvari::OnGameStarted(LevelNumber());
    Kelvari::ShowGDPRBanner();
    Kelvari::ShowBanner();
    // Level 0 can be played without a connection, as the check is not started for it.
    if (GCM::cl() > 0) {
        StartRoutine(CheckConnection());
    }
    PerformanceManager::StopRecording();
}

void CanvasScript::Update() {
    // A press counts only in the menu and off the interface. startPending_ covers the frame
    // between the press and StartGame, when the phase is still Menu and a second press would start
    // the game twice.
    if (engine::Input::GetMouseButtonDown(0) && !PressIsOnInterface() && GamePhase::Menu() &&
        !startPending_) {
        if (Ask(hooks.shopIsShown, false)) {
            return;
        }
        startPending_ = true;
        StartRoutine(StartAfterOneFrame());
    }
    ReadDeveloperKeys();
    FillLevelProgress();
}

void CanvasScript::OnDestroy() {
    // A newer canvas may have taken over Instance and the coin callback in its Awake; the test
    // keeps this one from clearing them.
    if (Instance == this) {
        Instance = nullptr;
        GCM::writeCoinText = nullptr;
    }
}

bool CanvasScript::PressIsOnInterface() {
    const engine::EventSystem* events = engine::EventSystem::current();
    // With no event system a press cannot be told from one on a button, so it counts as on the
    // interface and does not start the level.
    return events == nullptr || events->IsPointerOverGameObject() || Kelvari::IsConsentShowing();
}

int CanvasScript::ToggleSetting(const char* key, const bool toggle) {
    if (toggle) {
        const int stored = engine::PlayerPrefs::GetInt(key, 1);
        engine::PlayerPrefs::SetInt(key, stored == 1 ? 0 : 1);
        // Fires under the haptics setting as it was before this change.
        Haptics::HapticVibrate(1);
    }
    return engine::PlayerPrefs::GetInt(key, 1);
}

void CanvasScript::ReadDeveloperKeys() {
    if (engine::Input::GetKeyDown(engine::Key::R)) {
        Reload();
    } else if (engine::Input::GetKeyDown(engine::Key::N)) {
        Next();
    } else if (engine::Input::GetKeyDown(engine::Key::B)) {
        Prev();
    }
}

void CanvasScript::FillLevelProgress() {
    engine::Image* bar = fill.Get();
    const LevelScript* level = LevelScript::Instance;
    if (bar == nullptr || level == nullptr || PlayerScript::t == nullptr) {
        return;
    }
    // The guard also avoids dividing by zero. At z 50 with the finish at 200 the bar is 0.25 full.
    if (level->finishZ > 0.0f) {
        bar->SetFillAmount(PlayerScript::t->position().z / level->finishZ);
    }
}

void CanvasScript::WriteLevelTexts() {
    const std::string label = "Level " + std::to_string(GCM::cl() + 1);
    for (const engine::Ref<engine::Text>& text : levelTexts) {
        SetText(text, label);
    }
}

engine::Routine CanvasScript::StartAfterOneFrame() {
    co_await engine::NextFrame();
    StartGame();
}

engine::Routine CanvasScript::AppearAfter(const bool complete, const float duration) {
    float counted = 0.0f;
    // Adds up frame times, so the screen comes on the first frame at or past the duration; zero or
    // less does not wait.
    while (counted < duration) {
        co_await engine::NextFrame();
        counted += engine::Time::deltaTime();
    }
    if (complete) {
        CompleteGame();
    } else {
        EndGame();
    }
}

engine::Routine CanvasScript::SlapRate() {
    for (const engine::Ref<engine::Transform>& star : StarAnims) {
        if (engine::Transform* target = star.Get()) {
            target->SetLocalScale(glm::vec3(0.0f));
        }
    }
    const LevelScript* level = LevelScript::Instance;
    const int slaps = level != nullptr ? level->totalSlapCount : 0;
    const int pedestrians = level != nullptr ? level->totalPedCount : 0;
    // The level's last pedestrian is the finish victim, out of reach of a slap in the run.
    const int reachable = pedestrians - 1;
    // With 11 pedestrians 10 are reachable, so 5 slaps give 0.5, and the clamp holds 11 slaps at
    // 1. With none reachable the division is skipped and one slap is enough for a full rate.
    const float rate =
        reachable > 0
            ? std::clamp(static_cast<float>(slaps) / static_cast<float>(reachable), 0.0f, 1.0f)
            : (slaps > 0 ? 1.0f : 0.0f);
    // Taken once before the loop, because the loop overwrites the bar's colour and ChangeHSV has
    // to start from the same base each frame.
    const glm::vec4 startColor = slapFill ? slapFill->color : glm::vec4(1.0f);
    float elapsed = 0.0f;
    float pct = 0.0f;
    float lastHaptic = engine::Time::time();
    // A star's window can hold the bar for several frames; it still pops only once.
    std::array<bool, STAR_THRESHOLDS.size()> popped{};
    while (elapsed < SLAP_RATE_DURATION) {
        const float before = pct;
        const float progress = elapsed / SLAP_RATE_DURATION;
        pct = rate * progress;
        const int shown = static_cast<int>(static_cast<float>(slaps) * progress);
        SetText(slapPctText, std::to_string(shown) + " / " + std::to_string(pedestrians));
        if (engine::Image* bar = slapFill.Get()) {
            bar->SetFillAmount(pct);
            bar->color = MF::ChangeHSV(startColor, std::lerp(SLAP_HUE_FROM, SLAP_HUE_TO, pct), 0);
        }
        if (engine::Time::time() - lastHaptic > SLAP_HAPTIC_SPACING) {
            lastHaptic = engine::Time::time();
            Haptics::HapticVibrate(0);
        }
        for (size_t star = 0; star < STAR_THRESHOLDS.size(); ++star) {
            if (!popped[star] && before < STAR_THRESHOLDS[star].below &&
                pct >= STAR_THRESHOLDS[star].reached) {
                popped[star] = true;
                PopStar(static_cast<int>(star));
            }
        }
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
}

void CanvasScript::PopStar(const int index) {
    if (engine::Transform* star = StarAnims[static_cast<size_t>(index)].Get()) {
        engine::Tween::Scale(*star, 1.0f, STAR_POP_SECONDS)->SetEase(engine::Ease::InQuad);
    }
    Haptics::HapticVibrate(1);
    FX::Play(&FX::leaderboardPositive);
}

engine::Routine CanvasScript::CheckConnection() {
    if (connectionCheckOnce) {
        co_return;
    }
    connectionCheckOnce = true;
    float elapsed = 0.0f;
    // Counts only frames spent playing, so a run gets its own grace and time in the menu does not
    // use it up. Whichever limit is reached first ends the wait.
    float playingElapsed = 0.0f;
    while (elapsed < CONNECTION_POLL_SECONDS) {
        if (!noInternet()) {
            SetActive(noConnectionPopup, false);
            co_return;
        }
        if (GCM::Playing) {
            playingElapsed += engine::Time::deltaTime();
            if (playingElapsed > CONNECTION_PLAYING_GRACE) {
                break;
            }
        }
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // Looks again because the connection may have come back since the loop's last test.
    if (!noInternet()) {
        SetActive(noConnectionPopup, false);
        co_return;
    }
    Kelvari::HideCrossPromo();
    // Remembered so the run can go on as it was; a popup raised in the menu must not start play
    // when it closes.
    const bool wasPlaying = GCM::Playing;
    if (wasPlaying) {
        if (LevelScript::Instance != nullptr) {
            LevelScript::Instance->DestroyFallenPedestrians();
        }
        FX::PlayRun(0);
    }
    Haptics::FailureHaptic();
    SetActive(noConnectionPopup, true);
    while (noInternet()) {
        // Set again on each frame, so play stays off even if other code turns it on while the
        // popup is up.
        GCM::Playing = false;
        co_await engine::NextFrame();
    }
    GCM::Playing = wasPlaying;
    if (wasPlaying) {
        FX::PlayRun(1);
    }
    SetActive(noConnectionPopup, false);
}

engine::Routine CanvasScript::SpinRetry() {
    // Child 0 is the button's normal face and child 1 the spinner; they swap for the spin and swap
    // back after it.
    if (engine::Transform* button = connectionRetryButton.Get()) {
        SetChildActive(*button, 0, false);
        SetChildActive(*button, 1, true);
    }
    float elapsed = 0.0f;
    // Only a visual wait: CheckConnection does the polling and hides the popup, which also ends
    // this loop early.
    while (elapsed < RETRY_SPIN_SECONDS && noConnectionPopup &&
           noConnectionPopup->activeInHierarchy()) {
        engine::Transform* button = connectionRetryButton.Get();
        if (engine::Transform* spinner = button != nullptr ? button->GetChild(1) : nullptr) {
            spinner->Rotate(glm::vec3(0.0f, 0.0f, RETRY_SPIN_DEGREES * GCM::sfm));
        }
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    retryLoading = false;
    if (engine::Transform* button = connectionRetryButton.Get()) {
        SetChildActive(*button, 1, false);
        SetChildActive(*button, 0, true);
    }
}

} // namespace game
