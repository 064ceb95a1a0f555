#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shop/Category.h"
#include "game/shop/ui/ShopSubscriptions.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game::Palvex::Shop::UI {

// A tab: shows its category's name and icon, opens it, and rests while it is shown.
class CategoryButton : public engine::Component {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> button;
    CategoryPointer category;

    void Initialize(CategoryPointer shown);

private:
    ShopSubscriptions subscriptions_;
};

} // namespace game::Palvex::Shop::UI
