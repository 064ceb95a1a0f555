#pragma once

#include <glm/glm.hpp>

namespace engine {

// Scene-wide look: fog, ambient light and the sky. Scenes set what they need; Reset() restores
// the defaults.
class RenderSettings {
public:
    static bool fog;
    static glm::vec4 fogColor;
    // Linear fog: none nearer than the start, all fog colour from the end on.
    static float fogStartDistance;
    static float fogEndDistance;
    static glm::vec4 ambientLight;
    // The sky behind cameras that clear with CameraClearFlags::Skybox, top to horizon.
    static glm::vec4 skyTopColor;
    static glm::vec4 skyHorizonColor;

    static void Reset();
};

} // namespace engine
