/*
 * Fills a tab from its category, opens that category on a click, and follows the shop's change
 * event.
 */
#include "game/shop/ui/CategoryButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shop/Shop.h"

namespace game::Palvex::Shop::UI {

void CategoryButton::Initialize(CategoryPointer shown) {
    category = std::move(shown);
    if (title) {
        title->SetText(category->name);
    }
    if (icon) {
        icon->sprite = category->icon;
    }
    if (button) {
        button->onClick.Subscribe([this] { Shop::Show(category); });
    }
    // The tab for the category now shown cannot be pressed; any other announced category makes it
    // pressable again.
    subscriptions_.Add(Shop::categoryChanged, [this](const CategoryPointer& current, int /*page*/) {
        if (button) {
            button->interactable = current != category;
        }
    });
}

} // namespace game::Palvex::Shop::UI
