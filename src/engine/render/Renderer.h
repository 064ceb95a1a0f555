#pragma once

#include "engine/core/Component.h"
#include "engine/mesh/Bounds.h"

namespace engine {

// Base of every component that draws; enabled through Component::SetEnabled.
class Renderer : public Component {
public:
    // The world-space box around what it draws.
    virtual Bounds bounds() const = 0;

    bool castShadows = true;
    // Not drawn, nor casting shadows, while its object is farther than this from the camera;
    // 0 draws it at any distance. Cheaper than the view test for props that pile up far away.
    float cullDistance = 0.0f;
};

} // namespace engine
