#pragma once

#include <optional>
#include <vector>

namespace engine {

enum class ConditionMode {
    If,       // bool or trigger set
    IfNot,    // bool clear
    Greater,  // number above the threshold
    Less,     // number below the threshold
    Equals,   // number equal to the threshold
    NotEqual, // number not equal to the threshold
};

struct AnimatorCondition {
    int parameter = -1; // -1 never holds: a condition on a missing parameter keeps it shut
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

// The source state of a transition that may leave whatever state the layer is in.
inline constexpr int ANY_STATE = -1;

// A move from one state of a layer to another, blended over `duration` seconds. It fires
// when every condition holds and, with an exit time, once the source state's normalized time
// has passed it. No other transition starts on the layer while one is blending.
struct AnimatorTransition {
    int from = ANY_STATE;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
    float duration = 0.1f;
    float offset = 0.0f;              // normalized time at which the destination starts
    bool canTransitionToSelf = false; // only for transitions from ANY_STATE
};

} // namespace engine
