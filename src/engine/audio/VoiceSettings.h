#pragma once

#include <glm/glm.hpp>

namespace engine {

// What one playing sound asks of the device this frame, in engine coordinates.
struct VoiceSettings {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    // Relative voices sit on the listener: flat 2D sound without distance or panning.
    bool relative = true;
    glm::vec3 position{0.0f};
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
};

// Where the ears are, in engine coordinates.
struct ListenerPose {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
};

// What the device reports back about a voice, in engine coordinates.
struct DeviceVoiceState {
    bool playing = false;
    bool relative = false;
    glm::vec3 position{0.0f};
    float gain = 0.0f;
    float pitch = 0.0f;
    bool looping = false;
};

} // namespace engine
