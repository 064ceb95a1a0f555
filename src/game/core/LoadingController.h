#pragma once

#include "engine/core/Component.h"
#include "game/sdk/Kelvari.h"

namespace game {

// The loading scene's controller: waits for the publisher SDK, the flags holder and a
// minimum time, installs the final flags and loads the main scene.
class LoadingController : public engine::Component {
public:
    static constexpr float TIMEOUT_DURATION = 5.0f;
    static constexpr float MINIMUM_WAIT = 1.0f;
    static constexpr float PERCENT_PER_STEP = 0.05f;
    static constexpr const char* MAIN_SCENE = "MainScene";

    bool IsLoading() const { return _isLoading; }
    // What the loading bar shows, 0..1.
    float LoadingProgress() const { return _loadingProgress; }
    // How far the switch to the main scene has come, 0..1.
    float MainSceneProgress() const { return _mainSceneProgress; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine LoadMainScene();
    bool ReadyToLoad() const;
    void LeaveSdkEvent();

    bool _isLoading = true;
    bool _sdkReady = false;
    float _loadingProgress = 0.0f;
    float _mainSceneProgress = 0.0f;
    float _startTime = 0.0f;
    Kelvari::Subscription _sdkSubscription;
};

} // namespace game
