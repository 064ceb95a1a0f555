#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace game {

// A car that waits until the player comes near, then drives along the street to its end (or
// back to the start) and parks there. What it does on contact is its template's volumes.
class VehicleScript : public engine::Component {
public:
    // +1 drives along +z (it started behind the player), -1 along -z.
    float sign = -1.0f;
    // Units per frame, not scaled by the frame time.
    float speed = 0.0f;
    float finishZ = 0.0f;

    // Once, right after the vehicle is made from its template.
    void Set();

private:
    engine::Routine Drive();
};

} // namespace game
