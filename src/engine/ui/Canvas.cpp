/*
 * Converts between screen pixels and canvas units, and rebuilds the draw list by walking the
 * object hierarchy. An update pins the root rectangle to the screen, then goes depth first,
 * applying each rectangle's layout before its controllers, graphics and children are handled. What
 * parents decide (alpha, raycast blocking, clip) travels down by value, so one branch cannot
 * affect its siblings. The canvas is registered with the UiService only between OnEnable and
 * OnDisable.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Takes the axis-aligned box around the corners, so a rotated mask clips to its bounding box and
// not to its tilted outline.
Rect ScreenBounds(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    glm::vec2 low(corners[0]);
    glm::vec2 high(corners[0]);
    for (const glm::vec3& corner : corners) {
        low = glm::min(low, glm::vec2(corner));
        high = glm::max(high, glm::vec2(corner));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const glm::vec2 low = glm::max(a.min(), b.min());
    // Keeping the upper corner at or above the lower one gives rectangles that do not meet a zero
    // size instead of a negative one: spans 0 to 10 and 20 to 30 give low 20, high 20, width 0.
    const glm::vec2 high = glm::max(low, glm::min(a.max(), b.max()));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace

float Canvas::scaleFactor() const {
    // A zero or negative reference width falls back to the default, which also keeps the division
    // below valid.
    const float width = referenceWidth > 0.0f ? referenceWidth : REFERENCE_WIDTH;
    return static_cast<float>(Screen::width()) / width;
}

glm::vec2 Canvas::size() const {
    const float scale = scaleFactor();
    return {static_cast<float>(Screen::width()) / scale,
            static_cast<float>(Screen::height()) / scale};
}

// On a 540×1110 screen the scale is 0.5, so the top right pixel corner (540, 1110) is (270, 555)
// from the centre and becomes (540, 1110) in canvas units.
glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screen) const {
    const glm::vec2 center(static_cast<float>(Screen::width()) * 0.5f,
                           static_cast<float>(Screen::height()) * 0.5f);
    return (screen - center) / scaleFactor();
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvas) const {
    const glm::vec2 center(static_cast<float>(Screen::width()) * 0.5f,
                           static_cast<float>(Screen::height()) * 0.5f);
    return center + canvas * scaleFactor();
}

std::optional<glm::vec2> Canvas::WorldToCanvas(const Camera& camera, glm::vec3 world) const {
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    if (screen.z < 0.0f) {
        return std::nullopt;
    }
    return ScreenToCanvas(glm::vec2(screen));
}

void Canvas::OnEnable() {
    world().GetService<UiService>().Register(*this);
    if (RectTransform* root = GetComponent<RectTransform>()) {
        PlaceRoot(*root);
    }
}

void Canvas::OnDisable() {
    world().GetService<UiService>().Unregister(*this);
}

// Undoes any change made to the root's pivot, position, scale or rotation. The pivot has to be
// central because the position set below is the screen's centre. Each value is compared first, so
// an unchanged root is not written again at every update.
void Canvas::PlaceRoot(RectTransform& root) {
    const float scale = scaleFactor();
    if (root.pivot() != glm::vec2(0.5f)) {
        root.SetPivot(glm::vec2(0.5f));
    }
    Transform& transform = root.transform();
    const glm::vec3 center(static_cast<float>(Screen::width()) * 0.5f,
                           static_cast<float>(Screen::height()) * 0.5f, 0.0f);
    if (transform.position() != center) {
        transform.SetPosition(center);
    }
    if (transform.localScale() != glm::vec3(scale, scale, 1.0f)) {
        transform.SetLocalScale({scale, scale, 1.0f});
    }
    if (transform.localRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
        transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void Canvas::ForceUpdate() {
    // Cleared before the root is looked up, so a canvas that has lost its RectTransform draws
    // nothing instead of its previous list.
    items_.clear();
    RectTransform* root = GetComponent<RectTransform>();
    if (root == nullptr) {
        if (!missingRectReported_) {
            spdlog::error("canvas '{}' has no RectTransform; nothing on it is drawn",
                          gameObject().name);
            missingRectReported_ = true;
        }
        return;
    }
    PlaceRoot(*root);
    Visit(transform(), Inherited{}, true);
}

void Canvas::Visit(Transform& node, Inherited inherited, bool isRoot) {
    GameObject& object = node.gameObject();
    // Testing the object's own flag is enough below the root, as the walk never goes beneath an
    // inactive object.
    if (!object.activeSelf()) {
        return;
    }
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) {
        if (!missingChildRectReported_) {
            spdlog::warn("'{}' under canvas '{}' has no RectTransform; it and what is below it "
                         "are not drawn",
                         object.name, gameObject().name);
            missingChildRectReported_ = true;
        }
        return;
    }
    // The root already got its place from PlaceRoot, which a normal layout pass must not override.
    if (!isRoot) {
        rect->ApplyLayout();
    }
    const UiParts& parts = rect->parts();
    // Groups first, so a graphic on the same object fades with its group; masks last, as they
    // clip what is below the object.
    for (const CanvasGroup* group : parts.groups) {
        if (!group->enabled()) {
            continue;
        }
        // A group of alpha 0.5 inside another of 0.5 gives 0.25, but 0.5 if it ignores its
        // parents. Several groups on one object are applied in turn.
        inherited.alpha = group->ignoreParentGroups ? group->alpha : inherited.alpha * group->alpha;
        inherited.blocksRaycasts = group->ignoreParentGroups
                                       ? group->blocksRaycasts
                                       : inherited.blocksRaycasts && group->blocksRaycasts;
    }
    // Runs after this rectangle has its own layout and before the children are visited, so
    // controllers work from the current size and children apply their layout with what was just
    // set.
    for (const auto& [component, controller] : parts.controllers) {
        if (component->enabled()) {
            controller->SetLayout(*rect);
        }
    }
    for (Graphic* graphic : parts.graphics) {
        if (graphic->enabled()) {
            items_.push_back({graphic, inherited.alpha, inherited.blocksRaycasts, inherited.clip});
        }
    }
    if (parts.mask != nullptr && parts.mask->enabled()) {
        const Rect bounds = ScreenBounds(*rect);
        // Nested masks can only narrow the clip; the first one met starts it.
        inherited.clip = inherited.clip ? Intersect(*inherited.clip, bounds) : bounds;
    }
    for (Transform* child : node.children()) {
        Visit(*child, inherited, false);
    }
}

} // namespace engine
