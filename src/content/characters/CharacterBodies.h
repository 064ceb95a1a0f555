#pragma once

#include "game/characters/CharacterBodies.h"

namespace content::characters {

// Every body style the characters wear, made once on first use.
const game::CharacterBodies& Bodies();

} // namespace content::characters
