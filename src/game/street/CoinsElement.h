#pragma once

#include "game/street/CrateElement.h"

#include <functional>
#include <glm/glm.hpp>

namespace game {

// A crate full of coins: breaking it flies its coins to the coin counter, each one adding to
// the balance as it arrives.
class CoinsElement : public CrateElement {
public:
    // Flies `count` coins from the crate at `from` (world) to the coin counter and calls
    // `arrived` for each one that lands. The reward animation fills it; unset, every coin
    // arrives at once.
    using CoinFlight =
        std::function<void(int count, glm::vec3 from, std::function<void()> arrived)>;
    inline static CoinFlight flyCoins;

    int CoinCount = 10;

    void OnPlayerEntered(PlayerScript& player) override;
};

} // namespace game
