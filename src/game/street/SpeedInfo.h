#pragma once

#include <glm/glm.hpp>

namespace game {

// The last values a chase gave a pedestrian's agent, so a search can start from them.
struct SpeedInfo {
    float speed = 0.0f;
    glm::vec3 velocity{0.0f};
    float acceleration = 0.0f;
};

// A clip's playback as a plain pair.
struct AnimState {
    float normalizedTime = 0.0f;
    bool IsPlaying = false;
};

} // namespace game
