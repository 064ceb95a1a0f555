/*
 * Carries a run's starting conditions between the live program and a replay: flags go out as text,
 * and a recorded start comes back as options, stored preferences and a clock. ApplyReplayStart
 * makes its refusals before it writes the first option, so a refused start leaves the options as
 * they were. RestorePrefs and RunOnRecordedClock act on the process-wide store and device clock
 * instead.
 */
#include "app/replay/ReplayStartSettings.h"

#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/ABTestRemoteConfig.h"
#include "game/sdk/KelvariSettings.h"

#include <chrono>
#include <nlohmann/json.hpp>

namespace app::replay {

std::vector<std::string> FlagAssignments(const game::ABTestRemoteConfig& flags) {
    std::vector<std::string> assignments;
    const nlohmann::json document = flags.ToJson();
    for (const auto& [name, value] : document.items()) {
        // A true flag X becomes "X=true" and a text one "X=text"; an entry of another JSON type
        // yields no assignment.
        if (value.is_boolean()) {
            assignments.push_back(name + "=" + (value.get<bool>() ? "true" : "false"));
        } else if (value.is_string()) {
            assignments.push_back(name + "=" + value.get<std::string>());
        }
    }
    return assignments;
}

std::string ApplyReplayStart(const ReplayStart& start, Options& options) {
    for (const std::string& flag : start.flags) {
        if (const std::string problem = game::ABTestRemoteConfig::ProblemWithFlag(flag);
            !problem.empty()) {
            return "the replay's flag '" + flag + "' does not apply here: " + problem;
        }
    }
    if (!game::ParseAdsMode(start.ads)) {
        return "the replay's advert setting '" + start.ads + "' is not one this program has";
    }
    // An empty platform passes and is copied as it is; only a non-empty name has to match.
    if (!start.platform.empty() && start.platform != "android" && start.platform != "desktop") {
        return "the replay's platform '" + start.platform + "' is not one this program has";
    }
    options.seed = start.seed;
    options.flagsFile = "defaults";
    options.flags = start.flags;
    options.ads = start.ads;
    options.platform = start.platform;
    options.offline = start.offline;
    options.language = start.language;
    options.scene = start.scene;
    options.windowWidth = start.screenWidth;
    options.windowHeight = start.screenHeight;
    options.windowGiven = true;
    return {};
}

void RestorePrefs(const std::vector<engine::StoredValue>& prefs) {
    for (const engine::StoredValue& row : prefs) {
        // The type held decides the setter, so a whole number goes back as an int and not as a
        // float.
        if (const auto* whole = std::get_if<int>(&row.value)) {
            engine::PlayerPrefs::SetInt(row.key, *whole);
        } else if (const auto* real = std::get_if<float>(&row.value)) {
            engine::PlayerPrefs::SetFloat(row.key, *real);
        } else if (const auto* text = std::get_if<std::string>(&row.value)) {
            engine::PlayerPrefs::SetString(row.key, *text);
        }
    }
}

void RunOnRecordedClock(const ReplayStart& start) {
    const std::chrono::system_clock::time_point origin{
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::milliseconds(start.clockMilliseconds))};
    const std::chrono::seconds offset{start.utcOffsetSeconds};
    // Captured by value, since the device keeps calling this after `start` may be gone. A start at
    // 1000 ms reads 3500 ms once 2.5 unscaled seconds have run.
    engine::Device::SetClock([origin, offset] {
        const auto elapsed = std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(engine::Time::unscaledTimeAsDouble()));
        return engine::WallTime{origin + elapsed, offset};
    });
}

} // namespace app::replay
