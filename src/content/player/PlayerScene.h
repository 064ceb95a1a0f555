#pragma once

namespace content::player {

// "PlayerScene": the player running down a bare street under the follow camera, with marker
// posts every ten units, to judge the camera's framing and the run's pace; "PlayerFinishScene"
// is the same run seen from the finish side view.
void RegisterPlayerScene();

} // namespace content::player
