#pragma once

#include "content/characters/ActionClips.h"
#include "content/characters/DogClips.h"
#include "content/characters/FallClips.h"
#include "content/characters/HandClips.h"
#include "content/characters/LocomotionClips.h"

#include <vector>

namespace content::characters {

// Every clip the characters play, made once on first use and shared by all of them.
struct CharacterClips {
    game::LocomotionClips locomotion;
    HandClips hands;
    ActionClips actions;
    FallClips falls;
    DogClips dog;

    // The humanoid clips, each once, in a stable order (the gallery steps through them).
    std::vector<ClipPointer> HumanClips() const;
};

const CharacterClips& Clips();

} // namespace content::characters
