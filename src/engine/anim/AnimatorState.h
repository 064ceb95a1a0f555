#pragma once

#include "engine/anim/AnimatorTransition.h"
#include "engine/anim/Motion.h"

#include <string>
#include <vector>

namespace engine {

struct AnimatorState {
    std::string name;
    Motion motion;
    float speed = 1.0f;
    int speedParameter = -1;                     // a float parameter that multiplies `speed`, or -1
    std::vector<AnimatorTransition> transitions; // filled by AnimatorController::AddTransition
};

} // namespace engine
