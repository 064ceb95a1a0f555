#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiParts.h"

#include <array>
#include <glm/glm.hpp>
#include <optional>

namespace engine {

// The layout rectangle of a user-interface object, in canvas units. Its anchors are fractions
// of the parent's rectangle (equal anchors pin a point, apart they stretch); the pivot is the
// fraction of its own rectangle that sits at the anchored position. The object's Transform
// carries the result (its local position), with the Transform's scale and rotation applied
// about the pivot, so transform tweens work on user-interface objects too. The parent's
// rectangle is the one on the parent object; an object without one is a root, as large as its
// Canvas (or its size delta, without a canvas).
class RectTransform : public Component {
public:
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    // From the anchors' reference point (between the anchors, by the pivot) to the pivot.
    glm::vec2 anchoredPosition();

    // Changing anchors or pivot keeps the anchored position and the size delta.
    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 value);
    void SetSizeDelta(glm::vec2 value);
    void SetAnchoredPosition(glm::vec2 value);
    // The size along one axis (0 x, 1 y), whatever the anchors' spread.
    void SetSizeWithCurrentAnchors(int axis, float size);
    void SetSize(glm::vec2 size);
    // Pins one axis (0 x, 1 y) to the parent's left or top edge: `inset` from that edge,
    // `size` long. Layout groups place children this way.
    void SetInsetAndSize(int axis, float inset, float size);
    // Stretches to the parent's rectangle, inset by `offsetMin` (lower left, usually positive)
    // and `offsetMax` (upper right, usually negative).
    void Stretch(glm::vec2 offsetMin = glm::vec2(0.0f), glm::vec2 offsetMax = glm::vec2(0.0f));

    // Its rectangle in its own local space, where the pivot is the origin.
    Rect rect() const;
    // The parent's rectangle in the parent's local space.
    Rect parentRect() const;
    RectTransform* parentRectTransform() const;
    // Lower left, upper left, upper right, lower right, in world space (screen pixels for a
    // screen canvas).
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // The point in this rectangle's local space under a world point on its plane; empty when
    // the rectangle is seen edge on.
    std::optional<glm::vec2> WorldToLocal(glm::vec3 world) const;
    bool ContainsWorldPoint(glm::vec3 world) const;

    // The user-interface components of this object.
    const UiParts& parts() const;

    // Moves the Transform so the anchored position holds for the parent's current rectangle.
    // The canvas calls it top down once a frame; setters call it at once.
    void ApplyLayout();

private:
    glm::vec2 ComputeReference() const;
    void Bind();

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
    // The parent's rectangle, looked up again when the Transform's parent changes.
    mutable const Transform* cachedParent_ = nullptr;
    mutable Ref<RectTransform> cachedParentRect_;
    mutable bool parentLooked_ = false;
    mutable UiParts parts_;
    // The anchors' reference point the Transform's position was last laid out against, and
    // the parent it belonged to.
    glm::vec2 reference_{0.0f};
    const Transform* referenceParent_ = nullptr;
    bool bound_ = false;
};

} // namespace engine
