/*
 * Looks the skin up in the current shop afresh for each question, so its icon and owned amount are
 * those of the moment.
 */
#include "game/economy/RSkins.h"

#include "game/economy/RewardShop.h"

#include <spdlog/spdlog.h>

namespace game {

std::optional<RewardShopItem> RSkins::Item() const {
    if (RewardShop::current == nullptr || m_SkinItemName.empty()) {
        return std::nullopt;
    }
    return RewardShop::current->GetItemByName(m_SkinItemName);
}

engine::Sprite RSkins::Icon() const {
    const auto item = Item();
    return item ? item->icon : engine::Sprite();
}

bool RSkins::CanBeCollected() const {
    const auto item = Item();
    return item && item->amount < item->maxAmount;
}

void RSkins::GetReward() {
    const auto item = Item();
    if (!item) {
        spdlog::warn("progress reward: no shop item named \"{}\"", m_SkinItemName);
        return;
    }
    // Passes the found item's full name, since the lookup accepts a part of it. A found item also
    // proves that a shop is installed.
    RewardShop::current->SimpleUnlockItem(item->name, m_AutoSelect, m_Quantity);
}

} // namespace game
