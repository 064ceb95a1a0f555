/*
 * Copies a reward's sprite and amount into whichever of the two widgets is set, resetting the
 * picture's tint to opaque white so the sprite keeps its own colours.
 */
#include "game/meta/BestRewardArea.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/RewardInfo.h"

#include <string>

namespace game::Palvex::Meta::RVModules::UI {

void BestRewardArea::Show(const RewardInfo& reward) {
    if (engine::Image* picture = image.Get()) {
        picture->sprite = reward.Sprite;
        picture->color = glm::vec4(1.0f);
    }
    if (engine::Text* label = amount.Get()) {
        label->SetText(std::to_string(reward.Amount));
    }
}

} // namespace game::Palvex::Meta::RVModules::UI
