#pragma once

#include "game/shop/Item.h"
#include "game/shop/ShopLinks.h"

#include <string>
#include <string_view>
#include <vector>

namespace game::Palvex::Shop {

// The stored text of the shop: records of "|"-separated fields, each ended by "|". Reading
// keeps every record that parses; a record with a field that is not a number, or cut short,
// is skipped with a log line.

// configId|currentValue|isUsed (1 or 0)| per item.
std::vector<ItemProgress> ParseItemProgress(std::string_view text);
std::string FormatItemProgress(const std::vector<ItemProgress>& records);
// pageId|itemId| per page.
std::vector<PreSelectedItemData> ParsePreselectedItems(std::string_view text);
std::string FormatPreselectedItems(const std::vector<PreSelectedItemData>& records);

} // namespace game::Palvex::Shop
