#pragma once

#include "engine/core/Component.h"

namespace engine {

// The ears of the scene, usually on the camera. The most recently enabled listener hears.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
