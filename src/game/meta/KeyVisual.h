#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

#include <glm/glm.hpp>

namespace engine {
class Image;
}

namespace game::Palvex::Meta::RVModules::UI {

// One key of the room's row: lit while it can still open a chest, greyed once spent.
class KeyVisual : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    engine::Sprite keyEnable;
    engine::Sprite keyDisable;
    glm::vec4 disableColor{0.3f, 0.3f, 0.4f, 0.8f};
    engine::Ref<engine::Image> fadeLight;
    bool isKeyEnable = false;

    void Enable();
    void Disable();
};

} // namespace game::Palvex::Meta::RVModules::UI
