/*
 * Declares the button that remembers the page and price last shown, so a click can pay for them.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shop/Page.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game::Palvex::Shop::UI {

// page has nothing left to unlock.
class ButtonPayment : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> cost;
    engine::Ref<engine::Image> icon;
    std::string allUnlockPaymentText = "All items unlocked!";
    // Null until the first Show, and Pay does nothing while it is null.
    PagePointer currentPage;
    // Passed to the shop in full, not in its shortened display form.
    double currentPrice = 0.0;

    void Awake() override;
    void Show(PagePointer page, double price, bool affordable, bool anythingLeft);
    void Pay() const;
};

} // namespace game::Palvex::Shop::UI
