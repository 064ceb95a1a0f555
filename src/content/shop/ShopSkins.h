#pragma once

#include "engine/ui/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
}

namespace content::shop {

// A body paint the shop sells: the shirt's material and its swatch for the tile.
struct SkinPaint {
    std::string name;
    std::shared_ptr<engine::Material> material;
    engine::Sprite swatch;
};

// In shop order; the first is the runner's own colour, owned from the start.
const std::vector<SkinPaint>& SkinPaints();

} // namespace content::shop
