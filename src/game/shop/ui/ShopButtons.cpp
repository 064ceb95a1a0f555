/*
 * Fills the pay and reward buttons for a page, passes their clicks on to Shop, and keeps the title
 * in step with the shown page. Show stores the page and amount along with the text, and a later
 * click uses those stored values, so the amount shown is the amount sent. Show has to run again
 * whenever the price, the reward or the availability changes.
 */
#include "game/shop/ui/ShopButtons.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shop/Shop.h"
#include "game/shop/ToShortString.h"

namespace game::Palvex::Shop::UI {

void ButtonPayment::Awake() {
    if (button) {
        button->onClick.Subscribe([this] { Pay(); });
    }
}

// The page must not be null and must have payment data, as both are read unchecked.
void ButtonPayment::Show(PagePointer page, const double price, const bool affordable,
                         const bool anythingLeft) {
    currentPage = std::move(page);
    currentPrice = price;
    gameObject().SetActive(true);
    if (icon) {
        icon->sprite = currentPage->payment->paymentIcon;
        // With nothing left, the cost text is a sentence rather than a price, so the currency icon
        // goes.
        icon->gameObject().SetActive(anythingLeft);
    }
    if (cost) {
        cost->SetText(anythingLeft ? ToShortString(price) : allUnlockPaymentText);
    }
    if (button) {
        button->interactable = affordable && anythingLeft;
    }
}

void ButtonPayment::Pay() const {
    // Before the first Show there is no page to pay for, so a click does nothing.
    if (currentPage != nullptr && button && button->IsInteractable()) {
        Shop::Pay(currentPage, currentPrice);
    }
}

void ButtonReward::Awake() {
    if (button) {
        button->onClick.Subscribe([this] { Claim(); });
    }
}

void ButtonReward::Show(PagePointer page, const double reward, const bool available) {
    currentPage = std::move(page);
    currentReward = reward;
    gameObject().SetActive(true);
    const bool itemReward = currentPage->reward->rewardType == RewardType::Item;
    if (icon) {
        icon->sprite = currentPage->reward->rewardIcon;
    }
    if (cost) {
        // Every reward type other than Item is shown as an amount.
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
    // The transform gives the animation its starting place; the const_cast is needed because Claim
    // is const.
    Shop::LaunchRewardAnimation(&const_cast<ButtonReward*>(this)->transform(), currentReward,
                                currentPage->reward->rewardType);
}

void MessageViewer::Show(const std::string& message, const int buttonsBeside) {
    gameObject().SetActive(true);
    if (text) {
        text->SetText(message);
    }
    if (auto* const rect = gameObject().GetComponent<engine::RectTransform>()) {
        const float width = initialWidth - buttonWidth * static_cast<float>(buttonsBeside);
        rect->SetSizeWithCurrentAnchors(0, std::max(0.0f, width));
    }
}

void ShopTitle::Awake() {
    subscriptions_.Add(Shop::pageChanged, [this](const PagePointer& page, const CategoryPointer&) {
        // A null page leaves the previous title in place.
        if (title && page != nullptr) {
            title->SetText(page->name);
        }
    });
}

} // namespace game::Palvex::Shop::UI
