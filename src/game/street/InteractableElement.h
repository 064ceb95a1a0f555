#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
}

namespace game {

class PedestrianScript;
class PlayerScript;

// Base of the street objects that break or react when run into: the player and pedestrians
// entering a volume tagged "interactable" reach the element that owns it.
class InteractableElement : public engine::Component {
public:
    virtual void OnPlayerEntered(PlayerScript& /*player*/) {}
    virtual void OnPedEntered(PedestrianScript& /*ped*/) {}

    // The element that owns `volume`, or null.
    static InteractableElement* Owning(const engine::Collider& volume);

    void Awake() override;
};

} // namespace game
