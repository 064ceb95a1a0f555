#pragma once

#include "app/bot/AttemptTracker.h"
#include "app/bot/LevelReport.h"
#include "app/bot/StreetScan.h"

#include <memory>

namespace engine {
class World;
}

namespace app::bot {

// The report of a run the bot does not play (a person's, or a replay's): the same line per
// level attempt, from watching the game frame by frame.
class AttemptReporter {
public:
    AttemptReporter(unsigned seed, std::unique_ptr<LevelReport> report);

    // Before every frame, as the bot watches.
    void BeforeFrame(engine::World& world);
    // After the last frame: the attempt it closed, if any.
    void Finish(engine::World& world);

private:
    StreetScan street_;
    AttemptTracker tracker_;
    std::unique_ptr<LevelReport> report_;
};

} // namespace app::bot
