#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace game {

// The jump ramp. The first two ramps a player ever meets carry a green arrow; touching a ramp
// tips it up under the jump the player makes.
class RampScript : public engine::Component {
public:
    static constexpr const char* INST_COUNT_KEY = "rampInstCount";

    static int rampsInstCount();
    static void SetRampsInstCount(int value);

    engine::Routine PopUp();

    void Awake() override;
    void Start() override;
};

} // namespace game
