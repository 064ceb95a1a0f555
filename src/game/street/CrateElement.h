#pragma once

#include "engine/core/Ref.h"
#include "game/street/InteractableElement.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class GameObject;
class Rigidbody;
} // namespace engine

namespace game {

// A crate that bursts into loose pieces, swept forward by a pusher that follows the one who
// broke it.
class CrateElement : public InteractableElement {
public:
    std::vector<engine::Ref<engine::Rigidbody>> Bodies;
    engine::Ref<engine::GameObject> FakePlayerCollision;

    bool broken() const { return broken_; }

protected:
    // Breaks the crate at `at`; false when it was already broken.
    bool BreakAt(glm::vec3 at);

private:
    bool broken_ = false;
};

} // namespace game
