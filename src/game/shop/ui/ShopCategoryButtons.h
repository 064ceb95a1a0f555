#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shop/Category.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace game::Palvex::Shop::UI {

class CategoryButton;
class CategoryVisual;

// A tab bar: one tab per category the game offers.
class ShopCategoryButtons : public engine::Component {
public:
    std::string categoryButtonPrefab;
    engine::Ref<engine::Transform> parentTransform;
    std::vector<engine::Ref<CategoryButton>> categoryButtons;
    engine::Ref<engine::RectTransform> m_AutoSizerRectTrans;
    // Whether a category gets a tab; every category when empty.
    std::function<bool(const Category&)> offersCategory;

    void Initialize(const std::vector<engine::Ref<CategoryVisual>>& categories);
};

} // namespace game::Palvex::Shop::UI
