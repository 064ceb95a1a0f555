#pragma once

#include "game/economy/RewardShop.h"

#include <string>
#include <vector>

namespace content::economy {

// The skins the reward track grants, until the shop holds them: each is owned once unlocked,
// and the unlocks are kept in the store under "RewardSkin_" + the skin's name.
class RewardSkinShop : public game::RewardShop {
public:
    struct Skin {
        std::string name;
        std::string emoji;
    };

    static constexpr const char* UNLOCK_KEY = "RewardSkin_";

    explicit RewardSkinShop(std::vector<Skin> skins);

    std::optional<game::RewardShopItem> GetItemByName(const std::string& name) const override;
    void SimpleUnlockItem(const std::string& itemName, bool autoSelect, int quantity) override;

private:
    std::vector<Skin> skins_;
};

} // namespace content::economy
