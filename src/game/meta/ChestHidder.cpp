/*
 * Fills in a prize's picture and amount, then pops the prize up from nothing to full size over
 * openSeconds.
 */
#include "game/meta/ChestHidder.h"

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/RewardInfo.h"

#include <string>

namespace game::Palvex::Meta::RVModules::UI {

void ChestHidder::Show(const RewardInfo& reward) {
    if (engine::Image* picture = image.Get()) {
        picture->sprite = reward.Sprite;
        picture->color = glm::vec4(1.0f);
    }
    if (engine::Text* label = text.Get()) {
        label->SetText(std::to_string(reward.Amount));
    }
    // Set to zero first, so a repeated Show grows from nothing again instead of starting at full
    // size.
    transform().SetLocalScale(glm::vec3(0.0f));
    engine::Tween::Scale(transform(), 1.0f, openSeconds)->SetEase(engine::Ease::OutBack);
}

} // namespace game::Palvex::Meta::RVModules::UI
