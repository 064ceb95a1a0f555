/*
 * Builds a category's page visuals under its own transform, shows or hides itself as the shop
 * changes category, and reports page swipes back to the shop. Initialize must run before
 * OnPageChanged, which reads Category.
 */
#include "game/shop/ui/CategoryVisual.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/ToggleGroup.h"
#include "game/shop/Shop.h"
#include "game/shop/ui/PageVisual.h"

namespace game::Palvex::Shop::UI {

void CategoryVisual::Initialize(CategoryPointer category) {
    Category = std::move(category);
    gameObject().name = Category->name;
    subscriptions_.Add(Shop::categoryChanged, [this](const CategoryPointer& shown, int /*page*/) {
        isActive = shown == Category;
        gameObject().SetActive(isActive);
    });
    // One group spans all pages of the category, so tiles on different pages exclude each other.
    // It must exist before the loop that hands it to each page.
    auto* const group = gameObject().AddComponent<engine::ToggleGroup>();
    // A category whose items are all locked has none in use.
    group->allowSwitchOff = true;
    for (const PagePointer& page : Category->pages) {
        engine::GameObject* const made = engine::Instantiate(pagePrefab, transform().position(),
                                                             transform().rotation(), &transform());
        PageVisual* const visual = made != nullptr ? made->GetComponent<PageVisual>() : nullptr;
        const std::vector<ItemPointer>* const items = Shop::GetItems(page->identifier);
        if (visual == nullptr) {
            continue;
        }
        // A page without linked items is still initialised, with an empty list.
        visual->Initialize(page, items != nullptr ? *items : std::vector<ItemPointer>{}, group);
        PageVisualList.emplace_back(visual);
    }
}

void CategoryVisual::OnPageChanged(const int index) {
    if (index < 0 || index >= static_cast<int>(Category->pages.size())) {
        return;
    }
    // Stored before the notification, so a listener that reads it sees the new page.
    CurrentPageIndex = index;
    Shop::NotifyPageChanged(Category->pages[static_cast<size_t>(index)], Category);
}

} // namespace game::Palvex::Shop::UI
