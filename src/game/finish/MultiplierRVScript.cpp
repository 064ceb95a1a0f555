/*
 * Runs the multiplier offer from the swinging arrow to the payout. Awake publishes a hook that
 * starts Play, whose loop moves the arrow, works out the zone under it and keeps currentMult up to
 * date. Stop ends that loop, after which the claim animation plays and a rewarded video is
 * requested. Its answer reaches ClaimResult, which pays the extra coins, and the screen closes
 * once the coins have landed. Declining goes straight to the closing call.
 */
#include "game/finish/MultiplierRVScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CanvasScript.h"
#include "game/core/GCM.h"
#include "game/core/MF.h"
#include "game/feedback/Haptics.h"
#include "game/sdk/Kelvari.h"

#include <string>

namespace game {
namespace {

// Covers a share of the remaining gap on each call, so the motion slows near the goal: from 0
// towards 1 with a factor of 0.15 the scale goes 0.15, then 0.2775.
void EaseScale(engine::Transform* target, const float goal, const float factor) {
    if (target != nullptr) {
        target->SetLocalScale(glm::mix(target->localScale(), glm::vec3(goal), factor));
    }
}

bool SkipClicked() {
    return GCM::Instance != nullptr && GCM::Instance->clickedSkip;
}

int Earned() {
    return GCM::Instance != nullptr ? GCM::Instance->earned : 0;
}

// Declining is the one path here that passes true; a refused video and a finished payout both pass
// false.
void FinishScreen(const bool withAds) {
    if (CanvasScript::Instance != nullptr) {
        CanvasScript::Instance->OnCompleteScreenDone(withAds);
    }
}

} // namespace

void MultiplierRVScript::Awake() {
    Instance = this;
    // The hook captures nothing and looks Instance up when called, so it holds no pointer to a
    // destroyed component.
    CanvasScript::hooks.playMultiplier = [] {
        if (Instance != nullptr) {
            Instance->StartRoutine(Instance->Play());
        }
    };
}

void MultiplierRVScript::OnDestroy() {
    // If a newer component has taken over Instance, the hook is now its own and must survive this
    // one's destruction.
    if (Instance == this) {
        Instance = nullptr;
        CanvasScript::hooks.playMultiplier = nullptr;
    }
}

int MultiplierRVScript::BurstCoins(const int multiplier) {
    switch (multiplier) {
    case 5:
        return 50;
    case 4:
        return 30;
    case 3:
        return 20;
    default:
        return 15;
    }
}

engine::Routine MultiplierRVScript::Play() {
    // The flag is not cleared here, so a second call ends at once and cannot start a rival loop.
    if (once) {
        co_return;
    }
    once = true;
    for (engine::Transform* const button : {getBtn, skipBtn}) {
        if (button != nullptr) {
            button->SetLocalScale(glm::vec3(0.0f));
        }
    }
    // Gives ClaimAnimation the middle label even if the claim is set before the first pass of the
    // loop.
    labelInPlay_ = multTexts[3];
    zoneSeen_ = false;
    tickArmed_ = false;
    float angle = 0.0f;
    float elapsed = 0.0f;
    float previousX = 0.0f;
    while (!clickedClaim) {
        if (SkipClicked()) {
            co_return;
        }
        MoveArrow(angle);
        angle += ANGLE_SPEED * GCM::sfm;
        if (elapsed > GET_BUTTON_DELAY) {
            EaseScale(getBtn, 1.0f, GCM::sfm * BUTTON_EASE);
        }
        if (elapsed > SKIP_BUTTON_DELAY) {
            EaseScale(skipBtn, 1.0f, GCM::sfm * BUTTON_EASE);
        }
        const float x = arrow != nullptr ? arrow->anchoredPosition().x : 0.0f;
        const MultiplierZone zone = MultiplierZoneAt(x);
        // Each zone entry arms one tick. The test needs the old zone_, so it has to come before
        // the assignment below.
        if (!zoneSeen_ || zone != zone_) {
            tickArmed_ = true;
        }
        // Makes the first frame count as no movement, so the tick test returns early instead of
        // comparing with the initial 0.
        if (!zoneSeen_) {
            previousX = x;
        }
        zone_ = zone;
        zoneSeen_ = true;
        TickWhenPastMiddle(previousX, x);
        previousX = x;
        ShowZone(zone);
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    co_await ClaimAnimation();
    RequestRV();
}

void MultiplierRVScript::MoveArrow(const float angle) {
    if (arrow == nullptr) {
        return;
    }
    const float t = MF::SinShift(angle);
    const glm::vec3 point = MF::QuadraticLerp(a, b, c, t);
    arrow->SetAnchoredPosition(glm::vec2(point));
    // The tilt runs against the swing: 8 degrees at t = 0, level at 0.5, -8 at 1.
    arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, glm::mix(TILT, -TILT, t)});
}

