/*
 * Holds a capsule's dimensions and passes accepted changes to the physics world through
 * ShapeChanged, while shape() copies the current fields into a fresh description.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/GameObject.h"

#include <spdlog/spdlog.h>

namespace engine {

void CapsuleCollider::SetCenter(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // A bad axis returns before anything is stored, so the old direction stays and the physics
    // world gets no needless change notice.
    if (axis < X || axis > Z) {
        spdlog::warn("capsule on '{}': no axis {}; keeping {}", gameObject().name, axis,
                     direction_);
        return;
    }
    direction_ = axis;
    ShapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.center = center_;
    shape.radius = radius_;
    shape.height = height_;
    shape.axis = direction_;
    return shape;
}

} // namespace engine
