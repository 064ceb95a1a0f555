#pragma once

#include <string>

namespace engine {
class Collider;
}

namespace game {

class PedestrianScript;
class PlayerScript;

// Where the player's and the pedestrians' contacts with street objects reach those objects:
// "interactable" elements and the ramp's pop-up. The objects install it when they are made.
class StreetContacts {
public:
    static void Install();
    static void PlayerContact(PlayerScript& player, const std::string& tag,
                              engine::Collider& volume);
    static void PedestrianContact(engine::Collider& volume, PedestrianScript& ped);
};

} // namespace game
