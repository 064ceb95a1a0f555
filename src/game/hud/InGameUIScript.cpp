/*
 * Runs the tapping gauge as one routine that the player's end hooks, set in Awake, start and stop.
 * Every frame the gauge drains, gains from a press and is passed on to the fill image, the orb's
 * size and the player's extra speed. The flag tapTapPlaying both keeps the loop alive and refuses
 * a second start. Once it is cleared, a nearly full gauge turns on the fever effects and the
 * overlay is hidden.
 */
#include "game/hud/InGameUIScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/GCM.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"
#include "game/player/PlayerScript.h"

#include <algorithm>
#include <glm/glm.hpp>

namespace game {

namespace {

constexpr size_t ORB = 2;
constexpr int FIRST_INSTRUCTION = 0;
constexpr int SECOND_INSTRUCTION = 2;

// Gives null when the player has too few sprint effects or the entry is empty, so callers must
// test the result.
engine::ParticleSystem* Orb(const PlayerScript& player) {
    return player.sprintPSs.size() > ORB ? player.sprintPSs[ORB].Get() : nullptr;
}

void ScaleOrb(const PlayerScript& player, const float scale) {
    if (engine::ParticleSystem* const orb = Orb(player)) {
        orb->transform().SetLocalScale(glm::vec3(scale));
    }
}

void HideChild(engine::GameObject& overlay, const int index) {
    if (index < overlay.transform().childCount()) {
        overlay.transform().GetChild(index)->gameObject().SetActive(false);
    }
}

} // namespace

void InGameUIScript::Awake() {
    Instance = this;
    // The hooks capture nothing and look the instance up when called, so they do nothing if no
    // screen exists.
    PlayerScript::endHooks.startTapTapEnd = [] {
        if (Instance != nullptr) {
            Instance->StartRoutine(Instance->StartTapTapEndUI());
        }
    };
    PlayerScript::endHooks.stopTapTap = [] {
        if (Instance != nullptr) {
            Instance->tapTapPlaying = false;
        }
    };
}

void InGameUIScript::OnDestroy() {
    // Only the current instance clears the hooks. An older screen destroyed after a newer one has
    // awoken leaves the newer one's hooks in place.
    if (Instance == this) {
        Instance = nullptr;
        PlayerScript::endHooks.startTapTapEnd = nullptr;
        PlayerScript::endHooks.stopTapTap = nullptr;
    }
}

bool InGameUIScript::PressedThisFrame() {
    if (engine::Input::GetMouseButtonDown(0)) {
        return true;
    }
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) {
            return true;
        }
    }
    return false;
}

// Shows one of the two finger images at a time and shrinks the text to 0.9 along with the first,
// so calling it with alternating values makes the tapping pulse.
void InGameUIScript::ShowFinger(const bool first) {
    if (tapFingerImages[0]) {
        tapFingerImages[0]->gameObject().SetActive(first);
    }
    if (tapFingerImages[1]) {
        tapFingerImages[1]->gameObject().SetActive(!first);
    }
    if (tapFastText) {
        tapFastText->SetLocalScale(glm::vec3(first ? PULSED_TEXT_SCALE : 1.0f));
    }
}

engine::Routine InGameUIScript::StartTapTapEndUI() {
    if (tapTapPlaying) {
        co_return;
    }
    tapTapPlaying = true;
    PlayerScript* player = PlayerScript::Instance;
    if (player != nullptr) {
        if (engine::ParticleSystem* const orb = Orb(*player)) {
            orb->Play();
        }
        ScaleOrb(*player, ORB_SCALE_EMPTY);
    }
    float fill = 0.0f;
    if (tapFill) {
        tapFill->SetFillAmount(fill);
    }
    // Past the interval at once, so the first toggle happens on the first frame.
    float toggleTimer = 1.0f;
    bool toggle = true;
    if (tapTapUI) {
        tapTapUI->SetActive(true);
        // The end of an earlier run hides two of these children, so all are switched on again.
        for (engine::Transform* child : tapTapUI->transform().children()) {
            child->gameObject().SetActive(true);
        }
    }
    if (player != nullptr) {
        player->PlaySprintPS(true, false);
    }
    FX::PlayRun(2);
    // The boost already earned is the base for the taps. From 0.6, with 0.4 left to the taps, a
    // half-full gauge gives 0.8 and a full one gives 1.
    const float start = player != nullptr ? player->extraSpeedNormalized() : 0.0f;
    while (tapTapPlaying) {
        const float timeScale = engine::Time::timeScale();
        // Dividing by the time scale keeps slow motion from slowing the drain. At a scale of zero
        // the drain is skipped, which also avoids a division by zero.
        if (timeScale > 0.0f) {
            fill -= DRAIN_PER_FRAME * GCM::sfm / timeScale;
        }
        if (PressedThisFrame()) {
            // The drain is about 0.42 a second, so a little over three taps a second hold the
            // gauge steady.
            fill += TAP_FILL;
            Haptics::HapticVibrate(0);
        }
        // Clamped after both changes, so a surplus is not stored: a tap at 0.95 ends at 1, not
        // 1.085.
        fill = std::clamp(fill, 0.0f, 1.0f);
        if (tapFill) {
            tapFill->SetFillAmount(fill);
        }
        if (toggleTimer > TOGGLE_SECONDS) {
            toggleTimer = 0.0f;
            ShowFinger(toggle);
            toggle = !toggle;
        }
        // Fetched anew each frame, because the player may have gone or been replaced while the
        // routine waited.
        player = PlayerScript::Instance;
        if (player != nullptr) {
            player->SetExtraSpeedNormalized(start + glm::mix(0.0f, 1.0f - tapSlapIncPct, fill));
            player->UpdateRunAnim();
            ScaleOrb(*player, glm::mix(ORB_SCALE_EMPTY, ORB_SCALE_FULL, fill));
        }
        toggleTimer += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    player = PlayerScript::Instance;
    // Both the total boost and the gauge must pass 0.95. From a base of 0.6, a gauge at 0.9 brings
    // the total to 0.96 but still falls short itself.
    if (player != nullptr && player->extraSpeedNormalized() > FEVER_KICK_SHARE &&
        fill > FEVER_KICK_SHARE) {
        player->SwitchFeverFX(true);
    }
    // The instructions go at once, while the rest of the overlay stays for another half second.
    if (tapTapUI) {
        HideChild(*tapTapUI, FIRST_INSTRUCTION);
        HideChild(*tapTapUI, SECOND_INSTRUCTION);
    }
    co_await engine::WaitForSeconds(HIDE_AFTER);
    if (tapTapUI) {
        tapTapUI->SetActive(false);
    }
}

} // namespace game
