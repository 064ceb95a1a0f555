#pragma once

#include "engine/ui/Sprite.h"
#include "game/shop/ShopEnums.h"

#include <string>

namespace game::Palvex::Shop {

inline constexpr const char* DEFAULT_EQUATION = "150*x + 150";

// How a page's next item is paid for.
struct Payment {
    bool usePayment = false;
    PaymentType paymentType = PaymentType::Coin;
    engine::Sprite paymentIcon;
    std::string equation = DEFAULT_EQUATION;
};

// What a page's reward button gives.
struct Reward {
    bool useReward = false;
    RewardType rewardType = RewardType::Coin;
    engine::Sprite rewardIcon;
    std::string equation = DEFAULT_EQUATION;
};

// A note shown on the page.
struct Message {
    bool useMessage = false;
    std::string text;
};

} // namespace game::Palvex::Shop
