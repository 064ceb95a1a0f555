#pragma once

#include "game/core/ABTestRemoteConfig.h"
#include "game/sdk/KelvariSettings.h"

#include <filesystem>

namespace game {

// The remote values the game ships with.
std::filesystem::path ShippedRemoteConfigFile();

// The flags the settings ask for: the shipped values, a flags file or the record's defaults,
// then each override on top. What cannot be read is logged and keeps its default.
ABTestRemoteConfig ReadRemoteConfig(const KelvariSettings& settings);

} // namespace game
