#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class PedestrianScript;

// Hands one ready-placed pedestrian of an authored level to the level on its first frame.
// Negative behaviour and look values and a zero direction are drawn once and kept.
class PedsInitializer : public engine::Component {
public:
    int _type = -1;
    int _visual = -2;
    engine::Ref<PedestrianScript> _ped;
    float _forward = 0.0f;
    engine::Ref<engine::Transform> _lookAt;

    void Start() override;
};

} // namespace game
