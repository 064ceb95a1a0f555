/*
 * Writes the new page's name into the title text when the page changes; a null page keeps the old
 * name.
 */
#include "game/shop/ui/ShopTitle.h"

#include "engine/ui/Text.h"
#include "game/shop/Shop.h"

namespace game::Palvex::Shop::UI {

void ShopTitle::Awake() {
    subscriptions_.Add(Shop::pageChanged, [this](const PagePointer& page, const CategoryPointer&) {
        if (title && page != nullptr) {
            title->SetText(page->name);
        }
    });
}

} // namespace game::Palvex::Shop::UI
