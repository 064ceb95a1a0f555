#pragma once

namespace content::screens {
struct ScreenBuild;
}

namespace content::meta {

// The slap leaderboard's overlay after a win.
void BuildLeaderboard(const screens::ScreenBuild& build);
// The chest room, opened by three keys after a win.
void BuildChestRoom(const screens::ScreenBuild& build);
// The run's key counter under the fever gauge.
void BuildKeyCounter(const screens::ScreenBuild& build);

} // namespace content::meta
