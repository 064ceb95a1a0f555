#pragma once

#include "game/economy/Rewards.h"

#include <optional>
#include <string>

namespace game {

struct RewardShopItem;

// A shop skin unlocked by name; collectable while the item is still locked.
class RSkins : public Rewards {
public:
    std::string m_SkinItemName;
    int m_Quantity = 1;
    bool m_AutoSelect = false;

    std::string RewardName() const override { return m_SkinItemName; }
    engine::Sprite Icon() const override;
    bool CanBeCollected() const override;
    void GetReward() override;

private:
    std::optional<RewardShopItem> Item() const;
};

} // namespace game
