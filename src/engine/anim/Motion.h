#pragma once

#include <vector>

namespace engine {

// One clip slot of a 1D blend, chosen by where a float parameter stands among thresholds.
struct BlendChild {
    float threshold = 0.0f;
    int slot = -1;
};

// What a state plays: nothing (the layer rests and lets the layers below show through), the
// clip in one of the controller's slots, or a blend of slots along a float parameter.
struct Motion {
    enum class Kind { None, Clip, Blend1D };

    Kind kind = Kind::None;
    int slot = -1;
    int parameter = -1;
    std::vector<BlendChild> children; // by rising threshold
};

} // namespace engine
