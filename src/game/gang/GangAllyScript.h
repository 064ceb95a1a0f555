#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/player/RagdollBase.h"

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class AnimationClip;
class AnimatorOverrideController;
class BoxCollider;
class Collider;
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

class PedestrianScript;
class PlayerScript;

// A member of the player's gang: it waits, waving, until the player or a gang member runs into
// it, then holds a place of the formation, slaps the pedestrians it passes and feeds the
// player's gauge. Saws, gloves, bullets and chasers kill it and free its place.
class GangAllyScript : public RagdollBase {
public:
    std::array<engine::Ref<engine::Transform>, 2> hands;
    std::vector<engine::Ref<engine::Transform>> gloves;
    std::vector<engine::Ref<engine::ParticleSystem>> sprintPSs;
    bool startOnce = false;
    std::array<bool, 2> hitting{false, false};
    float hitMaxDst = 1.35f;
    int mySpotIndex = -1;
    glm::vec3 offset{0.0f};
    std::vector<engine::Ref<PedestrianScript>> peds;
    std::shared_ptr<engine::AnimatorOverrideController> overrideController;
    std::shared_ptr<const engine::AnimationClip> normalIdle;
    bool vacant = true;
    engine::Ref<engine::BoxCollider> triggerCol;
    // Taken by a chaser that leaps at this ally, so that no second one picks it.
    bool locked = false;
    engine::Ref<engine::GameObject> arrow;

    // Takes formation place `indx`: wears the player's colours, takes the player's candidates
    // and starts following.
    void Join(int indx);
    // Frees the place and leaves the active allies.
    void RemoveMe();
    void Die(int animIndex);
    engine::Routine Follow();
    // At most one slap started or one candidate dropped per call.
    void SlapUpdate();
    engine::Routine Hit(engine::Ref<PedestrianScript> ped, int side);
    bool IsPlaying(std::string_view state, int layer) const;
    void OnTriggerEnter(engine::Collider& other) override;

    void Awake() override;
    void Start() override;

private:
    void Impact(PedestrianScript& ped, int side);
    void HitBySaw(engine::Collider& saw);
    void HitByGlove(engine::Collider& glove);
    void HitByBullet(engine::Collider& bullet);
    void Recruit(GangAllyScript& other);
    glm::vec3 BodyPosition() const;
    void SetVel(float value);
};

} // namespace game
