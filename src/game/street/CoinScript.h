#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Collider;
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

// A spinning coin on the street: the player runs through it for a chime and a sparkle. It does
// not change the balance.
class CoinScript : public engine::Component {
public:
    engine::Ref<engine::Collider> myCol;
    engine::Ref<engine::ParticleSystem> coinFx;
    engine::Ref<engine::Transform> meshT;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void FindParts();
    engine::Routine Collect();
};

} // namespace game
