#pragma once

#include "game/shop/Category.h"
#include "game/shop/ShopLinks.h"

#include <functional>
#include <vector>

namespace game::Palvex::Shop {

// The running shop: the authored categories pruned of empty pages, the items of every page,
// the item in use per category and the item each page unlocks next.
class ShopRuntimeData {
public:
    static constexpr const char* ITEM_PROGRESS_PLAYER_PREF = "ItemProgress_";
    static constexpr const char* ITEM_PRESELECTED_PLAYER_PREF = "PreselectedItem_";

    std::vector<CategoryPointer> categories;
    Links _links;
    std::vector<PreSelectedItem> _preSelectedItems;

    // From authored configs with the stored progress merged in.
    static ShopRuntimeData FromConfigs(const ShopStructure& structure, const ConfigLinks& links);
    // From ready-made items; reads no stored progress.
    static ShopRuntimeData FromItems(const ShopStructure& structure, Links links);

    const std::vector<ItemPointer>* GetItems(int pageId) const;
    PagePointer FindPage(int pageId) const;
    ItemPointer GetPreSelectedItem(int pageId) const;
    // The category's item in use; later pages holding one lose it to the first.
    ItemPointer GetSelectedItem(const Category& category);
    int GetCategoryIndex(const Item& item) const;
    // A fresh pick of the page's next unlock: random or first among the locked, none if all
    // are unlocked.
    ItemPointer PreSelectItem(const Page& page) const;
    // After `item` was unlocked, the page that had it preselected picks its next one.
    void ReplacePreselection(const Item& item);
    void Save() const;

private:
    void RemoveDisabledItems();
    void UpdateUsedItems();
    void UpdatePreselectedItems();
};

} // namespace game::Palvex::Shop
