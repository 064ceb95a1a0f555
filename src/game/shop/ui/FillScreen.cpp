/*
 * Holds one static camera, taken from the component's own object, and lets callers fit it to a
 * model's bounds or set its size and position directly. Awake must run first; without a camera the
 * static calls do nothing.
 */
#include "game/shop/ui/FillScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace game::Palvex::Shop::UI {

void FillScreen::Awake() {
    cam = gameObject().GetComponent<engine::Camera>();
}

void FillScreen::Start() {
    if (cam != nullptr && !cam->orthographic) {
        spdlog::warn(PERSPECTIVE_WARNING);
    }
}

void FillScreen::OnDestroy() {
    // Clears the shared pointer only if it is this object's camera, so another instance's camera
    // stays registered.
    if (cam == gameObject().GetComponent<engine::Camera>()) {
        cam = nullptr;
    }
}

void FillScreen::RecalculateSize(const engine::Bounds& bounds) {
    if (cam == nullptr || !cam->orthographic) {
        return;
    }
    engine::Transform& view = cam->transform();
    glm::vec3 position = view.position();
    position.y = bounds.center.y;
    view.SetPosition(position);
    const float radius = glm::length(bounds.extents);
    const glm::vec3 centre = cam->WorldToScreenPoint(bounds.center);
    // Measures on screen how far a step of twice the radius along each axis reaches.
    const glm::vec3 corner = cam->WorldToScreenPoint(bounds.center + glm::vec3(2.0f * radius));
    const glm::vec2 span = glm::abs(glm::vec2(corner - centre));
    const float width = static_cast<float>(cam->pixelWidth());
    const float height = static_cast<float>(cam->pixelHeight());
    if (span.x <= 0.0f || span.y <= 0.0f) {
        return;
    }
    // The tighter dimension decides. A 1000 by 800 view and a 500 by 200 span give min(2, 4) = 2,
    // so orthographicSize 10 becomes 5 and the model looks twice as large.
    const float fit = std::min(width / span.x, height / span.y);
    if (fit > 0.0f && std::isfinite(fit)) {
        cam->orthographicSize /= fit;
    }
}

void FillScreen::Reposition(const float orthographicSize, const glm::vec3 localPosition) {
    if (cam == nullptr) {
        return;
    }
    cam->orthographicSize = orthographicSize;
    cam->transform().SetLocalPosition(localPosition);
}

} // namespace game::Palvex::Shop::UI
