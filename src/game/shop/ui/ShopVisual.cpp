/*
 * Builds one view per shop category, then shows or hides the screen as the shop's events ask.
 * Awake subscribes, and the build runs once, from whichever comes first: the init event, Start or
 * a show request. OnShow picks the current category, activates its view, gives it to the scroll
 * view and reports it to the shop. Swipes go the other way, from the scroll view to the current
 * category.
 */
#include "game/shop/ui/ShopVisual.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRectSwipe.h"
#include "game/shop/Shop.h"
#include "game/shop/ui/CategoryVisual.h"
#include "game/shop/ui/ShopCategoryButtons.h"
#include "game/shop/ui/ShopPayment.h"
#include "game/shop/ui/ShopPreview.h"

namespace game::Palvex::Shop::UI {

void ShopVisual::Awake() {
    subscriptions_.Add(Shop::isInit, [this](const bool initialised) {
        if (initialised && !isInit) {
            Build();
        }
    });
    subscriptions_.Add(Shop::askToShow,
                       [this](const CategoryPointer& category) { OnShow(category); });
    subscriptions_.Add(Shop::askToHide, [this] { OnHide(); });
    subscriptions_.Add(
        Shop::categoryChanged, [this](const CategoryPointer& category, int /*page*/) {
            // One page or none leaves nothing to swipe to, so the scroll is clamped; two or more
            // make it elastic. A null category, which OnHide reports, leaves the movement as it
            // was.
            if (scrollRect && category != nullptr) {
                scrollRect->movementType = category->pages.size() < 2
                                               ? engine::ScrollRectSwipe::MovementType::Clamped
                                               : engine::ScrollRectSwipe::MovementType::Elastic;
            }
        });
    subscriptions_.Add(Shop::askForInteractivityUpdate, [this](const bool enable) {
        if (canvasGroup) {
            canvasGroup->interactable = enable;
        }
        if (scrollRect) {
            scrollRect->interactable = enable;
        }
    });
    if (!canvasGroup) {
        canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    }
    SetVisible(false);
}

void ShopVisual::Start() {
    // The shop may have been initialised before Awake subscribed, in which case no init event
    // would start the build.
    if (Shop::m_IsInit() && !isInit) {
        Build();
    }
}

void ShopVisual::Build() {
    // Set first, so an init event or a show request that arrives during the build does not start a
    // second one.
    isInit = true;
    if (scrollRect && !isSubscribed) {
        scrollRect->OnPageChanged.Subscribe([this](const int page) { OnPageSwiped(page); });
        isSubscribed = true;
    }
    engine::Transform& container = categoryContainer ? *categoryContainer : transform();
    for (const CategoryPointer& category : Shop::GetCategories()) {
        engine::GameObject* const made = engine::Instantiate(categoryPrefab, container.position(),
                                                             container.rotation(), &container);
        CategoryVisual* const view =
            made != nullptr ? made->GetComponent<CategoryVisual>() : nullptr;
        // A category whose view cannot be made is skipped, so an index into categories need not
        // match the shop's own list.
        if (view == nullptr) {
            continue;
        }
        view->Initialize(category);
        // Views wait inactive until OnShow activates the chosen one.
        made->SetActive(false);
        categories.emplace_back(view);
    }
    if (!shopCamera) {
        shopCamera = gameObject().GetComponentInChildren<engine::Camera>(true);
    }
    // Bars assigned beforehand take precedence; the world is searched only when there are none.
    if (shopCategoryButtons.empty()) {
        for (ShopCategoryButtons* const bar :
             world().FindObjectsOfType<ShopCategoryButtons>(true)) {
            shopCategoryButtons.emplace_back(bar);
        }
    }
    // The bars and the payment panel come after the loop because they are handed the finished list
    // of views.
    for (const engine::Ref<ShopCategoryButtons>& bar : shopCategoryButtons) {
        if (bar) {
            bar->Initialize(categories);
        }
    }
    if (shopPayment) {
        shopPayment->Initialize(categories);
    }
    SetVisible(false);
}

// The alpha set here is also the visibility state that IsVisible reads. Without a canvas group the
// screen counts as hidden and swipes are ignored.
void ShopVisual::SetVisible(const bool visible) {
    if (canvasGroup) {
        canvasGroup->alpha = visible ? 1.0f : 0.0f;
        canvasGroup->interactable = visible;
        canvasGroup->blocksRaycasts = visible;
    }
    if (shopCamera) {
        shopCamera->SetEnabled(visible);
    }
}

bool ShopVisual::IsVisible() const {
    return canvasGroup && canvasGroup->alpha > 0.0f;
}

CategoryVisual* ShopVisual::CurrentCategory() const {
    // The index starts at 0 even with no views, so the range check is what turns an empty list
    // into null.
    if (currentCategoryIndex < 0 || currentCategoryIndex >= static_cast<int>(categories.size())) {
        return nullptr;
    }
    return categories[static_cast<size_t>(currentCategoryIndex)].Get();
}

void ShopVisual::Close() {
    Shop::Hide();
}

void ShopVisual::OnShow(const CategoryPointer& category) {
    if (!isInit) {
        // A show request that comes before the shop is ready is dropped, not kept for later.
        if (!Shop::m_IsInit()) {
            return;
        }
        Build();
    }
    SetVisible(true);
    // A null or unknown category keeps the previous index: after showing index 2, a request with
    // null shows index 2 again.
    if (category != nullptr) {
        for (size_t index = 0; index < categories.size(); ++index) {
            if (categories[index] && categories[index]->Category == category) {
                currentCategoryIndex = static_cast<int>(index);
            }
        }
    }
    CategoryVisual* const current = CurrentCategory();
    if (current == nullptr) {
        return;
    }
    current->gameObject().SetActive(true);
    if (scrollRect) {
        scrollRect->SetContent(current->gameObject().GetComponent<engine::RectTransform>());
    }
    Shop::NotifyCategoryChanged(current->Category, current->CurrentPageIndex);
    if (scrollRect) {
        // The page is chosen after SetContent, so it applies to the new category's content.
        scrollRect->ChangePage(current->CurrentPageIndex, true);
    }
    if (shopPreview) {
        shopPreview->Show(Shop::GetSelectedItem(*current->Category));
    }
}

void ShopVisual::OnHide() {
    if (shopPreview) {
        shopPreview->Hide();
    }
    const CategoryVisual* const current = CurrentCategory();
    // The null category tells listeners that none is shown any more, while the page index still
    // comes from the category being left.
    Shop::NotifyCategoryChanged(nullptr, current != nullptr ? current->CurrentPageIndex : 0);
    SetVisible(false);
}

void ShopVisual::OnPageSwiped(const int page) {
    if (CategoryVisual* const current = CurrentCategory(); current != nullptr && IsVisible()) {
        current->OnPageChanged(page);
    }
}

} // namespace game::Palvex::Shop::UI
