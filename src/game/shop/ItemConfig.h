#pragma once

#include "engine/ui/Sprite.h"
#include "game/shop/IDuplicable.h"
#include "game/shop/ShopEnums.h"

#include <memory>
#include <string>
#include <vector>

namespace game::Palvex::Shop {

class ItemsComposition;

// An authored item.
class ItemConfig : public IDuplicable<ItemConfig> {
public:
    std::string name;
    // The key of the item's stored progress.
    int id = 0;
    std::vector<Label> tags;
    engine::Sprite icon;
    std::shared_ptr<const ItemsComposition> composition;
    double baseValue = 0.0;
    double maxValue = 1.0;
    // Disabled items leave the shop at start-up.
    bool enable = true;

    std::shared_ptr<ItemConfig> Copy() const override;
    bool HasTag(Label tag) const;
    std::string ToString() const;
};

using ItemConfigPointer = std::shared_ptr<ItemConfig>;

// An authored item catalogue.
template <typename T> struct Items {
    int id = 0;
    std::vector<std::shared_ptr<T>> items;
};

} // namespace game::Palvex::Shop
