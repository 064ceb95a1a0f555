#pragma once

#include "game/shop/Category.h"
#include "game/shop/ItemConfig.h"

#include <memory>

namespace content::shop {

// The shop's authored data, made once for the whole process.
struct ShopCatalogue {
    std::shared_ptr<const game::Palvex::Shop::ShopStructureScriptable> structure;
    std::shared_ptr<const game::Palvex::Shop::Items<game::Palvex::Shop::ItemConfig>> items;
};

const ShopCatalogue& Catalogue();

} // namespace content::shop
