#include "engine/render/Camera.h"

#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

constexpr float MIN_CLIP_GAP = 1e-4f;

} // namespace

Camera* Camera::main() {
    if (!World::HasCurrent()) {
        return nullptr;
    }
    const RenderRegistry* registry = World::Current().FindService<RenderRegistry>();
    if (registry == nullptr) {
        return nullptr;
    }
    for (Camera* camera : registry->cameras) {
        if (camera->gameObject().CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

int Camera::pixelWidth() const {
    return targetTexture ? targetTexture->width() : Screen::width();
}

int Camera::pixelHeight() const {
    return targetTexture ? targetTexture->height() : Screen::height();
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(1, pixelHeight()));
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& own = transform();
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), own.position()) * glm::mat4_cast(own.rotation());
    // The world is left-handed (+z ahead); GL's camera space looks down −z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    const float nearPlane = std::max(MIN_CLIP_GAP, nearClipPlane);
    const float farPlane = std::max(nearPlane + MIN_CLIP_GAP, farClipPlane);
    const float verticalField = std::clamp(fieldOfView, 0.01f, 179.0f);
    return glm::perspective(glm::radians(verticalField), aspect(), nearPlane, farPlane);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec4 cameraSpace = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * cameraSpace;
    const float depth = -cameraSpace.z;
    if (std::abs(clip.w) < 1e-12f) {
        return {0.5f, 0.5f, depth};
    }
    const glm::vec2 normalized = glm::vec2(clip) / clip.w;
    return {normalized.x * 0.5f + 0.5f, normalized.y * 0.5f + 0.5f, depth};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    const float halfHeight = std::tan(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) * 0.5f);
    const float depth = viewport.z;
    const glm::vec3 cameraSpace((viewport.x * 2.0f - 1.0f) * halfHeight * aspect() * depth,
                                (viewport.y * 2.0f - 1.0f) * halfHeight * depth, -depth);
    return glm::vec3(glm::inverse(worldToCameraMatrix()) * glm::vec4(cameraSpace, 1.0f));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
    return {screen.x / static_cast<float>(std::max(1, pixelWidth())),
            screen.y / static_cast<float>(std::max(1, pixelHeight())), screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()),
            viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
    const glm::vec3 onNearPlane =
        ViewportToWorldPoint({viewport.x, viewport.y, std::max(MIN_CLIP_GAP, nearClipPlane)});
    const glm::vec3 eye = transform().position();
    return {onNearPlane, glm::normalize(onNearPlane - eye)};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    const glm::vec3 viewport = ScreenToViewportPoint({screen.x, screen.y, 0.0f});
    return ViewportPointToRay({viewport.x, viewport.y});
}

void Camera::OnEnable() {
    RenderRegistry::Add(world().GetService<RenderRegistry>().cameras, this);
}

void Camera::OnDisable() {
    RenderRegistry::Remove(world().GetService<RenderRegistry>().cameras, this);
}

} // namespace engine
