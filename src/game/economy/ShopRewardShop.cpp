/*
 * Serves the reward track from the shop: an item is looked up by name and returned as a small
 * snapshot of its name, icon and counts, and an unlock resolves the same name again.
 */
#include "game/economy/ShopRewardShop.h"

#include "game/shop/Shop.h"

#include <cmath>

namespace game {

using Palvex::Shop::Shop;

void ShopRewardShop::Install() {
    static ShopRewardShop shop;
    RewardShop::current = &shop;
}

std::optional<RewardShopItem> ShopRewardShop::GetItemByName(const std::string& name) const {
    const Palvex::Shop::ItemPointer item = Shop::GetItemByName(name);
    if (item == nullptr) {
        return std::nullopt;
    }
    // The amount rounds down and the maximum up, so 1.5 of 2.5 reads as 1 of 3.
    return RewardShopItem{item->Name(), item->Icon(), static_cast<int>(std::floor(item->Amount())),
                          static_cast<int>(std::ceil(item->MaxAmount()))};
}

void ShopRewardShop::SimpleUnlockItem(const std::string& itemName, const bool autoSelect,
                                      const int quantity) {
    // The whole name was handed out by GetItemByName, so the substring search finds the same.
    Shop::SimpleUnlockItem(Shop::GetItemByName(itemName), autoSelect, quantity);
}

} // namespace game
