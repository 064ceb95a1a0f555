#pragma once

#include "engine/audio/AudioClip.h"

#include <glm/glm.hpp>

namespace game {

// A described sound: what to play, how loud, a pitch range so repeats differ, flat or placed.
struct SoundInfo {
    engine::AudioClipPtr _Clip;
    float _Volume = 1.0f;
    glm::vec2 m_PitchMinMax{1.0f, 1.0f};
    bool _IsSpatial = false;

    // A uniformly random pitch in the range, both ends included.
    float _Pitch() const;
};

} // namespace game
