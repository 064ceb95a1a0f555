#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis; `height` is end to end, caps included.
class CapsuleCollider : public Collider {
public:
    enum Axis { X = 0, Y = 1, Z = 2 };

    CapsuleCollider() = default;
    CapsuleCollider(glm::vec3 center, float radius, float height, int direction = Y)
        : center_(center), radius_(radius), height_(height), direction_(direction) {}

    glm::vec3 center() const { return center_; }
    float radius() const { return radius_; }
    float height() const { return height_; }
    int direction() const { return direction_; }
    void SetCenter(glm::vec3 center);
    void SetRadius(float radius);
    void SetHeight(float height);
    // 0 x, 1 y, 2 z; anything else is logged and ignored.
    void SetDirection(int axis);

    ColliderShape shape() const override;

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = Y;
};

} // namespace engine
