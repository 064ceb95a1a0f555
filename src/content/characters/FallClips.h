#pragma once

#include "content/characters/PoseClip.h"

#include <array>

namespace content::characters {

// How pedestrians go down and get up. Reactions "L" fall towards the character's own right
// (the side a left-hand slap sends a pedestrian facing the player), "R" towards its left.
// Reactions 0 and 1 pitch forward, 2 to 4 are knocked backwards.
struct FallClips {
    std::array<ClipPointer, 5> reactL;
    std::array<ClipPointer, 5> reactR;
    ClipPointer standFromFront; // after reactions 0, 1 and 4, which end face down
    ClipPointer standFromBack;  // after reactions 2 and 3, which end on the back
    ClipPointer jumpOver;       // the chaser's diving tackle: the hips fly some 4 units ahead
    ClipPointer jumpDeath1;     // skids on after the dive
    ClipPointer jumpDeath2;     // bounces and curls up
};

// Which stand-up follows each reaction.
inline constexpr std::array<bool, 5> REACTION_ENDS_FACE_DOWN = {true, true, false, false, true};

FallClips MakeFallClips();

} // namespace content::characters
