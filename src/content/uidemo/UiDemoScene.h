#pragma once

namespace content::uidemo {

// The user interface's showcase, "ui-demo": a level-complete screen with counters, stars, a
// zone bar, a gauge ring, a leaderboard, the multiplier bar and big buttons.
void RegisterUiDemoScene();

} // namespace content::uidemo
