/*
 * Makes the camera trail its target by closing a share of the remaining distance in each
 * LateUpdate. Configure supplies the target and offset and needs a player to exist; until it
 * succeeds, a camera with no target stays put. `normalAngle` chooses between the running view and
 * the finish view, which share `offset` and `lerp`.
 */
#include "game/player/CamScript.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "game/core/GCM.h"
#include "game/player/PlayerScript.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

namespace game {

namespace {

constexpr float FOLLOW_FROM_FIRST_FRAME = 0.15f;
constexpr float SIDEWAYS_SHARE = 1.5f;
constexpr float FINISH_TURN = 0.033f;
constexpr float FINISH_OFFSET_DRIFT = 0.04f;
constexpr float TABLET_RATIO = 1.25f;

float Factor(const float perFrame) {
    return std::clamp(perFrame * GCM::sfm, 0.0f, 1.0f);
}

glm::quat LerpRotation(const glm::quat from, glm::quat to, const float factor) {
    // A quaternion and its negative are the same rotation; flipping the sign takes the shorter way
    // round.
    if (glm::dot(from, to) < 0.0f) {
        to = -to;
    }
    return glm::normalize(from * (1.0f - factor) + to * factor);
}

} // namespace

void CamScript::Awake() {
    Instance = this;
}

void CamScript::OnDestroy() {
    // Another camera may have taken over Instance in its own Awake, and its entry must stay.
    if (Instance == this) {
        Instance = nullptr;
    }
}

bool CamScript::IsTabletScreen(const int width, const int height) {
    // 2048 by 2560 gives exactly 1.25, which a float holds without rounding. The width test
    // prevents a division by zero.
    return width > 0 && static_cast<float>(height) / static_cast<float>(width) == TABLET_RATIO;
}

void CamScript::Configure() {
    PlayerScript* const player = PlayerScript::Instance;
    if (player == nullptr) {
        spdlog::warn("camera configured without a player; it keeps its place");
        return;
    }
    target = player->main;
    const glm::vec3 playerPosition = player->transform().position();
    // Measured from where the camera stands now, so a call made while it is trailing would take
    // the lag into the offset.
    offset = transform().position() - playerPosition;
    offset.x = 0.0f;
    adSize = IsTabletScreen(engine::Screen::width(), engine::Screen::height());
    if (adSize) {
        offset = adSizeOffset;
        // The tablet view ignores the measured offset and jumps to its own place, changing the
        // pitch but keeping the other two angles.
        transform().SetPosition(playerPosition + offset);
        glm::vec3 euler = transform().localEulerAngles();
        euler.x = adSizeXAngle;
        transform().SetLocalEulerAngles(euler);
    }
    bonusOffset = {4.5f, 7.0f, -10.0f};
}

void CamScript::Start() {
    // The phone's short view and fog are the look everywhere, so every platform gets them.
    if (auto* const camera = GetComponent<engine::Camera>()) {
        camera->farClipPlane = farClip;
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = androidFogColor;
    }
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogStartDistance = fogStart;
    engine::RenderSettings::fogEndDistance = fogEnd;
    engine::RenderSettings::fogColor = androidFogColor;
    lerp = FOLLOW_FROM_FIRST_FRAME;
    NewControl = true;
}

void CamScript::LateUpdate() {
    const engine::Transform* const followed = target.Get();
    if (followed == nullptr) {
        return;
    }
    if (normalAngle) {
        FollowRunning(*followed);
    } else {
        FollowFinish(*followed);
    }
}

void CamScript::FollowRunning(const engine::Transform& followed) {
    glm::vec3 point = followed.position();
    point.x /= SIDEWAYS_SHARE;
    const glm::vec3 position = transform().position();
    // At a factor of 0.15, a gap of 10 closes by 1.5, then by 1.275 of the remaining 8.5.
    transform().SetPosition(position + (point + offset - position) * Factor(lerp));
}

void CamScript::FollowFinish(const engine::Transform& followed) {
    const glm::vec3 position = transform().position();
    // Here the target's sideways position counts in full.
    transform().SetPosition(position + (followed.position() + offset - position) * Factor(lerp));
    transform().SetRotation(
        LerpRotation(transform().rotation(), engine::EulerToQuat(bonusEuler), Factor(FINISH_TURN)));
    // Moving the offset itself bit by bit swings the view round gradually. It overwrites the
    // running offset, so turning `normalAngle` back on would not restore that one.
    offset += (bonusOffset - offset) * Factor(FINISH_OFFSET_DRIFT);
}

} // namespace game
