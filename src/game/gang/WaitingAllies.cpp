/*
 * Places a row of waiting allies at a random spot across the street, then moves the builder's z on
 * by 6 so that what is built next starts beyond them. Without a template it returns early and
 * leaves z alone.
 */
#include "game/gang/WaitingAllies.h"

#include "engine/core/Templates.h"
#include "game/core/MF.h"
#include "game/gang/GangTuning.h"
#include "game/level/LevelScript.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace game {

namespace tuning = GangTuning;

void WaitingAllies::PlaceRow(LevelScript& level) {
    if (level.allyPrefab.empty()) {
        return;
    }
    const int count = MF::RangeI(tuning::WAITING_PER_ROW_MIN, tuning::WAITING_PER_ROW_MAX + 1);
    const float span = tuning::WAITING_ROW_GAP * static_cast<float>(count - 1);
    // A street 10 wide with three allies gives a span of 4.4 and an edge of 2.3. The floor of zero
    // keeps the clamp bounds in order when the row is too wide, which centres it.
    const float edge = std::max(0.0f, level.width / 2.0f - 0.5f - span / 2.0f);
    const float centre = std::clamp(level.RandomXPos(), -edge, edge);
    const glm::quat facingThePlayer = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
    for (int i = 0; i < count; ++i) {
        const float x = centre - span / 2.0f + tuning::WAITING_ROW_GAP * static_cast<float>(i);
        engine::Instantiate(level.allyPrefab, {x, 0.0f, level.z}, facingThePlayer,
                            &level.transform());
    }
    level.z += tuning::WAITING_ROW_RUN;
}

} // namespace game
