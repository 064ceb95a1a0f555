#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Templates.h"
#include "engine/routine/Routine.h"
#include "game/feedback/SoundInfo.h"

#include <string>

namespace engine {
class GameObject;
}

namespace game {

// The in-run freeze offer: a button shown while the chasing crowd is close; pressing it
// freezes the crowd and pauses the run, shows a rewarded video, and the next press resumes.
class FreezeRV : public engine::Component {
public:
    static constexpr float KEEP_SHOWN_SECONDS = 2.0f;
    static constexpr float VIDEO_DELAY = 1.25f;
    static constexpr float THAW_DELAY = 2.0f;
    static constexpr int FIRST_OFFERED_LEVEL = 2;
    static constexpr const char* PLACEMENT = "FreezeRV";

    // The registered instance, or the first in the scene.
    static FreezeRV* Instance();
    // Raised with true when the freeze starts and false when it ends.
    inline static engine::Event<bool> OnFreeze;

    engine::GameObject* Container = nullptr;
    engine::GameObject* FreezeScreen = nullptr;
    std::string FreezeFX;
    std::string PlayerFreezeFX;
    SoundInfo FreezeSound;
    SoundInfo FreezeButtonSound;

    bool _AlreadyTriggered = false;
    float _lastEnableTime = 0.0f;
    bool CanRestart = false;

    // Called every frame of a run while the freeze may help; enable when the crowd is close.
    // The registered instance answers the player's freeze-button hook.
    void ToggleFreezeButton(bool enable);
    void OnButtonClicked();
    void OnPlayerDeath();

    void Awake() override;
    void OnDestroy() override;

private:
    bool ContainerShown() const;
    void SetContainerShown(bool shown);
    void FreezePlayer();
    void RaiseFreeze(bool frozen);
    void EndFreezeAtOnce();
    engine::Routine ShowVideoAfterDelay();
    engine::Routine ResumeOnPress();
    engine::Routine ThawAfterDelay();

    engine::Event<>::Subscription deathSubscription_;
    bool frozen_ = false;
    inline static FreezeRV* registered_ = nullptr;
};

} // namespace game
