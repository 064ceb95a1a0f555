#pragma once

#include <string>

namespace engine {
class Collider;
}

namespace game {

class PedestrianScript;
class PlayerScript;

// Where the player's and the pedestrians' contacts with street objects reach those objects:
// "interactable" elements, the ramp's pop-up and the waiting allies. "bonus", "rail" and
// "Floor" ask nothing of the player: the course and the runway read them themselves. The objects
// install it when they are made.
class StreetContacts {
public:
    static void Install();
    static void PlayerContact(PlayerScript& player, const std::string& tag,
                              engine::Collider& volume);
    static void PedestrianContact(engine::Collider& volume, PedestrianScript& ped);
};

} // namespace game
