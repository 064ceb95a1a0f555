/*
 * Destroys its own object from Start.
 */
#include "game/feedback/FoamScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void FoamScript::Start() {
    world().Destroy(&gameObject());
}

} // namespace game
