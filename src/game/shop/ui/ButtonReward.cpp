/*
 * Shows a page's reward and, on a click, grants it through the shop and then starts the reward
 * animation from this button. Show must come first, with a page that has a reward, because both
 * steps use the stored page and amount.
 */
#include "game/shop/ui/ButtonReward.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shop/Shop.h"
#include "game/shop/ToShortString.h"

namespace game::Palvex::Shop::UI {

void ButtonReward::Awake() {
    if (button) {
        button->onClick.Subscribe([this] { Claim(); });
    }
}

void ButtonReward::Show(PagePointer page, const double reward, const bool available) {
    currentPage = std::move(page);
    currentReward = reward;
    gameObject().SetActive(true);
    // Item rewards show a fixed label; other types show the amount.
    const bool itemReward = currentPage->reward->rewardType == RewardType::Item;
    if (icon) {
        icon->sprite = currentPage->reward->rewardIcon;
    }
    if (cost) {
        cost->SetText(itemReward ? "FREE!" : "Get " + ToShortString(reward));
    }
    if (button) {
        button->interactable = available;
    }
}

void ButtonReward::Claim() const {
    if (currentPage == nullptr || !button || !button->IsInteractable()) {
        return;
    }
    Shop::Reward(currentPage, currentReward);
    // Claim is const, while the animation call is given a mutable transform, hence the cast.
    Shop::LaunchRewardAnimation(&const_cast<ButtonReward*>(this)->transform(), currentReward,
                                currentPage->reward->rewardType);
}

} // namespace game::Palvex::Shop::UI
