#pragma once

#include <glm/glm.hpp>

namespace engine {

// One world-space segment of a debug view.
struct DebugLine {
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    glm::vec4 color{1.0f};
};

} // namespace engine
