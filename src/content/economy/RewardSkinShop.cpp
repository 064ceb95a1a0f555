/*
 * Answers the reward track's questions about skins from a fixed list, with the number of unlocks
 * kept in PlayerPrefs. Lookup reads the same key that an unlock writes, as long as the unlock is
 * given the skin's full name.
 */
#include "content/economy/RewardSkinShop.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace content::economy {

RewardSkinShop::RewardSkinShop(std::vector<Skin> skins) : skins_(std::move(skins)) {}

std::optional<game::RewardShopItem> RewardSkinShop::GetItemByName(const std::string& name) const {
    const auto found = std::find_if(skins_.begin(), skins_.end(), [&name](const Skin& skin) {
        // Matches any skin whose name contains the text, and the first one in list order wins.
        return skin.name.find(name) != std::string::npos;
    });
    if (found == skins_.end()) {
        return std::nullopt;
    }
    const int owned = engine::PlayerPrefs::GetInt(UNLOCK_KEY + found->name, 0);
    // Unlocks add up in the store, so a skin granted twice holds 2 but is still reported as 1 of
    // 1.
    return game::RewardShopItem{found->name, engine::Sprite::Emoji(found->emoji),
                                std::clamp(owned, 0, 1), 1};
}

void RewardSkinShop::SimpleUnlockItem(const std::string& itemName, bool /*autoSelect*/,
                                      const int quantity) {
    const std::string key = UNLOCK_KEY + itemName;
    engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(key, 0) + quantity);
    spdlog::info("skin {} unlocked", itemName);
}

} // namespace content::economy
