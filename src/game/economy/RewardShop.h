#pragma once

#include "engine/ui/Sprite.h"

#include <optional>
#include <string>

namespace game {

// What the reward track asks of the shop: an item found by name, its icon and how many are
// owned, and an unlock that raises the unlock event and saves the shop.
struct RewardShopItem {
    std::string name;
    engine::Sprite icon;
    int amount = 0;
    int maxAmount = 1;
};

class RewardShop {
public:
    virtual ~RewardShop() = default;

    // The first item whose name contains `name`.
    virtual std::optional<RewardShopItem> GetItemByName(const std::string& name) const = 0;
    // Leaves the shop's preselected items as they are.
    virtual void SimpleUnlockItem(const std::string& itemName, bool autoSelect, int quantity) = 0;

    // The shop the rewards unlock through; none until one is installed.
    inline static RewardShop* current = nullptr;
};

} // namespace game
