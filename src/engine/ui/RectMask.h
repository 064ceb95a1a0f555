#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips everything below its object to its rectangle (as seen on screen, so it expects an
// unrotated rectangle), for drawing and for the pointer alike.
class RectMask : public Component {};

} // namespace engine
