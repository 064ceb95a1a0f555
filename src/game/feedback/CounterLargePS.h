#pragma once

#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace game {

// A pool of copies of one effect, the children of `parent`. Each play restarts the next copy
// at the spot, even one still playing, so the oldest effect gives way to the newest.
struct CounterLargePS {
    int counter = 0;
    engine::Ref<engine::Transform> parent;

    void Play(glm::vec3 pos);
};

} // namespace game
