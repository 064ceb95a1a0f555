#pragma once

#include "app/bot/AttemptTracker.h"
#include "app/bot/LevelReport.h"
#include "app/bot/ScreenDriver.h"
#include "app/bot/StreetScan.h"

#include <memory>
#include <optional>

namespace engine {
class ScriptedInput;
class World;
} // namespace engine

namespace app::bot {

struct BotSettings {
    unsigned seed = 0;
    OfferPolicy policy = OfferPolicy::Accept;
    // Stop after this many level attempts; none runs until stopped.
    std::optional<int> levels;
    // An attempt this long (or this long without one starting) means the bot is stuck.
    int stuckFrames = 60 * 60 * 4;
};

// Holds the finger for the player through the world's scripted input, and only through it: it
// reads the game to decide, steers the run by dragging, answers every screen, and writes one
// report line per level attempt.
class AutoplayBot {
public:
    // Takes over the world's input; `report` may be null for no file.
    AutoplayBot(engine::World& world, BotSettings settings, std::unique_ptr<LevelReport> report);

    // Before every frame: reads what the last frame left and queues the finger's next action.
    void BeforeFrame();

    // The attempts asked for are done, or the bot gave up.
    bool finished() const { return finished_; }
    int exitCode() const { return exitCode_; }
    int attempts() const { return attempts_; }

private:
    void Record(const LevelRecord& record);
    void Act();
    bool SteeringWanted() const;
    void Steer();
    void ReleaseFinger();
    void Stop(int exitCode);

    engine::World& world_;
    BotSettings settings_;
    std::unique_ptr<LevelReport> report_;
    std::shared_ptr<engine::ScriptedInput> finger_;
    StreetScan street_;
    ScreenDriver screens_;
    AttemptTracker tracker_;

    bool fingerDown_ = false;
    bool steering_ = false;
    bool tapToRelease_ = false;
    int settleFrames_ = 0;
    int framesWithoutProgress_ = 0;
    int attempts_ = 0;
    bool finished_ = false;
    int exitCode_ = 0;
};

} // namespace app::bot
