#pragma once

#include "app/CommandLine.h"

#include <memory>

namespace engine {
class Window;
}

namespace app {

// Whether this run draws: always with a window, and headless only for a screenshot.
bool RunDraws(const Options& options);

// The window (or, headless with a screenshot, a GL context on the offscreen driver). Null after
// telling the user why it could not be made.
std::unique_ptr<engine::Window> OpenWindow(const Options& options);

} // namespace app
