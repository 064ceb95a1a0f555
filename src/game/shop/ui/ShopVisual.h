#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shop/Category.h"
#include "game/shop/ui/ShopSubscriptions.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
class CanvasGroup;
class ScrollRectSwipe;
class Transform;
} // namespace engine

namespace game::Palvex::Shop::UI {

class CategoryVisual;
class ShopCategoryButtons;
class ShopPayment;
class ShopPreview;

// The shop screen: built from the shop's categories once the shop is initialised, shown and
// hidden on the shop's requests, with the current category's pages in the paged scroll view.
class ShopVisual : public engine::Component {
public:
    engine::Ref<engine::ScrollRectSwipe> scrollRect;
    engine::Ref<ShopPayment> shopPayment;
    engine::Ref<ShopPreview> shopPreview;
    std::string categoryPrefab;
    engine::Ref<engine::Transform> categoryContainer;
    bool isInit = false;
    engine::Ref<engine::Camera> shopCamera;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::vector<engine::Ref<ShopCategoryButtons>> shopCategoryButtons;
    std::vector<engine::Ref<CategoryVisual>> categories;
    int currentCategoryIndex = 0;
    bool isSubscribed = false;

    void Awake() override;
    void Start() override;

    // The close control: asks the shop to hide.
    void Close();
    bool IsVisible() const;
    CategoryVisual* CurrentCategory() const;

private:
    void Build();
    void OnShow(const CategoryPointer& category);
    void OnHide();
    void SetVisible(bool visible);
    void OnPageSwiped(int page);

    ShopSubscriptions subscriptions_;
};

} // namespace game::Palvex::Shop::UI
