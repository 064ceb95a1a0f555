#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/player/AgentHandler.h"
#include "game/player/HealthBar.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {
class Animator;
class Puppet;
class Rigidbody;
class Transform;
} // namespace engine

namespace game {

class CharacterBody;

// What every character that can be slapped, killed or thrown shares: the player, the
// pedestrians and the allies derive from it and read and write these fields directly.
class RagdollBase : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    // Goes from false to true once; every behaviour of a dead character stops acting.
    bool dead = false;
    engine::Ref<CharacterBody> smr;
    // Element 0 is the root body, element 1 the one forces go to and hit effects sit at.
    std::vector<engine::Ref<engine::Rigidbody>> mainRigidBodies;
    engine::Ref<engine::Puppet> puppet;
    // Only the player's throw pushes three times harder.
    bool player = false;
    // Root of the visible animated model and root of the ragdoll puppet.
    engine::Ref<engine::Transform> main;
    engine::Ref<engine::Transform> puppetT;
    HealthBar bar;

    // Made on first use around this object's navigation agent, then kept.
    AgentHandler& Handler();

    float health() const { return health_; }
    // Clamped to 0..1; anything below 1 shows the bar at that fill, 0 hides it again.
    void SetHealth(float value);

    // Slides the transform along `direction` for 0.3 s, slowing by `startSpeed ×
    // accelerationFraction` per frame, and on its second frame flings the ragdoll once.
    engine::Routine PuppetFly(glm::vec3 direction, float startSpeed, float accelerationFraction);
    // Starts PuppetFly on this character with the fraction fixed at 0.1 whatever is passed.
    void PuppetFlyTranslator(glm::vec3 direction, float startSpeed, float ignoredFraction);

    // Derived characters do their own set-up instead; this one only builds the health bar.
    void Awake() override;

    static constexpr float FLY_DURATION = 0.3f;
    static constexpr float FLY_IMPULSE = 16.0f;
    static constexpr float PLAYER_FLY_PUSH = 3.0f;

private:
    engine::Rigidbody* FlungBody() const;

    std::unique_ptr<AgentHandler> handler_;
    float health_ = 1.0f;
};

} // namespace game
