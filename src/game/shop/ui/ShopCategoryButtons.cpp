/*
 * Makes the tab bar by instantiating a tab for each category view that passes the filter, in the
 * order of the views, and keeps the tabs in categoryButtons.
 */
#include "game/shop/ui/ShopCategoryButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/shop/ui/CategoryButton.h"
#include "game/shop/ui/CategoryVisual.h"

namespace game::Palvex::Shop::UI {

void ShopCategoryButtons::Initialize(const std::vector<engine::Ref<CategoryVisual>>& categories) {
    engine::Transform& parent = parentTransform ? *parentTransform : transform();
    for (const engine::Ref<CategoryVisual>& view : categories) {
        // The null checks come first because the filter takes the category by reference; an unset
        // filter lets every category through.
        if (!view || view->Category == nullptr ||
            (offersCategory && !offersCategory(*view->Category))) {
            continue;
        }
        engine::GameObject* const made = engine::Instantiate(
            categoryButtonPrefab, parent.position(), parent.rotation(), &parent);
        CategoryButton* const tab =
            made != nullptr ? made->GetComponent<CategoryButton>() : nullptr;
        if (tab != nullptr) {
            tab->Initialize(view->Category);
            categoryButtons.emplace_back(tab);
        }
    }
}

} // namespace game::Palvex::Shop::UI
