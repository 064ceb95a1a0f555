#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {
struct RewardInfo;
}

namespace game::Palvex::Meta::RVModules::UI {

// The prize that rises out of an opened chest: its picture, and its amount when it has one.
class ChestHidder : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> image;
    float openSeconds = 0.4f;

    void Show(const RewardInfo& reward);
};

} // namespace game::Palvex::Meta::RVModules::UI