void MultiplierRVScript::TickWhenPastMiddle(const float previousX, const float x) {
    if (!tickArmed_ || !zone_.tickX.has_value() || x == previousX) {
        return;
    }
    const float middle = *zone_.tickX;
    // The side to test depends on the direction of travel. With a middle of 113.5, a move from 60
    // to 115 ticks in the same frame it enters the zone, so a fast arrow does not miss it.
    const bool passed = x > previousX ? x >= middle : x <= middle;
    if (passed) {
        tickArmed_ = false;
        Haptics::HapticVibrate(1);
    }
}

void MultiplierRVScript::ShowZone(const MultiplierZone& zone) {
    // The value from the last frame before the claim stays in place and is what ClaimResult pays
    // by.
    currentMult = zone.multiplier;
    labelInPlay_ = multTexts[zone.label];
    if (currentMultText != nullptr) {
        currentMultText->SetText(std::to_string(currentMult) + "x");
    }
    if (currentMultCoinText != nullptr) {
        currentMultCoinText->SetText("+" + std::to_string(currentMult * Earned()));
    }
}

void MultiplierRVScript::Stop() {
    if (declined_) {
        return;
    }
    clickedClaim = true;
}

void MultiplierRVScript::OnDeclineClicked() {
    if (clickedClaim || declined_) {
        return;
    }
    declined_ = true;
    FinishScreen(true);
}

engine::Routine MultiplierRVScript::ClaimAnimation() {
    Haptics::HapticVibrate(currentMult == 5 ? 2 : 1);
    for (float elapsed = 0.0f; elapsed < CLAIM_SECONDS; elapsed += engine::Time::deltaTime()) {
        if (labelInPlay_ != nullptr) {
            EaseScale(&labelInPlay_->transform(), CLAIM_SCALE, GCM::sfm * CLAIM_EASE);
            labelInPlay_->color.w = 1.0f - elapsed / CLAIM_SECONDS;
        }
        co_await engine::NextFrame();
    }
    // The last pass of the loop can leave a trace of alpha, for instance 0.02 at 0.49 seconds, so
    // it is set to exactly zero.
    if (labelInPlay_ != nullptr) {
        labelInPlay_->color.w = 0.0f;
    }
}

void MultiplierRVScript::RequestRV() {
    if (!Kelvari::IsRewardedVideoAvailable()) {
        // The video went between the offer and the press: the screen ends as after a refused
        // one, rather than waiting on a claim that can no longer come.
        ClaimResult(false);
        return;
    }
    Kelvari::ShowRewardedVideo(
        [](const bool watched) {
            // The answer can arrive after the component is gone, hence the lookup instead of a
            // captured pointer.
            if (Instance != nullptr) {
                Instance->ClaimResult(watched);
            }
        },
        PLACEMENT);
}

void MultiplierRVScript::ClaimResult(const bool success) {
    if (!success) {
        FinishScreen(false);
        return;
    }
    if (GCM::Instance != nullptr) {
        // Adds one share less than the multiplier, as the total includes the plain earnings: 120
        // earned at 3x adds 240 here for a total of 360.
        GCM::Instance->SetCoinBalance(GCM::Instance->coinBalance() + Earned() * (currentMult - 1));
    }
    engine::Transform* const origin =
        getBtn != nullptr && getBtn->childCount() > 3 ? getBtn->GetChild(3) : getBtn;
    if (playCoinBurst && origin != nullptr) {
        playCoinBurst(*origin, BurstCoins(currentMult));
    }
    StartRoutine(FinishWhenCoinsLanded());
}

engine::Routine MultiplierRVScript::FinishWhenCoinsLanded() {
    // With no counter set, the loop is skipped and the screen ends without waiting a frame.
    while (coinsInFlight && coinsInFlight() > 0) {
        co_await engine::NextFrame();
    }
    FinishScreen(false);
}

} // namespace game
