#pragma once

#include "game/street/CrateElement.h"

namespace game {

// A crate that slows the player down for a moment and knocks a pedestrian out.
class SlowElement : public CrateElement {
public:
    void OnPlayerEntered(PlayerScript& player) override;
    void OnPedEntered(PedestrianScript& ped) override;
};

} // namespace game
