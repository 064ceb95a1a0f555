#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace game {

// A cop's bullet: flies straight along its facing until something it hits deactivates it or
// its life runs out.
class BulletScript : public engine::Component {
public:
    static constexpr float LIFE = 3.0f;

    // Units per frame at 60 frames per second.
    float bulletSpeed = 1.0f;

    // The flight; the cop starts it right after making the bullet.
    engine::Routine Shoot();
};

} // namespace game
