#pragma once

#include "engine/core/Ref.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace game {

class PedestrianScript;
class PlayerScript;

// What the level builder asks of the live player: spawning it and its list of slap candidates.
class LevelPlayer {
public:
    using PedList = std::vector<engine::Ref<PedestrianScript>>;

    // A player from the template at position, unrotated; null (logged) when it has none.
    static PlayerScript* Spawn(const std::string& playerTemplate, glm::vec3 position);
    static PlayerScript* Current();
    // The live player's slap candidates; empty without a player.
    static PedList Peds();
    static void AddPed(PedestrianScript& ped);
};

} // namespace game
