#pragma once

#include <glm/glm.hpp>

namespace engine {

// What one drawn copy of a mesh sends to the lit shader, attribute locations 4 to 11.
struct InstanceData {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec4 emission{0.0f};
    // metallic, glossiness, unlit (0 or 1), receives fog (0 or 1)
    glm::vec4 surface{0.0f};
    // texture offset x, y, scale x, y
    glm::vec4 uvTransform{0.0f, 0.0f, 1.0f, 1.0f};
};

static_assert(sizeof(InstanceData) == 32 * sizeof(float));

} // namespace engine
