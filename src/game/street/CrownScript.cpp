/*
 * Turns its object about the vertical axis by a fixed angle on each update.
 */
#include "game/street/CrownScript.h"

#include "engine/core/Transform.h"
#include "game/street/HazardTuning.h"

#include <glm/glm.hpp>

namespace game {

void CrownScript::Update() {
    transform().Rotate(glm::vec3(0.0f, 1.0f, 0.0f), CROWN_SPIN_DEGREES);
}

} // namespace game
