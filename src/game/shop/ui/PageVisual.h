#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shop/Page.h"
#include "game/shop/ShopLinks.h"

#include <string>
#include <vector>

namespace engine {
class RectTransform;
class ToggleGroup;
} // namespace engine

namespace game::Palvex::Shop::UI {

class DynamicGridLayoutGroupCanvas;
class ItemVisual;

// One page of a category: its items as tiles in a row × column grid.
class PageVisual : public engine::Component {
public:
    std::string itemPrefab;
    engine::Ref<DynamicGridLayoutGroupCanvas> dynamicGridLayoutGroupCanvas;
    PagePointer Page;
    std::vector<engine::Ref<ItemVisual>> items;
    int row = 3;
    int column = 3;
    bool isActive = false;

    // Tiles join `group`, the category's, so one item is in use across all its pages.
    void Initialize(PagePointer page, const std::vector<ItemPointer>& pageItems,
                    engine::ToggleGroup* group);
    ItemVisual* FindTile(const Item& item) const;
};

} // namespace game::Palvex::Shop::UI
