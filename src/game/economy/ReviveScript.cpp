/*
 * Runs two timed offers, each a coroutine started through a hook on PlayerScript. Countdown opens
 * the panel and waits for the time to pass, a decline or a choice flag set from outside, then
 * reports through timedOut; the two starters turn that into EndGame and hide the panels. An
 * accepted offer is not carried out here: the coroutine just closes the panels.
 */
#include "game/economy/ReviveScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CanvasScript.h"
#include "game/core/GCM.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/feedback/Haptics.h"
#include "game/player/PlayerScript.h"

#include <glm/glm.hpp>
#include <string>

namespace game {
namespace {

void EaseScaleToOne(engine::Transform* button) {
    if (button == nullptr) {
        return;
    }
    const float factor = ReviveScript::BUTTON_EASE * GCM::sfm;
    button->SetLocalScale(glm::mix(button->localScale(), glm::vec3(1.0f), factor));
}

void ShrinkToNothing(engine::Transform* button) {
    if (button != nullptr) {
        button->SetLocalScale(glm::vec3(0.0f));
    }
}

} // namespace

void ReviveScript::Awake() {
    Instance = this;
    // The player's death opens the offers through these, whichever overlay is live then.
    PlayerScript::endHooks.startReviveCountdown = [] {
        if (Instance != nullptr) {
            Instance->OpenRevive();
        }
    };
    PlayerScript::endHooks.startSkipLevelCountdown = [] {
        if (Instance != nullptr) {
            Instance->OpenSkipLevel();
        }
    };
}

void ReviveScript::OnDestroy() {
    // A newer overlay that took over in Awake keeps the hooks; clearing them here would cut it off
    // from the player's death.
    if (Instance == this) {
        Instance = nullptr;
        PlayerScript::endHooks.startReviveCountdown = nullptr;
        PlayerScript::endHooks.startSkipLevelCountdown = nullptr;
    }
}

void ReviveScript::Decline(const int panel) {
    // Another index would write outside the two flags.
    if (panel == REVIVE || panel == SKIP_LEVEL) {
        declined_[panel] = true;
    }
}

void ReviveScript::OpenRevive() {
    StartRoutine(StartCountdown());
}

void ReviveScript::OpenSkipLevel() {
    StartRoutine(StartCountdownSkipLevel());
}

engine::Routine ReviveScript::StartCountdown() {
    if (once) {
        co_return;
    }
    // Set before the first wait, so a second call during the countdown returns at once.
    once = true;
    bool timedOut = false;
    co_await Countdown(REVIVE, REVIVE_SECONDS, timedOut);
    if (timedOut && CanvasScript::Instance != nullptr) {
        CanvasScript::Instance->EndGame();
    }
    HidePanels();
}

engine::Routine ReviveScript::StartCountdownSkipLevel() {
    if (once1) {
        co_return;
    }
    once1 = true;
    if (RemoteConfigsLoader::ABTestRemoteConfig.BossLevelSkipFS) {
        PrepareFreeSkip();
    }
    bool timedOut = false;
    co_await Countdown(SKIP_LEVEL, SKIP_LEVEL_SECONDS, timedOut);
    if (timedOut && CanvasScript::Instance != nullptr) {
        CanvasScript::Instance->EndGame();
    }
    HidePanels();
}

bool ReviveScript::Answered(const int panel) const {
    return panel == REVIVE ? revived || clickedRevive : clickedSkipLevel;
}

engine::Routine ReviveScript::Countdown(const int panel, const float seconds, bool& timedOut) {
    ShrinkToNothing(rvBtns[panel]);
    ShrinkToNothing(skipBtns[panel]);
    // The buttons are already shrunk by now, so they do not flash at full size when the panel
    // opens.
    for (float waited = 0.0f; waited < OPEN_DELAY; waited += engine::Time::deltaTime()) {
        co_await engine::NextFrame();
    }
    if (transform().childCount() > panel) {
        transform().GetChild(panel)->gameObject().SetActive(true);
    }
    float elapsed = 0.0f;
    int lastShown = 0;
    while (elapsed < seconds && !Answered(panel) && !declined_[panel]) {
        // Drops the fraction of the time left plus one: 1.5 of 3 seconds gives 2.5, shown as 2,
        // and the last number before the end is 1, not 0.
        const int shown = static_cast<int>(seconds + 1.0f - elapsed);
        if (timerTexts[panel] != nullptr) {
            timerTexts[panel]->SetText(std::to_string(shown));
        }
        // One vibration per new number, not per frame.
        if (shown != lastShown) {
            lastShown = shown;
            Haptics::HapticVibrate(1);
        }
        if (fills[panel] != nullptr) {
            fills[panel]->SetFillAmount(1.0f - elapsed / seconds);
        }
        if (elapsed > OFFER_BUTTON_DELAY) {
            EaseScaleToOne(rvBtns[panel]);
        }
        if (elapsed > DECLINE_BUTTON_DELAY) {
            EaseScaleToOne(skipBtns[panel]);
        }
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // Asked again rather than taken from the clock: a decline counts as a timeout, while an answer
    // given during the last frame still wins over it.
    timedOut = !Answered(panel);
}

// Changes only the looks: the ring goes with its parent and the button gets its other face and a
// centred label, while the countdown still runs its full time.
void ReviveScript::PrepareFreeSkip() {
    engine::Image* const ring = fills[SKIP_LEVEL];
    if (ring != nullptr && ring->transform().parent() != nullptr) {
        ring->transform().parent()->gameObject().SetActive(false);
    }
    engine::Transform* const button = rvBtns[SKIP_LEVEL];
    if (button == nullptr) {
        return;
    }
    if (auto* const face = button->gameObject().GetComponent<engine::Image>()) {
        face->sprite = withoutRVBase;
    }
    if (button->childCount() > 0) {
        if (auto* const label =
                button->GetChild(0)->gameObject().GetComponent<engine::RectTransform>()) {
            glm::vec2 position = label->anchoredPosition();
            position.x = 0.0f;
            label->SetAnchoredPosition(position);
        }
    }
}

void ReviveScript::HidePanels() {
    for (int index = 0; index < transform().childCount(); ++index) {
        transform().GetChild(index)->gameObject().SetActive(false);
    }
}

} // namespace game
