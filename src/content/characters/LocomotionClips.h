#pragma once

#include "content/characters/PoseClip.h"
#include "game/characters/LocomotionClips.h"

namespace content::characters {

// The walks, runs and idles, each made from a style table in LocomotionClips.cpp.
game::LocomotionClips MakeLocomotionClips();

} // namespace content::characters
