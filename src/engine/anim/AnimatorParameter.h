#pragma once

#include <string>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// A value the game sets on an animator and transitions test. Bools and triggers hold 0 or 1;
// a trigger stays set until a transition that tests it fires, or it is reset.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.0f;
};

} // namespace engine
