#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace game {

// Keeps a piece of scenery alive: it drifts, bobs and turns, may loop back over a stretch, and
// may travel along with the player so weather and flocks stay in view.
class EnvMover : public engine::Component {
public:
    // Units per second.
    glm::vec3 velocity{0.0f};
    // Past this distance travelled the piece starts over from its first place; 0 never does.
    float loopDistance = 0.0f;
    float bobHeight = 0.0f;
    // Radians per second.
    float bobSpeed = 1.0f;
    // Degrees per second about the up axis.
    float spinSpeed = 0.0f;
    // Rides along the player's z, offset by where it stood.
    bool followPlayer = false;

    // Where the piece is `seconds` after its start, before following the player.
    glm::vec3 PositionAt(float seconds) const;

    void Start() override;
    void Update() override;

private:
    glm::vec3 start_{0.0f};
    glm::vec3 startEuler_{0.0f};
    float phase_ = 0.0f;
    float seconds_ = 0.0f;
};

} // namespace game
