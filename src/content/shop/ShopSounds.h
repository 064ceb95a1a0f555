#pragma once

#include "game/feedback/SoundInfo.h"

#include <vector>

namespace content::shop {

// Slap sounds of the items that bring their own.
struct ShopSounds {
    std::vector<game::SoundInfo> pan;
    std::vector<game::SoundInfo> fish;
    std::vector<game::SoundInfo> squeak;
};

const ShopSounds& Sounds();

} // namespace content::shop
