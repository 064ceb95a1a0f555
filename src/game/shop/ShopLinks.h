#pragma once

#include "game/shop/Category.h"
#include "game/shop/Item.h"

#include <vector>

namespace game::Palvex::Shop {

// The items of one page, by the page's identifier, in the order they are shown.
template <typename T> struct PageLink {
    int pageId = 0;
    std::vector<T> items;
};

// Page id to the page's configs or items, in the order given: a page without an entry shows
// nothing.
using ConfigLinks = std::vector<PageLink<ItemConfigPointer>>;
using Links = std::vector<PageLink<ItemPointer>>;

// The item a page unlocks next (none once all are unlocked), and its stored form.
struct PreSelectedItem {
    PagePointer page;
    ItemPointer item;
};

struct PreSelectedItemData {
    int pageId = 0;
    int itemId = 0;
    bool operator==(const PreSelectedItemData&) const = default;
};

template <typename T> const PageLink<T>* FindLink(const std::vector<PageLink<T>>& links, int id) {
    for (const PageLink<T>& link : links) {
        if (link.pageId == id) {
            return &link;
        }
    }
    return nullptr;
}

} // namespace game::Palvex::Shop
