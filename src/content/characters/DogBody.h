#pragma once

#include "content/characters/BodyStyle.h"

namespace content::characters {

// A short-legged mutt on the dog rig, in a coat colour.
BodyStylePointer MakeDogStyle(const std::string& name, glm::vec4 coat, glm::vec4 muzzle);

} // namespace content::characters
