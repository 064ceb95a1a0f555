#pragma once

#include "engine/core/Ref.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// A short list of effect objects played in turn; one still playing carries on where it is
// shown again.
struct CounterSmallPS {
    std::vector<engine::Ref<engine::GameObject>> particles;
    int counter = 0;

    void Play(glm::vec3 pos);
    // The effect the last Play showed, or null.
    engine::GameObject* LastPlayed() const { return lastPlayed_.Get(); }

private:
    engine::Ref<engine::GameObject> lastPlayed_;
};

} // namespace game
