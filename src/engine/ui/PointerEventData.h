#pragma once

#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace engine {

class GameObject;

// The primary pointer (the first finger, or the left mouse button) as the event system sees
// it. Positions are screen pixels, origin bottom left.
struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    // The object whose handler took the press, and the one that takes drags.
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    // False once the press turned into a drag: the release is then no click.
    bool eligibleForClick = false;
};

} // namespace engine
