/*
 * Shifts the object's x once, on waking; without a level it stays where it was authored.
 */
#include "game/environment/DoRandomXPos.h"

#include "engine/core/GameObject.h"
#include "game/level/LevelScript.h"

namespace game {

void DoRandomXPos::Awake() {
    if (LevelScript::Instance == nullptr) {
        return;
    }
    glm::vec3 position = transform().position();
    position.x += LevelScript::Instance->RandomXPos() * Percent;
    transform().SetPosition(position);
}

} // namespace game
