/*
 * Moves the player on each SteerAndMove: a held pointer becomes a sideways target, the forward
 * speed eases to its own target, and the body turns toward the side it is heading for. Steer
 * leaves the remaining sideways distance in turnAngle, which Lean turns into a yaw. Drags are
 * measured from an anchor, startMouse and startX, which is reset on a new press, at the side
 * limits and by ResetInputPosition. UpdateChaseDanger stands apart and passes the chasers'
 * positions on to the freeze button and the danger screen.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/core/CanvasScript.h"
#include "game/core/GCM.h"
#include "game/feedback/FX.h"
#include "game/level/LevelScript.h"
#include "game/player/ChaseDanger.h"
#include "game/player/PlayerScript.h"
#include "game/street/PedestrianScript.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace game {

namespace {

constexpr float STEER_FOLLOW = 0.2f;
constexpr float TURN_DECAY = 0.2f;
constexpr float SPEED_FOLLOW = 0.1f;
constexpr float LEAN_FOLLOW = 0.3f;
constexpr float LEAN_DEGREES_PER_UNIT = 30.0f;
constexpr float MAX_LEAN_DEGREES = 60.0f;
constexpr float IDLE_SPEED_DIVISOR = 6.0f;
constexpr float RUN_SPEED_TOLERANCE = 0.01f;
constexpr float VEL_IDLE = 0.0f;
constexpr float VEL_RUN = 2.0f;
constexpr float VEL_FAST_RUN = 10.0f;

float Factor(const float perFrame) {
    return std::clamp(perFrame * GCM::sfm, 0.0f, 1.0f);
}

float Lerp(const float from, const float to, const float factor) {
    return from + (to - from) * factor;
}

glm::quat LerpRotation(const glm::quat from, glm::quat to, const float factor) {
    // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
    // the shorter arc.
    if (glm::dot(from, to) < 0.0f) {
        to = -to;
    }
    return glm::normalize(from * (1.0f - factor) + to * factor);
}

} // namespace

// With a base speed of 6, anything below 1 idles, 1 up to about 6.01 runs, and more is a fast run.
// The tolerance keeps rounding in the eased speed from tipping a normal run into the fast one.
float PlayerScript::RunAnimVelocity(const float forwardSpeed, const float baseSpeed) {
    if (forwardSpeed < baseSpeed / IDLE_SPEED_DIVISOR) {
        return VEL_IDLE;
    }
    return forwardSpeed <= baseSpeed + RUN_SPEED_TOLERANCE ? VEL_RUN : VEL_FAST_RUN;
}

PlayerScript::Pointer PlayerScript::ReadPointer() const {
    Pointer pointer;
    pointer.down =
        (!GCM::editor && engine::Input::touchCount() > 0) || engine::Input::GetMouseButton(0);
    pointer.screen = GCM::editor || engine::Input::touchCount() == 0
                         ? engine::Input::mousePosition()
                         : engine::Input::GetTouch(0).position;
    return pointer;
}

glm::vec2 PlayerScript::ToViewport(const glm::vec2 screen) const {
    if (!mainCamera) {
        return screen;
    }
    return glm::vec2(mainCamera->ScreenToViewportPoint(glm::vec3(screen, 0.0f)));
}

// Forward travel uses the heading as it stood before this frame's Lean, and Lean needs the
// turnAngle that Steer has just set.
void PlayerScript::SteerAndMove() {
    Steer(ReadPointer());
    MoveForward();
    Lean();
}

void PlayerScript::Steer(const Pointer& pointer) {
    if (!pointer.down) {
        holding = false;
        turnAngle = Lerp(turnAngle, 0.0f, Factor(TURN_DECAY));
        return;
    }
    glm::vec3 position = transform().position();
    // The first held frame sets the anchor, so the offset below starts at zero and a press alone
    // doesn't move the player sideways.
    if (!holding) {
        holding = true;
        startMouse = ToViewport(pointer.screen);
        startX = position.x;
        if (!FX::RunLoopPlaying()) {
            FX::PlayRun(1);
        }
    }
    currentMouse = ToViewport(pointer.screen);
    const float offset = (currentMouse - startMouse).x * DRAG_UNITS_PER_SCREEN * GCM::xFix;
    const float targetX = startX + offset;
    // This is the distance left before this frame's step: at x 1 with target 3 it is 2, and a
    // factor of 0.2 then moves x to 1.4.
    turnAngle = targetX - position.x;
    position.x = Lerp(position.x, targetX, Factor(STEER_FOLLOW));
    if (position.x <= restraint[0] || position.x >= restraint[1]) {
        // Re-anchoring at the edge makes a drag back move away from it at once.
        position.x = position.x <= restraint[0] ? restraint[0] : restraint[1];
        startMouse = currentMouse;
        startX = position.x;
        turnAngle = Lerp(turnAngle, 0.0f, Factor(TURN_DECAY));
    }
    transform().SetPosition(position);
}

void PlayerScript::MoveForward() {
    varSpeed = Lerp(varSpeed, targetSpeed(), Factor(SPEED_FOLLOW));
    transform().SetPosition(transform().position() + transform().forward() * varSpeed * GCM::sfm);
    SetRunAnim(varSpeed);
}

void PlayerScript::Lean() {
    // One unit left to go gives 30 degrees; from 2 units on the turn stays at 60.
    const float yaw =
        std::clamp(turnAngle * LEAN_DEGREES_PER_UNIT, -MAX_LEAN_DEGREES, MAX_LEAN_DEGREES);
    const glm::quat lean = glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f));
    transform().SetLocalRotation(
        LerpRotation(transform().localRotation(), lean, Factor(LEAN_FOLLOW)));
}

void PlayerScript::SetRunAnim(const float forwardSpeed) {
    if (anim) {
        anim->SetFloat("vel", RunAnimVelocity(forwardSpeed, speed * speedUpgrade));
    }
}

// Uses the target speed rather than the eased varSpeed, so the animation switches without waiting
// for the easing.
void PlayerScript::UpdateRunAnim() {
    SetRunAnim(targetSpeed());
}

void PlayerScript::ResetInputPosition() {
    const Pointer pointer = ReadPointer();
    startMouse = ToViewport(pointer.screen);
    startX = transform().position().x;
    m_LastestMousePosition = glm::vec3(pointer.screen, 0.0f);
}

void PlayerScript::UpdateChaseDanger() {
    const LevelScript* const level = LevelScript::Instance;
    if (level == nullptr) {
        return;
    }
    std::vector<float> chaserZ;
    for (const engine::Ref<PedestrianScript>& chaser : level->currentChasing) {
        if (chaser && chaser->chasing) {
            chaserZ.push_back(chaser->transform().position().z);
        }
    }
    // The list's full size goes in beside the positions, since chaserZ leaves out empty references
    // and pedestrians that aren't chasing.
    const ChaseDanger danger = ChaseDanger::Evaluate(transform().position().z, chaserZ,
                                                     static_cast<int>(level->currentChasing.size()),
                                                     level->finishZ, GCM::currentWinStreak());
    if (danger.decidesFreezeButton && hooks.toggleFreezeButton) {
        hooks.toggleFreezeButton(danger.showFreezeButton);
    }
    if (CanvasScript::Instance != nullptr && CanvasScript::Instance->dangerScreenAsset) {
        CanvasScript::Instance->dangerScreenAsset->color.w = danger.vignetteAlpha;
    }
}

} // namespace game
