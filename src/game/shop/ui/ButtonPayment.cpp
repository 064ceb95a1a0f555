/*
 * Shows a page's unlock price and, on a click, passes that page and price to the shop. Show must
 * receive a page with a payment, since the icon is read from it.
 */
#include "game/shop/ui/ButtonPayment.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shop/Shop.h"
#include "game/shop/ToShortString.h"

namespace game::Palvex::Shop::UI {

void ButtonPayment::Awake() {
    if (button) {
        button->onClick.Subscribe([this] { Pay(); });
    }
}

void ButtonPayment::Show(PagePointer page, const double price, const bool affordable,
                         const bool anythingLeft) {
    // Pay later charges this stored price, so the amount shown and the amount sent stay the same
    // until the next Show.
    currentPage = std::move(page);
    currentPrice = price;
    gameObject().SetActive(true);
    if (icon) {
        icon->sprite = currentPage->payment->paymentIcon;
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
    if (currentPage != nullptr && button && button->IsInteractable()) {
        Shop::Pay(currentPage, currentPrice);
    }
}

} // namespace game::Palvex::Shop::UI
