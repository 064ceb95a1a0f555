#pragma once

#include "app/CommandLine.h"

namespace game {
struct ContentCatalogue;
}

namespace app {

// Opens the store, builds the world and runs frames until the run is over.
int RunApplication(const Options& options);
// The same on `catalogue` instead of content's own; an incomplete one stops the run before
// anything is opened, with exit code 1.
int RunApplication(const Options& options, const game::ContentCatalogue& catalogue);

} // namespace app
