#pragma once

#include "engine/input/Key.h"

#include <cstdint>

namespace engine {

// The engine key of an SDL keycode; Key::None for keys the engine does not name.
Key KeyFromSdl(std::int32_t sdlKeycode);

} // namespace engine
