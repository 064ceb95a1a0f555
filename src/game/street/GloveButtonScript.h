#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace game {

// The spring glove's pressure plate: the player, an ally or a chasing pedestrian stepping on
// it fires the glove; a walker does not.
class GloveButtonScript : public engine::Component {
public:
    engine::Ref<engine::Collider> myCol;

    // Whether a character entering through `other` presses the plate.
    static bool Presses(const engine::Collider& other);

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace game
