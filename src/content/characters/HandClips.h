#pragma once

#include "content/characters/PoseClip.h"

namespace content::characters {

// Normalized time at which every slap's hand reaches its victim: the hook's hand is out
// widest, the uppercut's highest, the push's furthest forward.
inline constexpr float SLAP_IMPACT_TIME = 0.55f;
// A slap lands about a quarter of a second after it starts.
inline constexpr float SLAP_LENGTH = 0.45f;

struct HandClips {
    ClipPointer hookL;
    ClipPointer hookR;
    ClipPointer uppercutL;
    ClipPointer uppercutR;
    ClipPointer push;
};

HandClips MakeHandClips();

} // namespace content::characters
