/*
 * Runs the loading scene as one routine: Awake subscribes to the SDK event, Start launches
 * LoadMainScene, and that polls ReadyToLoad until it may load the main scene. The progress values
 * are paced by timed steps, not measured from real work.
 */
#include "game/core/LoadingController.h"

#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/RemoteConfigsLoader.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace game {

namespace {

constexpr float STEP_SECONDS = 0.1f;
// Each step of the scene switch covers this share of what is left...
constexpr float MAIN_SCENE_STEP_SHARE = 0.1f;
// ...and from here it counts as done.
constexpr float MAIN_SCENE_NEARLY_DONE = 0.95f;

} // namespace

void LoadingController::Awake() {
    _sdkReady = false;
    // The handler captures this, so the subscription must be dropped before the object goes. The
    // flag is cleared first so that a callback arriving at once is not overwritten.
    _sdkSubscription = Kelvari::SubscribeOnInitFinishedEvent([this] { _sdkReady = true; });
}

void LoadingController::Start() {
    StartRoutine(LoadMainScene());
}

void LoadingController::OnDestroy() {
    LeaveSdkEvent();
}

bool LoadingController::ReadyToLoad() const {
    const RemoteConfigsLoader* holder = RemoteConfigsLoader::Instance();
    const bool holderReady = holder != nullptr && holder->IsInitialized;
    return _sdkReady && holderReady && engine::Time::time() - _startTime >= MINIMUM_WAIT;
}

void LoadingController::LeaveSdkEvent() {
    // Reached from both the routine and OnDestroy; emptying the handle makes the second call do
    // nothing.
    if (_sdkSubscription) {
        Kelvari::UnSubscribeOnInitFinishedEvent(_sdkSubscription);
        _sdkSubscription = {};
    }
}

engine::Routine LoadingController::LoadMainScene() {
    spdlog::info("LOADING MAIN SCENE...");
    _isLoading = true;
    _startTime = engine::Time::time();
    _loadingProgress = 0.0f;
    // No time-out: the screen waits for the SDK however long it takes.
    while (!ReadyToLoad()) {
        if (_loadingProgress < 1.0f) {
            // At 0.05 per 0.1 second step the bar fills in about two seconds, then stays full
            // while the wait goes on.
            _loadingProgress = std::min(1.0f, _loadingProgress + PERCENT_PER_STEP);
        }
        co_await engine::WaitForSeconds(STEP_SECONDS);
    }
    _loadingProgress = 1.0f;
    LeaveSdkEvent();
    RemoteConfigsLoader::InitializeABTest();
    engine::SceneManager::LoadScene(MAIN_SCENE);
    while (true) {
        co_await engine::WaitForSeconds(STEP_SECONDS);
        // The remainder shrinks by a tenth each step, so 0.95 is passed on the 29th, after about
        // 2.9 seconds.
        _mainSceneProgress += (1.0f - _mainSceneProgress) * MAIN_SCENE_STEP_SHARE;
        if (_mainSceneProgress >= MAIN_SCENE_NEARLY_DONE) {
            _mainSceneProgress = 1.0f;
        }
    }
}

} // namespace game
