#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

// The full-screen advert as built: it draws over every other canvas and survives scene loads;
// destroy `root` to take it away.
struct AdvertOverlayParts {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> countdown;
};

} // namespace game
