#pragma once

#include "engine/anim/AnimatorState.h"
#include "engine/anim/BoneMask.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One state machine of a controller. Layers are applied in order, each overriding the bones
// in its mask by its weight; the first layer always counts fully.
struct AnimatorLayer {
    std::string name;
    BoneMask mask = BoneMask::All();
    float weight = 1.0f;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;

    int FindState(std::string_view stateName) const {
        for (size_t i = 0; i < states.size(); ++i) {
            if (states[i].name == stateName) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

} // namespace engine
