#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shop/ui/ShopSubscriptions.h"

namespace engine {
class Text;
} // namespace engine

namespace game::Palvex::Shop::UI {

// The page's name over the grid.
class ShopTitle : public engine::Component {
public:
    engine::Ref<engine::Text> title;

    void Awake() override;

private:
    ShopSubscriptions subscriptions_;
};

} // namespace game::Palvex::Shop::UI
