#pragma once

#include <memory>
#include <vector>

namespace game {
class IncrementalConfig;
class ProgressRewards;
} // namespace game

// The economy's data assets: made once and shared by every load of the main scene.
namespace content::economy {

inline constexpr const char* SPEED_ID = "SPEED";
inline constexpr const char* INCOME_ID = "INCOME";
inline constexpr const char* POWER_ID = "POWER";

// In menu order: speed, offline income, then the finish launch's power (read as the third).
const std::vector<std::shared_ptr<game::IncrementalConfig>>& Upgrades();
// The upgrade whose value is the player's run speed in percent.
std::shared_ptr<game::IncrementalConfig> SpeedUpgrade();
// The upgrade whose value is the offline coins per hour.
std::shared_ptr<game::IncrementalConfig> OfflineIncome();
// The skin track after won levels.
std::shared_ptr<game::ProgressRewards> SkinTrack();

} // namespace content::economy
