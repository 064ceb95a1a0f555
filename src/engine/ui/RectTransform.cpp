/*
 * Turns anchors, pivot and size delta into a size and a local position on the Transform. The
 * anchored position is not stored: it is the local position less reference_, the reference point
 * last laid out against. ApplyLayout moves the Transform when that point has moved, so reading or
 * setting the anchored position goes through it first. Sizes are not stored either; rect() works
 * them out on each call, up through the parents to the root.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine {

glm::vec2 RectTransform::anchoredPosition() {
    // Brings reference_ up to date first, so even this read can move the Transform.
    ApplyLayout();
    return glm::vec2(transform().localPosition()) - reference_;
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
    SetAnchors(value, anchorMax_);
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
    SetAnchors(anchorMin_, value);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    // Read before the anchors change: on first use this binds the rectangle, and the current
    // position must be measured against the old anchors.
    const glm::vec2 position = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(position);
}

void RectTransform::SetPivot(glm::vec2 value) {
    const glm::vec2 position = anchoredPosition();
    pivot_ = value;
    SetAnchoredPosition(position);
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    // Needs no layout call, as the reference point does not depend on the own size; the rectangle
    // grows or shrinks about its pivot.
    sizeDelta_ = value;
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    // The position this leaves is replaced below, but it also records the binding and the current
    // parent. Without that, the next ApplyLayout would take its first-use or new-parent path and
    // skip a needed shift.
    ApplyLayout();
    reference_ = ComputeReference();
    const glm::vec3 local = transform().localPosition();
    const glm::vec3 moved(reference_ + value, local.z);
    if (moved != local) {
        transform().SetLocalPosition(moved);
    }
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (axis < 0 || axis > 1) {
        return;
    }
    const float parentSize = parentRect().size()[axis];
    // The anchors' spread already supplies part of the size: in a parent 400 wide with anchors at
    // 0.25 and 0.75, a size of 300 needs a delta of 100.
    sizeDelta_[axis] = size - parentSize * (anchorMax_[axis] - anchorMin_[axis]);
}

void RectTransform::SetSize(glm::vec2 size) {
    SetSizeWithCurrentAnchors(0, size.x);
    SetSizeWithCurrentAnchors(1, size.y);
}

void RectTransform::SetInsetAndSize(int axis, float inset, float size) {
    if (axis < 0 || axis > 1) {
        return;
    }
    // Local y grows upwards, so the top edge is anchor 1.
    const float edge = axis == 0 ? 0.0f : 1.0f;
    glm::vec2 position = anchoredPosition();
    if (anchorMin_[axis] != edge || anchorMax_[axis] != edge) {
        glm::vec2 low = anchorMin_;
        glm::vec2 high = anchorMax_;
        low[axis] = edge;
        high[axis] = edge;
        SetAnchors(low, high);
    }
    sizeDelta_[axis] = size;
    // Goes from the edge to the pivot. With inset 10, size 40 and a centred pivot, x is 30 and y
    // is -30, downwards from the top.
    position[axis] = axis == 0 ? inset + size * pivot_.x : -inset - size * (1.0f - pivot_.y);
    SetAnchoredPosition(position);
}

void RectTransform::Stretch(glm::vec2 offsetMin, glm::vec2 offsetMax) {
    anchorMin_ = glm::vec2(0.0f);
    anchorMax_ = glm::vec2(1.0f);
    sizeDelta_ = offsetMax - offsetMin;
    // With offsets 10 and -20 on x and a centred pivot, the size delta is -30 and the position -5,
    // which leaves 10 free on the left and 20 on the right.
    SetAnchoredPosition(offsetMin + (offsetMax - offsetMin) * pivot_);
}

RectTransform* RectTransform::parentRectTransform() const {
    const Transform* parent = transform().parent();
    // While the parent has no RectTransform the lookup repeats on each call, so one added later is
    // found.
    if (!parentLooked_ || parent != cachedParent_ || (parent != nullptr && !cachedParentRect_)) {
        parentLooked_ = true;
        cachedParent_ = parent;
        cachedParentRect_ =
            parent == nullptr ? nullptr : parent->gameObject().GetComponent<RectTransform>();
    }
    return cachedParentRect_.Get();
}

const UiParts& RectTransform::parts() const {
    parts_.Refresh(gameObject());
    return parts_;
}

Rect RectTransform::parentRect() const {
    const RectTransform* parent = parentRectTransform();
    return parent == nullptr ? Rect{} : parent->rect();
}

Rect RectTransform::rect() const {
    glm::vec2 size = sizeDelta_;
    if (const RectTransform* parent = parentRectTransform()) {
        size += (anchorMax_ - anchorMin_) * parent->rect().size();
    } else if (const Canvas* canvas = parts().canvas) {
        // A root with a canvas takes the canvas size outright, and its size delta is ignored.
        size = canvas->size();
    }
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::ComputeReference() const {
    const RectTransform* parentRectangle = parentRectTransform();
    if (parentRectangle == nullptr) {
        return glm::vec2(0.0f);
    }
    const Rect parent = parentRectangle->rect();
    const glm::vec2 lower = parent.min() + anchorMin_ * parent.size();
    const glm::vec2 upper = parent.min() + anchorMax_ * parent.size();
    // In a parent spanning -100 to 100, anchors at 0.25 and 0.75 lie at -50 and 50; a pivot of 0.5
    // puts the reference at 0.
    return lower + (upper - lower) * pivot_;
}

// Takes the Transform's position as it stands: nothing moves, and the anchored position becomes
// its distance from the reference.
void RectTransform::Bind() {
    if (bound_) {
        return;
    }
    bound_ = true;
    reference_ = ComputeReference();
    referenceParent_ = transform().parent();
}

void RectTransform::ApplyLayout() {
    if (!bound_) {
        Bind();
        return;
    }
    const glm::vec2 reference = ComputeReference();
    // A new parent keeps the local position the reparenting left, as the anchored position
    // is measured from the new parent's rectangle from now on.
    if (transform().parent() != referenceParent_) {
        referenceParent_ = transform().parent();
        reference_ = reference;
        return;
    }
    if (reference == reference_) {
        return;
    }
    const glm::vec3 local = transform().localPosition();
    // Shifts by the difference instead of setting a position, so direct moves of the Transform
    // survive. A reference going from 50 to 80 takes a local 60 to 90, and the anchored position
    // stays 10.
    transform().SetLocalPosition(local + glm::vec3(reference - reference_, 0.0f));
    reference_ = reference;
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect local = rect();
    const glm::mat4& toWorld = transform().localToWorldMatrix();
    const glm::vec2 corners[4] = {local.min(),
                                  {local.x, local.y + local.height},
                                  local.max(),
                                  {local.x + local.width, local.y}};
    std::array<glm::vec3, 4> world;
    for (int i = 0; i < 4; ++i) {
        world[static_cast<size_t>(i)] = glm::vec3(toWorld * glm::vec4(corners[i], 0.0f, 1.0f));
    }
    return world;
}

std::optional<glm::vec2> RectTransform::WorldToLocal(glm::vec3 world) const {
    const glm::mat4 toLocal = glm::inverse(transform().localToWorldMatrix());
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(world, 1.0f));
    // The world z axis in local space. The point slides along it until local z is 0, so a point
    // off the plane is projected along world z.
    const glm::vec3 along = glm::vec3(toLocal * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
    if (std::abs(along.z) < 1e-6f) {
        return std::nullopt;
    }
    const float t = -origin.z / along.z;
    return glm::vec2(origin + along * t);
}

bool RectTransform::ContainsWorldPoint(glm::vec3 world) const {
    const std::optional<glm::vec2> local = WorldToLocal(world);
    // A rectangle seen edge on contains no point.
    return local && rect().Contains(*local);
}

} // namespace engine
