/*
 * Draws a new pitch on each call, so a caller needing one value must keep it.
 */
#include "game/feedback/SoundInfo.h"

#include "engine/random/Random.h"

namespace game {

float SoundInfo::_Pitch() const {
    return engine::Random::Range(m_PitchMinMax.x, m_PitchMinMax.y);
}

} // namespace game
