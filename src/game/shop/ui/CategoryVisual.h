#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shop/Category.h"
#include "game/shop/ui/ShopSubscriptions.h"

#include <string>
#include <vector>

namespace game::Palvex::Shop::UI {

class PageVisual;

// One category's pages side by side: the content the paged scroll view swipes.
class CategoryVisual : public engine::Component {
public:
    std::string pagePrefab;
    std::vector<engine::Ref<PageVisual>> PageVisualList;
    CategoryPointer Category;
    int CurrentPageIndex = 0;
    bool isActive = false;

    void Initialize(CategoryPointer category);
    // Records the page the scroll view shows and tells the shop.
    void OnPageChanged(int index);

private:
    ShopSubscriptions subscriptions_;
};

} // namespace game::Palvex::Shop::UI
