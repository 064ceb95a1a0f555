#pragma once

#include "app/CommandLine.h"
#include "app/replay/ReplayFile.h"

#include <string>
#include <vector>

namespace game {
struct ABTestRemoteConfig;
}

namespace app::replay {

// The remote flags in force as "Name=value" assignments, which put on the record's defaults
// give the same flags again.
std::vector<std::string> FlagAssignments(const game::ABTestRemoteConfig& flags);

// Puts the replay's seed, flags, settings and screen into `options`; what in them this
// program cannot use, or empty.
std::string ApplyReplayStart(const ReplayStart& start, Options& options);

// Writes the recorded store into the (fresh) open one.
void RestorePrefs(const std::vector<engine::StoredValue>& prefs);

// The device's wall clock reads the start's clock plus the run's unscaled time, so anything
// the game dates comes out the same when the run is played again.
void RunOnRecordedClock(const ReplayStart& start);

} // namespace app::replay
