/*
 * Keeps a row of page dots in step with the shop's events. A category change sets how many dots
 * show, centres them and fills the current one; a page change within the category only swaps
 * sprites. Dots are pooled: the row grows to the largest page count met, and spare dots are
 * switched off instead of destroyed.
 */
#include "game/shop/ui/ShopDots.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "game/shop/Shop.h"

#include <algorithm>

namespace game::Palvex::Shop::UI {

void ShopDots::Awake() {
    subscriptions_.Add(Shop::categoryChanged, [this](const CategoryPointer& category, int page) {
        if (category != nullptr) {
            OnCategoryChanged(static_cast<int>(category->pages.size()), page);
        }
    });
    subscriptions_.Add(
        Shop::pageChanged, [this](const PagePointer& page, const CategoryPointer& category) {
            // With one page or none the row is hidden, so there is nothing to update.
            if (shown_ <= 1 || category == nullptr) {
                return;
            }
            const auto at = std::find(category->pages.begin(), category->pages.end(), page);
            // A page missing from the category gives an index equal to the page count, which fills
            // none of that category's dots.
            UpdateSprites(static_cast<int>(at - category->pages.begin()));
        });
}

int ShopDots::ShownDots() const {
    return gameObject().activeSelf() ? shown_ : 0;
}

void ShopDots::OnCategoryChanged(const int pageCount, const int pageIndex) {
    // Only the shortfall is created: going from 3 pages to 5 adds two dots, and going back to 3
    // adds none.
    while (static_cast<int>(dots.size()) < pageCount) {
        engine::RectTransform& dot =
            engine::CreateUiObject("dot " + std::to_string(dots.size()), transform());
        dot.SetSizeDelta(glm::vec2(DOT_SIZE));
        dot.transform().SetLocalScale(glm::vec3(1.0f));
        auto* const image = dot.gameObject().AddComponent<engine::Image>();
        // Dots are display only and must not catch touches.
        image->raycastTarget = false;
        dots.emplace_back(&dot.gameObject());
        icons.emplace_back(image);
    }
    shown_ = pageCount;
    // Centres the row on x = 0: 3 pages start at -58 * 2 * 0.5 = -58, so the dots sit at -58, 0
    // and 58.
    const float left = -DOT_SPACING * static_cast<float>(pageCount - 1) * 0.5f;
    for (size_t index = 0; index < dots.size(); ++index) {
        if (engine::GameObject* const dot = dots[index].Get()) {
            dot->SetActive(static_cast<int>(index) < pageCount);
            if (auto* const rect = dot->GetComponent<engine::RectTransform>()) {
                rect->SetAnchoredPosition({left + DOT_SPACING * static_cast<float>(index), 0.0f});
            }
        }
    }
    UpdateSprites(pageIndex);
    gameObject().SetActive(pageCount > 1);
}

void ShopDots::UpdateSprites(const int pageIndex) {
    // Runs over the spare dots too; dots and icons share their indexes.
    for (size_t index = 0; index < icons.size(); ++index) {
        if (engine::Image* const icon = icons[index].Get()) {
            icon->sprite = static_cast<int>(index) == pageIndex ? circleSprite : outlineSprite;
        }
    }
}

} // namespace game::Palvex::Shop::UI
