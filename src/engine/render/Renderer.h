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
};

} // namespace engine
