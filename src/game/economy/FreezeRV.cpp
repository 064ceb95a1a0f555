/*
 * Offers a freeze of the crowd in exchange for a rewarded video and carries the run through pause,
 * video, resume and thaw. ToggleFreezeButton shows or hides the offer; a click freezes the
 * pedestrians, pauses the run and starts a chain of routines: ShowVideoAfterDelay, then
 * ResumeOnPress, then ThawAfterDelay. The pause lifts on the player's press, while frozen_ holds
 * until the thaw. CanRestart carries the end of the video from its callback to the waiting loop.
 * Death or destruction can cut the chain short, and neither may leave the static pause set.
 */
#include "game/economy/FreezeRV.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GCM.h"
#include "game/core/GamePhase.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"
#include "game/feedback/SoundManager.h"
#include "game/player/PlayerScript.h"
#include "game/sdk/Kelvari.h"
#include "game/street/PedestrianScript.h"

namespace game {
namespace {

void PlayAtPlayer(const SoundInfo& sound) {
    if (PlayerScript::Instance != nullptr) {
        SoundManager::PlaySfx(sound, PlayerScript::Instance->transform().position());
    }
}

// A press on a button belongs to the button, not to the run.
bool PressIsOnInterface() {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events != nullptr && events->IsPointerOverGameObject();
}

} // namespace

// Start and end of a freeze both go through here, which keeps frozen_, the pedestrians and the
// OnFreeze listeners in step.
void FreezeRV::RaiseFreeze(const bool frozen) {
    frozen_ = frozen;
    PedestrianScript::FreezeAll(frozen);
    OnFreeze.Invoke(frozen);
}

FreezeRV* FreezeRV::Instance() {
    // A found instance is cached, so the scene search repeats only while there is nothing to find.
    if (registered_ == nullptr && engine::World::HasCurrent()) {
        registered_ = engine::World::Current().FindObjectOfType<FreezeRV>(true);
    }
    return registered_;
}

void FreezeRV::Awake() {
    registered_ = this;
    PlayerScript::hooks.toggleFreezeButton = [](const bool show) {
        if (FreezeRV* const freeze = Instance()) {
            freeze->ToggleFreezeButton(show);
        }
    };
    deathSubscription_ = PlayerScript::OnPlayerDeath.Subscribe([this] { OnPlayerDeath(); });
}

void FreezeRV::OnDestroy() {
    PlayerScript::OnPlayerDeath.Unsubscribe(deathSubscription_);
    // The pause is static: a level left while frozen must not start the next one paused.
    if (frozen_ && GamePhase::IsPaused()) {
        GamePhase::SetIsPaused(false);
    }
    // Another instance may have registered since; its registration and hook must survive this
    // one's destruction.
    if (registered_ == this) {
        registered_ = nullptr;
        PlayerScript::hooks.toggleFreezeButton = nullptr;
    }
}

bool FreezeRV::ContainerShown() const {
    return Container != nullptr && Container->activeSelf();
}

void FreezeRV::SetContainerShown(const bool shown) {
    if (Container != nullptr) {
        Container->SetActive(shown);
    }
}

void FreezeRV::ToggleFreezeButton(const bool enable) {
    if (_AlreadyTriggered || !RemoteConfigsLoader::ABTestRemoteConfig.FreezeRV ||
        GCM::cl() < FIRST_OFFERED_LEVEL) {
        return;
    }
    // With enable true but no video ready, neither branch runs and the button stays as it was.
    if (enable && Kelvari::IsRewardedVideoAvailable()) {
        if (!ContainerShown()) {
            Haptics::HapticVibrate(1);
            PlayAtPlayer(FreezeButtonSound);
        }
        SetContainerShown(true);
        // Each enabling call renews the minimum showing time. If the last came at 10.0 s, a call
        // with false at 11.5 s is ignored and one at 12.0 s hides the button.
        _lastEnableTime = engine::Time::time();
    } else if (!enable && engine::Time::time() - _lastEnableTime >= KEEP_SHOWN_SECONDS) {
        SetContainerShown(false);
    }
}

void FreezeRV::OnButtonClicked() {
    if (_AlreadyTriggered) {
        return;
    }
    // Nothing in this class clears the flag again, so a second click does nothing and
    // ToggleFreezeButton stops offering the button.
    _AlreadyTriggered = true;
    CanRestart = false;
    SetContainerShown(false);
    if (FreezeScreen != nullptr) {
        FreezeScreen->SetActive(true);
    }
    RaiseFreeze(true);
    GamePhase::SetIsPaused(true);
    FreezePlayer();
    Haptics::HapticVibrate(1);
    FX::PlayRun(0);
    StartRoutine(ShowVideoAfterDelay());
}

void FreezeRV::FreezePlayer() {
    PlayerScript* const player = PlayerScript::Instance;
    if (player == nullptr) {
        return;
    }
    if (player->anim) {
        player->anim->SetTrigger("brag");
    }
    if (!PlayerFreezeFX.empty()) {
        if (engine::GameObject* effect = engine::Instantiate(PlayerFreezeFX)) {
            effect->transform().SetParent(&player->transform(), false);
        }
    }
    PlayAtPlayer(FreezeSound);
}

engine::Routine FreezeRV::ShowVideoAfterDelay() {
    co_await engine::WaitForSeconds(VIDEO_DELAY);
    if (PlayerScript* const player = PlayerScript::Instance; player != nullptr && player->anim) {
        player->anim->SetFloat("vel", 0.0f);
    }
    // The freeze is granted before the video: whatever its outcome, the next press resumes.
    Kelvari::ShowRewardedVideo(
        [](bool /*watched*/) {
            if (FreezeRV* const freeze = Instance()) {
                freeze->CanRestart = true;
            }
        },
        PLACEMENT);
    co_await ResumeOnPress();
}

engine::Routine FreezeRV::ResumeOnPress() {
    while (GamePhase::IsPaused()) {
        // CanRestart stays false until the video callback runs, so presses made before that do not
        // resume the run.
        if (CanRestart && engine::Input::GetMouseButtonDown(0) && !PressIsOnInterface()) {
            if (PlayerScript::Instance != nullptr) {
                PlayerScript::Instance->ResetInputPosition();
            }
            // Ends the pause but not the freeze: the player can move for THAW_DELAY seconds while
            // the crowd still stands.
            GamePhase::SetIsPaused(false);
            co_await ThawAfterDelay();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine FreezeRV::ThawAfterDelay() {
    co_await engine::WaitForSeconds(THAW_DELAY);
    if (FreezeScreen != nullptr) {
        FreezeScreen->SetActive(false);
    }
    RaiseFreeze(false);
}

void FreezeRV::OnPlayerDeath() {
    SetContainerShown(false);
    EndFreezeAtOnce();
}

void FreezeRV::EndFreezeAtOnce() {
    // A death while frozen ends the freeze: the fail flow must not sit under a frozen,
    // paused run that no press can resume.
    if (!frozen_) {
        return;
    }
    // Stopping the routines comes first; a ThawAfterDelay still waiting would otherwise raise the
    // end of the freeze a second time.
    StopAllRoutines();
    GamePhase::SetIsPaused(false);
    if (FreezeScreen != nullptr) {
        FreezeScreen->SetActive(false);
    }
    RaiseFreeze(false);
}

} // namespace game
