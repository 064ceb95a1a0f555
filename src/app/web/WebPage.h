#pragma once

#include <string>

namespace engine {
class World;
}

namespace app {
class FrameWorkMeter;
}

// The page's window.slapstreet, kept current from the running game (browser build only).
namespace app::web {

// The game runs: the audio waits for the first touch, the store syncs after each commit and
// when the page goes away.
void PageStarted();
// After each drawn frame: its count and work, the quality, and now and then the screens
// showing and the buttons ready.
void PageFrame(const engine::World& world, const FrameWorkMeter& frameWork);
// One level attempt closed: its report line.
void PageAttempt(const std::string& line);
// The run is over (the bot finished it).
void PageStopped(int exitCode);
// Copies the store to IndexedDB; one copy at a time, the last change never left behind.
void SyncStore();

} // namespace app::web
