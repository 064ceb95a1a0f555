/*
 * Builds a page's grid by instantiating a tile for each item and handing it that item and the
 * shared toggle group. The tiles stay in items, which later lookups search, and the layout gets
 * the page's dimensions once they exist.
 */
#include "game/shop/ui/PageVisual.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/shop/ui/DynamicGridLayoutGroupCanvas.h"
#include "game/shop/ui/ItemVisual.h"

namespace game::Palvex::Shop::UI {

void PageVisual::Initialize(PagePointer page, const std::vector<ItemPointer>& pageItems,
                            engine::ToggleGroup* const group) {
    Page = std::move(page);
    gameObject().name = Page->name;
    row = Page->row;
    column = Page->column;
    engine::Transform* const cells =
        dynamicGridLayoutGroupCanvas ? &dynamicGridLayoutGroupCanvas->transform() : &transform();
    for (const ItemPointer& item : pageItems) {
        engine::GameObject* const tile =
            engine::Instantiate(itemPrefab, cells->position(), cells->rotation(), cells);
        ItemVisual* const visual = tile != nullptr ? tile->GetComponent<ItemVisual>() : nullptr;
        // A tile without an ItemVisual is left out of items, so an index in items need not match
        // one in pageItems.
        if (visual == nullptr) {
            continue;
        }
        visual->Initialize(item, group);
        items.emplace_back(visual);
    }
    if (dynamicGridLayoutGroupCanvas) {
        dynamicGridLayoutGroupCanvas->line = row;
        dynamicGridLayoutGroupCanvas->column = column;
    }
}

// Compares addresses, not contents: a copy of a page's item finds nothing and gives null.
ItemVisual* PageVisual::FindTile(const Item& item) const {
    for (const engine::Ref<ItemVisual>& tile : items) {
        if (tile && tile->Item.get() == &item) {
            return tile.Get();
        }
    }
    return nullptr;
}

} // namespace game::Palvex::Shop::UI
