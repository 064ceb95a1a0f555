#pragma once

#include "app/bot/StreetScan.h"

#include <vector>

namespace app::bot {

// Where the runner is and how far it may go sideways.
struct RunnerView {
    glm::vec3 position{0.0f};
    float leftLimit = -4.0f;
    float rightLimit = 4.0f;
    // Sideways reach of a slap.
    float slapReach = 2.0f;
    // Forward speed per frame, to tell where a sliding saw will be when the runner gets there.
    float speed = 0.15f;
};

// Picks the x the runner should steer to: clear of every hazard coming up, as close as that
// allows to the pedestrians ahead within slapping reach, and without wandering for nothing.
class LanePlanner {
public:
    static constexpr float LANE_STEP = 0.25f;
    static constexpr float EDGE_MARGIN = 0.3f;
    // How far ahead (and just behind) things count.
    static constexpr float LOOK_AHEAD = 14.0f;
    static constexpr float LOOK_BEHIND = 1.5f;

    static float ChooseX(const RunnerView& runner, const std::vector<Hazard>& hazards,
                         const std::vector<Target>& targets);

    // The lane's worth: positive for reachable pedestrians, strongly negative for danger.
    static float Score(float x, const RunnerView& runner, const std::vector<Hazard>& hazards,
                       const std::vector<Target>& targets);
};

} // namespace app::bot
