#pragma once

#include <glm/glm.hpp>

namespace engine {

// Where content sits in its rectangle: a corner, an edge's middle or the centre.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The anchor as fractions of the rectangle from its lower-left corner: x 0, 0.5 or 1 from the
// left, y 0, 0.5 or 1 from the bottom.
inline glm::vec2 AnchorFraction(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

} // namespace engine
