#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine {

enum class LightShadows { None, Map };

// The scene's sun: shines along its transform's forward direction. The first enabled one lights
// the scene.
class Light : public Component {
public:
    static Light* sun();

    glm::vec4 color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::Map;
    float shadowStrength = 0.55f;
    // World units around the main camera that the shadow map covers.
    float shadowDistance = 40.0f;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
