/*
 * Builds items from a shared config and shared progress, and describes both as text. Neither
 * pointer may be null when an item is described, because both are dereferenced unchecked.
 */
#include "game/shop/Item.h"

#include "game/shop/ShopNumberText.h"

namespace game::Palvex::Shop {

std::string ItemProgress::ToString() const {
    return "currentValue " + FormatGeneral(currentValue) + ", isUsed " +
           (isUsed ? "True" : "False");
}

Item::Item(ItemConfigPointer config, ItemProgressPointer progress)
    : config_(std::move(config)), progress_(std::move(progress)) {}

std::string Item::ToString() const {
    return config_->ToString() + ", " + progress_->ToString();
}

} // namespace game::Palvex::Shop
