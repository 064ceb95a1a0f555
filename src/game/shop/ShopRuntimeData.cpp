/*
 * Builds the shop's live state from authored configs and stored text, answers lookups on it, and
 * writes it back. FromConfigs pairs each item it creates with a shared progress record and hands
 * the links to FromItems, which prunes disabled items, settles the item in use per category, then
 * settles each page's next unlock. That order matters, because the later steps search only what
 * pruning has left. Lookups join a page to its items by page id through _links, and Save reads the
 * same links and picks.
 */
#include "game/shop/ShopRuntimeData.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "game/shop/ShopProgressText.h"

#include <algorithm>

namespace game::Palvex::Shop {

namespace {

// Compares pointers, not ids or amounts, so it asks whether an item already owns this very record.
// The page still being filled is not in `links` yet, which is why FromConfigs searches that page
// separately.
bool UsesProgress(const Links& links, const ItemProgressPointer& progress) {
    for (const PageLink<ItemPointer>& link : links) {
        for (const ItemPointer& item : link.items) {
            if (item->progress() == progress) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

ShopRuntimeData ShopRuntimeData::FromConfigs(const ShopStructure& structure,
                                             const ConfigLinks& links) {
    // Records are held by shared pointer so that an item and this lookup list refer to the same
    // object, and finding a record twice gives the same pointer.
    std::vector<ItemProgressPointer> stored;
    for (const ItemProgress& record :
         ParseItemProgress(engine::PlayerPrefs::GetString(ITEM_PROGRESS_PLAYER_PREF))) {
        stored.push_back(std::make_shared<ItemProgress>(record));
    }
    Links items;
    for (const PageLink<ItemConfigPointer>& link : links) {
        PageLink<ItemPointer> page{link.pageId, {}};
        for (const ItemConfigPointer& config : link.items) {
            // With two stored records for one id, the first is taken.
            auto found = std::find_if(stored.begin(), stored.end(),
                                      [&config](const ItemProgressPointer& progress) {
                                          return progress->configId == config->id;
                                      });
            ItemProgressPointer progress;
            if (found == stored.end()) {
                // An item with no stored record starts at its config's base value and not in use.
                // Adding the record to `stored` lets a later config with the same id find this
                // pointer and be recognised as a repeat.
                progress = std::make_shared<ItemProgress>(
                    ItemProgress{config->id, config->baseValue, false});
                stored.push_back(progress);
            } else {
                progress = *found;
            }
            // One item per progress record: a config on two pages, or two configs sharing an
            // id, show once, on the first page.
            if (UsesProgress(items, progress) || std::any_of(page.items.begin(), page.items.end(),
                                                             [&progress](const ItemPointer& item) {
                                                                 return item->progress() ==
                                                                        progress;
                                                             })) {
                continue;
            }
            page.items.push_back(std::make_shared<Item>(config, progress));
        }
        // A page is added even when all its configs were skipped; RemoveDisabledItems drops it
        // later.
        items.push_back(std::move(page));
    }
    return FromItems(structure, std::move(items));
}

ShopRuntimeData ShopRuntimeData::FromItems(const ShopStructure& structure, Links links) {
    ShopRuntimeData data;
    data._links = std::move(links);
    // Pruning erases pages from the category's own list, so it works on the result of Copy and not
    // on the pointers held by `structure`.
    for (const CategoryPointer& category : structure.categories) {
        data.categories.push_back(category->Copy());
    }
    data.RemoveDisabledItems();
    data.UpdateUsedItems();
    data.UpdatePreselectedItems();
    return data;
}

// Works from the inside out: disabled items go first, then links left empty, then pages that no
// longer have a link. Reversing the steps would keep pages whose last item had just been removed.
void ShopRuntimeData::RemoveDisabledItems() {
    for (PageLink<ItemPointer>& link : _links) {
        std::erase_if(link.items, [](const ItemPointer& item) { return !item->Enable(); });
    }
    std::erase_if(_links, [](const PageLink<ItemPointer>& link) { return link.items.empty(); });
    for (const CategoryPointer& category : categories) {
        // A page that never had a link is erased here too, not only one emptied above.
        std::erase_if(category->pages, [this](const PagePointer& page) {
            return FindLink(_links, page->identifier) == nullptr;
        });
    }
}

ItemPointer ShopRuntimeData::GetSelectedItem(const Category& category) {
    // The first item in use wins; any other marked in use in the category, on a later page
    // or on the same one, is cleared, so one item is worn per category.
    ItemPointer selected;
    for (const PagePointer& page : category.pages) {
        const PageLink<ItemPointer>* const link = FindLink(_links, page->identifier);
        if (link == nullptr) {
            continue;
        }
        for (const ItemPointer& item : link->items) {
            if (!item->IsUsed()) {
                continue;
            }
            if (selected == nullptr) {
                // Later matches are compared with this pointer, so the same item met again on
                // another page is not cleared.
                selected = item;
            } else if (item != selected) {
                item->SetIsUsed(false);
            }
        }
    }
    return selected;
}

// Gives each category without an item in use its first maxed-out item, in page order. A category
// with everything locked stays without one.
void ShopRuntimeData::UpdateUsedItems() {
    for (const CategoryPointer& category : categories) {
        // This call also clears surplus used marks, so it has an effect even when the category is
        // then skipped.
        if (GetSelectedItem(*category) != nullptr) {
            continue;
        }
        for (const PagePointer& page : category->pages) {
            const PageLink<ItemPointer>* const link = FindLink(_links, page->identifier);
            if (link == nullptr) {
                continue;
            }
            const auto unlocked =
                std::find_if(link->items.begin(), link->items.end(),
                             [](const ItemPointer& item) { return item->IsMaxedOut(); });
            if (unlocked != link->items.end()) {
                (*unlocked)->SetIsUsed(true);
                // Leaves the page loop, so later pages of the category do not mark a second item.
                break;
            }
        }
    }
}

PagePointer ShopRuntimeData::FindPage(const int pageId) const {
    for (const CategoryPointer& category : categories) {
        for (const PagePointer& page : category->pages) {
            if (page->identifier == pageId) {
                return page;
            }
        }
    }
    return nullptr;
}

// Returns null both for a page without a link and for one with nothing left to unlock. The pick is
// only returned; callers store it.
ItemPointer ShopRuntimeData::PreSelectItem(const Page& page) const {
    const PageLink<ItemPointer>* const link = FindLink(_links, page.identifier);
    if (link == nullptr) {
        return nullptr;
    }
    std::vector<ItemPointer> locked;
    std::copy_if(link->items.begin(), link->items.end(), std::back_inserter(locked),
                 [](const ItemPointer& item) { return !item->IsMaxedOut(); });
    if (locked.empty()) {
        return nullptr;
    }
    if (!page.unlockRandomly) {
        return locked.front();
    }
    // The empty case has returned above, so there is at least one entry to choose from.
    return locked[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
}

void ShopRuntimeData::UpdatePreselectedItems() {
    const std::vector<PreSelectedItemData> stored =
        ParsePreselectedItems(engine::PlayerPrefs::GetString(ITEM_PRESELECTED_PLAYER_PREF));
    // Stored picks count only when there is one record per linked page. With 4 links and 3
    // records, all the records are ignored and the loop at the end picks afresh for every page.
    if (stored.size() == _links.size()) {
        for (const PreSelectedItemData& pair : stored) {
            const PagePointer page = FindPage(pair.pageId);
            if (page == nullptr) {
                continue;
            }
            const std::vector<ItemPointer>* const items = GetItems(pair.pageId);
            // Stays null when the stored id is not on the page, which leads to a fresh pick below.
            ItemPointer item;
            if (items != nullptr) {
                const auto found = std::find_if(items->begin(), items->end(),
                                                [&pair](const ItemPointer& candidate) {
                                                    return candidate->Id() == pair.itemId;
                                                });
                item = found != items->end() ? *found : nullptr;
            }
            // A record written before its item was unlocked (a save cut between the two keys)
            // must not sell that item again.
            const bool stillLocked = item != nullptr && !item->IsMaxedOut();
            _preSelectedItems.push_back({page, stillLocked ? item : PreSelectItem(*page)});
        }
    }
    // One restored entry is enough to stop here. The fallback runs when the counts differed or no
    // record named a known page.
    if (!_preSelectedItems.empty()) {
        return;
    }
    for (const PageLink<ItemPointer>& link : _links) {
        // A link whose page is in no category gets no entry. A page with nothing locked does get
        // one, holding a null item.
        if (const PagePointer page = FindPage(link.pageId)) {
            _preSelectedItems.push_back({page, PreSelectItem(*page)});
        }
    }
}

// The pointer leads into _links, so it must not be kept across a change to that list.
const std::vector<ItemPointer>* ShopRuntimeData::GetItems(const int pageId) const {
    const PageLink<ItemPointer>* const link = FindLink(_links, pageId);
    return link != nullptr ? &link->items : nullptr;
}

// Null can mean an unknown page or a page whose items are all unlocked.
ItemPointer ShopRuntimeData::GetPreSelectedItem(const int pageId) const {
    for (const PreSelectedItem& entry : _preSelectedItems) {
        if (entry.page != nullptr && entry.page->identifier == pageId) {
            return entry.item;
        }
    }
    return nullptr;
}

// Finds the item by address, then the category by the page id of its link. A link whose page is in
// no category does not end the search; -1 means no link led to a category.
int ShopRuntimeData::GetCategoryIndex(const Item& item) const {
    for (const PageLink<ItemPointer>& link : _links) {
        const bool holds =
            std::any_of(link.items.begin(), link.items.end(),
                        [&item](const ItemPointer& candidate) { return candidate.get() == &item; });
        if (!holds) {
            continue;
        }
        for (size_t index = 0; index < categories.size(); ++index) {
            for (const PagePointer& page : categories[index]->pages) {
                if (page->identifier == link.pageId) {
                    return static_cast<int>(index);
                }
            }
        }
    }
    return -1;
}

// The item must already be maxed out when this is called, or PreSelectItem may choose it again.
void ShopRuntimeData::ReplacePreselection(const Item& item) {
    for (PreSelectedItem& entry : _preSelectedItems) {
        if (entry.item.get() == &item && entry.page != nullptr) {
            entry.item = PreSelectItem(*entry.page);
        }
    }
}

void ShopRuntimeData::Save() const {
    std::vector<ItemProgress> progress;
    for (const PageLink<ItemPointer>& link : _links) {
        for (const ItemPointer& item : link.items) {
            progress.push_back(*item->progress());
        }
    }
    std::vector<PreSelectedItemData> preselected;
    for (const PreSelectedItem& entry : _preSelectedItems) {
        // Pages with no pick write no record, so the stored list can be shorter than the list of
        // links.
        if (entry.page != nullptr && entry.item != nullptr) {
            preselected.push_back({entry.page->identifier, entry.item->Id()});
        }
    }
    // Progress is written before the picks. A save cut between them leaves an old pick naming an
    // unlocked item, which loading detects and replaces.
    engine::PlayerPrefs::SetString(ITEM_PROGRESS_PLAYER_PREF, FormatItemProgress(progress));
    engine::PlayerPrefs::SetString(ITEM_PRESELECTED_PLAYER_PREF,
                                   FormatPreselectedItems(preselected));
}

} // namespace game::Palvex::Shop
