/*
 * Switches one key image between its lit and greyed look, changing sprite and tint together and
 * toggling the glow object to match; a missing image or glow is skipped while the flag still
 * changes.
 */
#include "game/meta/KeyVisual.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game::Palvex::Meta::RVModules::UI {

void KeyVisual::Enable() {
    isKeyEnable = true;
    if (engine::Image* picture = image.Get()) {
        picture->sprite = keyEnable;
        picture->color = glm::vec4(1.0f);
    }
    if (fadeLight) {
        fadeLight->gameObject().SetActive(true);
    }
}

void KeyVisual::Disable() {
    isKeyEnable = false;
    if (engine::Image* picture = image.Get()) {
        picture->sprite = keyDisable;
        picture->color = disableColor;
    }
    if (fadeLight) {
        fadeLight->gameObject().SetActive(false);
    }
}

} // namespace game::Palvex::Meta::RVModules::UI
