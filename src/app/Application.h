#pragma once

#include "app/CommandLine.h"

namespace app {

// Opens the store, builds the world and runs frames until the run is over.
int RunApplication(const Options& options);

} // namespace app
