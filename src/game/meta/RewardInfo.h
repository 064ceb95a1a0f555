#pragma once

#include "engine/ui/Sprite.h"

namespace game {

// One prize of the chest room: a number of coins and the picture shown for it.
struct RewardInfo {
    engine::Sprite Sprite;
    int Amount = 0;
};

} // namespace game
