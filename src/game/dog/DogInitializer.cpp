/*
 * Takes a missing dog from its own object, then passes the owner to StartWalking; if either is
 * absent it only logs a warning.
 */
#include "game/dog/DogInitializer.h"

#include "engine/core/GameObject.h"
#include "game/dog/DogScript.h"
#include "game/street/PedestrianScript.h"

#include <spdlog/spdlog.h>

namespace game {

void DogInitializer::Start() {
    if (!_dog) {
        _dog = GetComponent<DogScript>();
    }
    if (!_dog || !_owner) {
        spdlog::warn("DogInitializer on '{}' lacks its dog or its owner; the dog stays put",
                     gameObject().name);
        return;
    }
    _dog->StartWalking(*_owner);
}

} // namespace game
