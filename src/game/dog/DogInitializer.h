#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class DogScript;
class PedestrianScript;

// Sends an authored dog walking beside its authored owner on the first frame.
class DogInitializer : public engine::Component {
public:
    engine::Ref<DogScript> _dog;
    engine::Ref<PedestrianScript> _owner;

    void Start() override;
};

} // namespace game
