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

// The best prize of the visit, shown above the chests.
class BestRewardArea : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> amount;

    void Show(const RewardInfo& reward);
};

} // namespace game::Palvex::Meta::RVModules::UI
