#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shop/Page.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game::Palvex::Shop::UI {

// The reward button: a free item or an amount of coins behind a rewarded video.
class ButtonReward : public engine::Component {
public:
    engine::Ref<engine::Text> cost;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> button;
    PagePointer currentPage;
    double currentReward = 0.0;

    void Awake() override;
    void Show(PagePointer page, double reward, bool available);
    void Claim() const;
};

} // namespace game::Palvex::Shop::UI
