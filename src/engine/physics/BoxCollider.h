/*
 * Describes a box by its centre and full edge lengths in the local frame; the default size of 1
 * reaches 0.5 either side of the centre.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(glm::vec3 center, glm::vec3 size) : center_(center), size_(size) {}

    glm::vec3 center() const { return center_; }
    glm::vec3 size() const { return size_; }
    void SetCenter(glm::vec3 center);
    void SetSize(glm::vec3 size);

    ColliderShape shape() const override;

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

} // namespace engine
