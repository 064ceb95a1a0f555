#pragma once

#include "game/economy/RewardShop.h"

namespace game {

// The reward track's unlocks, carried out by the shop.
class ShopRewardShop : public RewardShop {
public:
    // Makes this the shop the rewards unlock through.
    static void Install();

    std::optional<RewardShopItem> GetItemByName(const std::string& name) const override;
    void SimpleUnlockItem(const std::string& itemName, bool autoSelect, int quantity) override;
};

} // namespace game
