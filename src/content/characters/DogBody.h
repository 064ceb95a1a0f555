#pragma once

#include "game/characters/BodyStyle.h"

namespace content::characters {

// A short-legged mutt on the dog rig, in a coat colour.
game::BodyStylePointer MakeDogStyle(const std::string& name, glm::vec4 coat, glm::vec4 muzzle);

} // namespace content::characters
