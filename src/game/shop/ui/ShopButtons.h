#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shop/Page.h"
#include "game/shop/ui/ShopSubscriptions.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game::Palvex::Shop::UI {

// The pay button: the page's price in its currency; disabled when out of reach or when the
// page has nothing left to unlock.
class ButtonPayment : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> cost;
    engine::Ref<engine::Image> icon;
    std::string allUnlockPaymentText = "All items unlocked!";
    PagePointer currentPage;
    double currentPrice = 0.0;

    void Awake() override;
    void Show(PagePointer page, double price, bool affordable, bool anythingLeft);
    void Pay() const;
};

// The reward button: a free item or an amount of coins behind a rewarded video.
class ButtonReward : public engine::Component {
public:
    engine::Ref<engine::Text> cost;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> button;
    PagePointer currentPage;
    double currentReward = 0.0;

    void Awake() override;
    void Show(PagePointer page, double reward, bool available);
    void Claim() const;
};

// A page's note, narrowed for each button beside it.
class MessageViewer : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    float initialWidth = 600.0f;
    float buttonWidth = 200.0f;

    void Show(const std::string& message, int buttonsBeside);
};

// The page's name over the grid.
class ShopTitle : public engine::Component {
public:
    engine::Ref<engine::Text> title;

    void Awake() override;

private:
    ShopSubscriptions subscriptions_;
};

} // namespace game::Palvex::Shop::UI
