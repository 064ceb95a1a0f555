#pragma once

#include "content/characters/PoseClip.h"

namespace content::characters {

// The dog's clips, on its own rig.
struct DogClips {
    ClipPointer idle; // tail wagging, looking about
    ClipPointer walk; // one leg at a time, back left first
    ClipPointer run;  // a gallop: the back legs push together, then the front pair
};

DogClips MakeDogClips();

} // namespace content::characters
