#pragma once

#include <glm/glm.hpp>

namespace game {

// The sky, fog and light of one environment.
struct EnvLook {
    glm::vec4 skyTopColor{0.35f, 0.6f, 0.95f, 1.0f};
    glm::vec4 skyHorizonColor{0.78f, 0.88f, 1.0f, 1.0f};
    // What far things fade into; the horizon's colour, so the street melts into the sky.
    glm::vec4 fogColor{0.78f, 0.88f, 1.0f, 1.0f};
    glm::vec4 ambientLight{0.45f, 0.45f, 0.5f, 1.0f};
    glm::vec4 sunColor{1.0f, 0.96f, 0.88f, 1.0f};
};

} // namespace game
