/*
 * Gives each label its text name, and answers "Unknown" for a number outside the enumerators,
 * which a cast from int can produce.
 */
#include "game/shop/ShopEnums.h"

namespace game::Palvex::Shop {

std::string_view LabelName(const Label label) {
    switch (label) {
    case Label::Common:
        return "Common";
    case Label::Rare:
        return "Rare";
    case Label::Accessories:
        return "Accessories";
    case Label::Skins:
        return "Skins";
    }
    return "Unknown";
}

} // namespace game::Palvex::Shop
