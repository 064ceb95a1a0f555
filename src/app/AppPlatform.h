#pragma once

#include "app/CommandLine.h"

#include <memory>

namespace app {

struct RunningGame;

namespace bot {
class LevelReport;
}

// What the platform adds to a run. On the desktop nothing; in the browser the page hears the
// run (web/AppPlatformWeb.cpp).

// Given the report the command line asked for (possibly none); false when the run cannot go on.
bool PlatformReport(const Options& options, std::unique_ptr<bot::LevelReport>& report);
// Runs the started game's frames to the end and returns the exit code. In the browser the
// page's animation frames drive it and this does not return.
int PlatformRunFrames(std::unique_ptr<RunningGame> run);

} // namespace app
