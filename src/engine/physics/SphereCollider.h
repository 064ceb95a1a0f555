/*
 * Describes a ball by centre and radius; the constructor fills the fields without calling
 * ShapeChanged, so later edits go through the setters, which do.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(glm::vec3 center, float radius) : center_(center), radius_(radius) {}

    glm::vec3 center() const { return center_; }
    float radius() const { return radius_; }
    void SetCenter(glm::vec3 center);
    void SetRadius(float radius);

    ColliderShape shape() const override;

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

} // namespace engine
