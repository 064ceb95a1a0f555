/*
 * Runs a saw whose first child is the blade and second the rail. Set sizes both and, for a moving
 * saw, works out two end points and starts Slide, which carries the blade back and forth between
 * them. Start finds the blade's parts and listens for freezes. A freeze and the level's disableSaw
 * hook both lead to Disable, which clears the active flag that the slide and the spin depend on.
 */
#include "game/street/CutterScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/AB.h"
#include "game/core/GCM.h"
#include "game/core/MF.h"
#include "game/economy/FreezeRV.h"
#include "game/level/LevelScript.h"
#include "game/street/StreetContext.h"

#include <algorithm>

namespace game {

namespace {

glm::vec3 MoveTowards(const glm::vec3 from, const glm::vec3 to, const float step) {
    const glm::vec3 gap = to - from;
    const float distance = glm::length(gap);
    // Lands exactly on the target once it is within a step: from 0 to 10 with a step of 3 gives 3,
    // 6, 9, 10. The zero check avoids dividing by zero.
    return distance <= step || distance == 0.0f ? to : from + gap / distance * step;
}

} // namespace

// The hook is shared and captures nothing, so each waking saw stores the same function and it
// depends on no single saw.
void CutterScript::Awake() {
    // The revive clears saws by their "cutter" object; the saw itself sits one level up.
    LevelScript::disableSaw = [](engine::GameObject& saw) {
        if (auto* cutter = saw.GetComponent<CutterScript>()) {
            cutter->Disable();
        }
    };
}

engine::Transform* CutterScript::Blade() const {
    return transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
}

engine::Transform* CutterScript::Rail() const {
    return transform().childCount() > 1 ? transform().GetChild(1) : nullptr;
}

void CutterScript::Set(const bool moving_, const float scale, const float startDir_,
                       const float spanMult, const float speed_) {
    moving = moving_;
    engine::Transform* const blade = Blade();
    engine::Transform* const rail = Rail();
    if (blade != nullptr) {
        blade->SetLocalScale(glm::vec3(scale));
    }
    if (rail != nullptr) {
        rail->SetLocalScale({scale, rail->localScale().y, scale});
    }
    startDir = startDir_;
    // A fixed saw needs only its size, so it gets no end points and no routine.
    if (!moving) {
        return;
    }
    const float width =
        LevelScript::Instance != nullptr ? LevelScript::Instance->width : SAW_FALLBACK_WIDTH;
    // With a width of 10, a scale of 2 and a spanMult of 1, travel is 8: the blade goes from z -4
    // to 4 and the rail is scaled to 10.
    const float travel = spanMult * (width - scale);
    if (rail != nullptr) {
        const glm::vec3 railScale = rail->localScale();
        rail->SetLocalScale({railScale.x, railScale.y, scale + travel});
    }
    pairPos = {glm::vec3(0.0f, 0.0f, -travel / 2.0f), glm::vec3(0.0f, 0.0f, travel / 2.0f)};
    // A speed of zero or less asks for a random one.
    speed = speed_ > 0.0f ? speed_ : MF::RangeF(SAW_SPEED_MIN, SAW_SPEED_MAX);
    if (AB::AdaptiveDifficulty() && GCM::currentDifficultyLevel() == 0) {
        // The cap also applies to a speed the caller gave.
        speed = std::min(speed, SAW_EASY_SPEED_CAP);
    }
    if (!GCM::editor) {
        StartRoutine(Slide());
    }
}

void CutterScript::FindParts() {
    engine::Transform* const blade = Blade();
    if (blade == nullptr) {
        return;
    }
    if (!mesh && blade->childCount() > 0) {
        mesh = engine::Ref<engine::Transform>(blade->GetChild(0));
    }
    if (!mainCol) {
        mainCol =
            engine::Ref<engine::Collider>(blade->gameObject().GetComponent<engine::Collider>());
    }
}

void CutterScript::Start() {
    FindParts();
    freezeSubscription_ =
        FreezeRV::OnFreeze.Subscribe([this](const bool frozen) { OnFreeze(frozen); });
}

void CutterScript::OnDestroy() {
    // The handler captures this saw, so it must not stay subscribed after the saw is gone.
    FreezeRV::OnFreeze.Unsubscribe(freezeSubscription_);
}

void CutterScript::Update() {
    if (active && mesh) {
        mesh->Rotate(glm::vec3(1.0f, 0.0f, 0.0f), SAW_SPIN_DEGREES);
    }
}

engine::Routine CutterScript::Slide() {
    // A positive startDir heads for the end at positive z first; zero or less heads for the other.
    int target = startDir > 0.0f ? 1 : 0;
    while (active) {
        engine::Transform* const blade = Blade();
        if (blade == nullptr) {
            co_return;
        }
        const glm::vec3 goal = pairPos[static_cast<size_t>(target)];
        const glm::vec3 next = MoveTowards(blade->localPosition(), goal, speed * GCM::sfm);
        blade->SetLocalPosition(next);
        // The exact comparison works because MoveTowards returns the goal itself on the last step.
        if (next.z == goal.z) {
            target = 1 - target;
        }
        co_await engine::NextFrame();
    }
}

void CutterScript::Disable() {
    active = false;
    // Disable can be called before Start, so the collider is looked up here too.
    FindParts();
    if (mainCol) {
        mainCol->SetEnabled(false);
    }
}

void CutterScript::OnFreeze(const bool frozen) {
    float playerZ = 0.0f;
    // With a reach of 30, a saw at z 100 is disabled only if the player is beyond z 70. The end of
    // a freeze is ignored, so the saw stays off.
    if (!frozen || !StreetContext::PlayerZ(playerZ) ||
        playerZ <= transform().position().z - SAW_FREEZE_REACH) {
        return;
    }
    Disable();
    FreezeRV* const freeze = FreezeRV::Instance();
    if (freeze != nullptr && !freeze->FreezeFX.empty() && mainCol) {
        // The effect is parented to the collider's transform, which Disable has just looked up.
        engine::Instantiate(freeze->FreezeFX, mainCol->transform().position(),
                            mainCol->transform().rotation(), &mainCol->transform());
    }
}

} // namespace game
