#include "engine/physics/BoxCollider.h"

namespace engine {

// Stores before notifying, so a shape() call made during ShapeChanged already sees the new value;
// SetSize keeps the same order.
void BoxCollider::SetCenter(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(glm::vec3 size) {
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider::shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = center_;
    shape.size = size_;
    return shape;
}

} // namespace engine
