#pragma once

#include "app/CommandLine.h"
#include "app/FrameLoop.h"
#include "app/bot/AttemptReporter.h"
#include "app/bot/AutoplayBot.h"
#include "app/bot/ScratchFolder.h"
#include "app/replay/ReplayPlayer.h"
#include "app/replay/ReplayRecorder.h"
#include "engine/core/World.h"
#include "engine/render/Window.h"

#include <memory>
#include <optional>

namespace game {
struct ContentCatalogue;
}

namespace app {

// Everything one run of the program holds, in the order it is made; it goes in the reverse
// order, so the world and its renderer go before the window and its GL context.
struct RunningGame {
    Options options;
    std::unique_ptr<bot::ScratchFolder> scratch;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<replay::ReplayRecorder> recorder;
    std::unique_ptr<replay::ReplayPlayer> player;
    std::unique_ptr<FrameLoop> loop;
    std::unique_ptr<bot::AutoplayBot> autoplay;
    std::unique_ptr<bot::AttemptReporter> reporter;
};

// Opens the store, the window and the world, ready for its first frame; the exit code when the
// run cannot start.
std::optional<int> StartRun(RunningGame& run, const Options& given,
                            const game::ContentCatalogue& catalogue);
// After the last frame: closes the recording and the store; returns `exitCode`.
int FinishRun(RunningGame& run, int exitCode);

} // namespace app
