#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/shop/ui/ShopSubscriptions.h"

#include <vector>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace game::Palvex::Shop::UI {

// One dot per page of the shown category, the current one filled; hidden for a single page.
class ShopDots : public engine::Component {
public:
    static constexpr float DOT_SIZE = 34.0f;
    static constexpr float DOT_SPACING = 58.0f;

    engine::Sprite outlineSprite = engine::Sprite::Ring(5.0f);
    engine::Sprite circleSprite = engine::Sprite::Circle();
    std::vector<engine::Ref<engine::GameObject>> dots;
    std::vector<engine::Ref<engine::Image>> icons;

    void Awake() override;
    // The dots shown now.
    int ShownDots() const;

private:
    void OnCategoryChanged(int pageCount, int pageIndex);
    void UpdateSprites(int pageIndex);

    int shown_ = 0;
    ShopSubscriptions subscriptions_;
};

} // namespace game::Palvex::Shop::UI
