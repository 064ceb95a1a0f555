#pragma once

#include "content/characters/PoseClip.h"

#include <array>

namespace content::characters {

// Whole-body moves of the player and its allies.
struct ActionClips {
    ClipPointer jump;     // off a ramp; the height itself comes from the jump curve
    ClipPointer jumpKick; // the finish kick: the foot lands at 0.47..0.5
    ClipPointer stumble;  // upper body only, the legs keep running
    ClipPointer die;      // shot: buckles and falls on its back
    std::array<ClipPointer, 3> allyDeaths; // backwards, on its face, spun round
    ClipPointer celebrate;
    ClipPointer hiddenOn; // curls up into a ball
    ClipPointer hiddenOff;
    ClipPointer brag;
};

ActionClips MakeActionClips();

} // namespace content::characters
