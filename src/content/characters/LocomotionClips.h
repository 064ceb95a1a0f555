#pragma once

#include "content/characters/PoseClip.h"

#include <vector>

namespace content::characters {

// Walks, runs and idles, each made from a style table in LocomotionClips.cpp.
struct LocomotionClips {
    std::vector<ClipPointer> idles;    // the street's standing pedestrians; the first is plain
    std::vector<ClipPointer> walks;    // the street's walkers, by the indices the rules use
    std::vector<ClipPointer> newIdles; // twelve more for the finish-line crowds
    std::vector<ClipPointer> newWalks; // ten more walks for them
    std::vector<ClipPointer> joggings; // two jogs, and the delivery man's trot with a parcel
    ClipPointer readyIdle;             // the player's boxer bounce
    ClipPointer run;                   // the player's run and every chaser's
    ClipPointer fastRun;
    ClipPointer boostRun; // leaning, arms flung back
    ClipPointer sneakWalk;
    ClipPointer walkWithKey;
    ClipPointer pistolRun;
    ClipPointer cycling;
    ClipPointer waving;
};

LocomotionClips MakeLocomotionClips();

} // namespace content::characters
