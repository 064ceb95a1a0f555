#pragma once

#include <string_view>

namespace game::Palvex::Shop {

// An item's tags, stored as int.
enum class Label { Common = 0, Rare = 1, Accessories = 2, Skins = 3 };
enum class PaymentType { Coin = 0, RV = 1 };
enum class RewardType { Coin = 0, Item = 1, Boost = 2 };

std::string_view LabelName(Label label);

} // namespace game::Palvex::Shop
