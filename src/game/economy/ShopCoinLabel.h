#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// The coin balance inside the shop, which covers the main canvas and its coin bar.
class ShopCoinLabel : public engine::Component {
public:
    engine::Ref<engine::Text> label;

    void Update() override;

private:
    int shown_ = -1;
};

} // namespace game
