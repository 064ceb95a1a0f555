/*
 * Hides the player inside a box and lets them out again. EnterInTheBox stops the run, sets
 * m_IsHidden and schedules the hop along the box's path; InTheBox runs at the end of it and starts
 * one of three ways out: a tap popup, a button release or a timed wait. All three end in ExitBox,
 * which gives control back. m_IsHidden is the shared state: it blocks a second entry, and the two
 * waiting routines stop once it is false.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"
#include "game/player/HideBox.h"
#include "game/player/PlayerScript.h"
#include "game/street/PedestrianScript.h"

#include <string>

namespace game {

namespace {

constexpr float CHECK_SHAKE_SECONDS = 0.5f;
constexpr float CHECK_SHAKE_STRENGTH = 15.0f;
constexpr float TAP_SHOW_FADE = 0.25f;
constexpr float TAP_HIDE_FADE = 0.5f;
constexpr float SOMERSAULT_DEGREES = 360.0f;

} // namespace

void PlayerScript::HiddenAnimTrigger(const bool on) {
    if (anim) {
        anim->SetTrigger(on ? "HiddenOn" : "HiddenOff");
    }
}

void PlayerScript::EnterInTheBox(HideBox& box) {
    if (m_IsHidden) {
        return;
    }
    OnEnterInTheBox.Invoke();
    m_HiddenBox = engine::Ref<HideBox>(&box);
    FX::PlayRun(0);
    if (sprinting) {
        StopSprint();
    }
    Handler().SetEnabled(false);
    Handler().SetVelocity(glm::vec3(0.0f));
    if (anim) {
        anim->SetFloat("vel", 0.0f);
    }
    m_IsHidden = true;
    HiddenAnimTrigger(true);

    // startsAt adds up the durations of the earlier points, so the moves run one after another:
    // durations of 0.3 and 0.4 start at 0 and 0.3, and leave 0.7 as both the length of the roll
    // and the delay before InTheBox. With no usable points it stays zero.
    float startsAt = 0.0f;
    for (const PathTweenComposition& point : box.GetPathPoints()) {
        if (!point._Position) {
            continue;
        }
        // Copied here because the callback runs later, when the loop's point is out of scope.
        const glm::vec3 to = point._Position->position();
        const engine::Ease ease = point._Ease;
        const float duration = point._Duration;
        engine::Tween::DelayedCall(
            *this, startsAt,
            [this, to, ease, duration] {
                engine::Tween::Move(transform(), to, duration)
                    ->SetEase(ease)
                    ->SetIgnoreTimeScale(true);
            },
            true);
        startsAt += duration;
    }
    engine::Tween::LocalRotate(transform(), glm::vec3(SOMERSAULT_DEGREES, 0.0f, 0.0f), startsAt,
                               engine::RotateMode::AddAboutOwnAxes)
        ->SetIgnoreTimeScale(true);
    engine::Tween::DelayedCall(
        *this, startsAt, [this] { InTheBox(); }, true);
}

// An exit during the hop clears both fields, so the call that EnterInTheBox scheduled then does
// nothing.
void PlayerScript::InTheBox() {
    if (!m_IsHidden || !m_HiddenBox) {
        return;
    }
    Haptics::HapticVibrate(0);
    m_HiddenBox->OnEnterEffect();
    const ABTestRemoteConfig& flags = RemoteConfigsLoader::ABTestRemoteConfig;
    // The tap popup needs its hook as well as its flag; without the hook the choice falls through
    // to the release, then to the timer.
    if (flags.CardboardTapTap && endHooks.showTapTap) {
        TapTapExitBoxPopup();
    } else if (flags.CardboardRelease) {
        StartRoutine(ExitBoxOnRelease());
    } else {
        StartRoutine(TimerExitTheBox());
    }
}

// Listeners of OnExitTheBox still find the player hidden. m_HiddenBox is emptied last, since
// OnExitEffect needs it.
void PlayerScript::ExitBox() {
    if (!m_IsHidden) {
        return;
    }
    OnExitTheBox.Invoke();
    if (m_HiddenBox) {
        m_HiddenBox->OnExitEffect();
    }
    m_IsHidden = false;
    Handler().SetEnabled(true);
    HiddenAnimTrigger(false);
    FX::PlayRun(1);
    m_HiddenBox = {};
}

void PlayerScript::ShakeHiddenBox() {
    if (m_HiddenBox) {
        m_HiddenBox->ShakeTheBox(CHECK_SHAKE_SECONDS, CHECK_SHAKE_STRENGTH);
    }
}

// Accepts a press, or a drag with the button held that has gone at least BOX_INPUT_PIXELS from the
// recorded point. Each accepted input records a new point, so one long drag counts again after
// each further stretch of that length.
bool PlayerScript::InputExitBox() {
    const glm::vec2 pointer = engine::Input::mousePosition();
    const bool moved =
        glm::distance(pointer, glm::vec2(m_LastestMousePosition)) >= BOX_INPUT_PIXELS;
    if (!engine::Input::GetMouseButtonDown(0) && !(engine::Input::GetMouseButton(0) && moved)) {
        return false;
    }
    m_LastestMousePosition = glm::vec3(pointer, 0.0f);
    ShakeHiddenBox();
    Haptics::HapticVibrate(0);
    return true;
}

engine::Routine PlayerScript::TimerExitTheBox() {
    m_HiddenTimer = engine::Time::time();
    while (m_IsHidden) {
        const bool input = InputExitBox();
        const bool waitedEnough = engine::Time::time() - m_HiddenTimer > m_TimerExitBox;
        // Input before m_TimerExitBox has passed still shakes the box but does not open it. The
        // pedestrian check ends the hiding without any input or wait.
        if ((input && waitedEnough) || PedestrianScript::CheckIfEveryPedestrianAreForward()) {
            ExitBox();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine PlayerScript::ExitBoxOnRelease() {
    while (m_IsHidden) {
        // Tested first, so the frame that lets the player out adds no shake for pointer movement.
        if (engine::Input::GetMouseButtonUp(0)) {
            ExitBox();
            co_return;
        }
        const glm::vec2 pointer = engine::Input::mousePosition();
        if (glm::distance(pointer, glm::vec2(m_LastestMousePosition)) >= BOX_INPUT_PIXELS) {
            m_LastestMousePosition = glm::vec3(pointer, 0.0f);
            ShakeHiddenBox();
            Haptics::HapticVibrate(0);
        }
        co_await engine::NextFrame();
    }
}

void PlayerScript::TapTapExitBoxPopup() {
    m_HideTapCount = 0;
    m_HiddenTimer = engine::Time::time();
    // The callback can be called later, so self is tested at each tap in case the player has gone
    // by then.
    const engine::Ref<PlayerScript> self(this);
    endHooks.showTapTap(TAP_SHOW_FADE, "Tap tap tap!", [self](std::string& label) {
        if (self) {
            self->OnHideTap(label);
        }
    });
}

void PlayerScript::OnHideTap(std::string& label) {
    if (!m_IsHidden) {
        return;
    }
    ShakeHiddenBox();
    const int required = m_MinTapRequired;
    const bool pastFreeTaps = engine::Time::time() - m_HiddenTimer > TAP_FREE_SECONDS;
    // Early taps, within TAP_FREE_SECONDS, only shake and vibrate. After that, with three taps
    // required, the first two write "Again 2 tap!" and "Again 1 tap!", and the third lets the
    // player out. With one required, the first tap exits even in the free time.
    if (pastFreeTaps && m_HideTapCount < required - 1) {
        ++m_HideTapCount;
        label = "Again " + std::to_string(required - m_HideTapCount) + " tap!";
        Haptics::HapticVibrate(0);
    } else if (m_HideTapCount >= required - 1) {
        label = "Go!!!";
        Haptics::HapticVibrate(1);
        if (endHooks.hideTapTap) {
            endHooks.hideTapTap(TAP_HIDE_FADE);
        }
        ExitBox();
    } else {
        Haptics::HapticVibrate(0);
    }
}

} // namespace game
