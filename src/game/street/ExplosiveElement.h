#pragma once

#include "engine/core/Ref.h"
#include "game/street/InteractableElement.h"

#include <glm/glm.hpp>

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
class Transform;
} // namespace engine

namespace game {

class MaterialEmissionColorAnim;

// A barrel the player kicks ahead; once the player has run past it, it blows up and takes the
// pedestrians around it down.
class ExplosiveElement : public InteractableElement {
public:
    static constexpr const char* KICKED_LAYER = "NoPlayerCollision";

    engine::Ref<engine::Rigidbody> Body;
    engine::Ref<engine::Collider> Col;
    engine::Ref<engine::GameObject> FX;
    engine::Ref<engine::GameObject> Visual;
    engine::Ref<MaterialEmissionColorAnim> TriggeredFX;
    bool _triggered = false;
    engine::Ref<engine::Transform> _playerTr;

    // The direction a kick along `kick` (barrel minus player) sends the barrel: the kick
    // itself within a few degrees of +z, else +z turned a little towards it.
    static glm::vec3 KickDirection(glm::vec3 kick);

    void OnPlayerEntered(PlayerScript& player) override;
    void Update() override;
    void Explode();

private:
    bool exploded_ = false;
};

} // namespace game
