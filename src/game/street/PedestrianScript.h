#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/player/RagdollBase.h"
#include "game/street/PedBehaviourType.h"
#include "game/street/PedVisualType.h"
#include "game/street/SpeedInfo.h"

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AnimationClip;
class AnimatorOverrideController;
class Collider;
class GameObject;
class Transform;
} // namespace engine

namespace game {

class CopScript;
class GangAllyScript;
class PlayerScript;

// Every street character the player slaps: idlers, walkers, cyclists, women, athletes,
// runners, cops, key carriers and the finish-line victims are kinds of this one component,
// chosen by Set and a few later calls.
class PedestrianScript : public RagdollBase {
public:
    // Pedestrians now searching for the hidden player.
    inline static std::vector<PedestrianScript*> PedestrianInHiddenMode;
    // The chest room's answer to "is a key wanted on this level?"; unset means no key.
    inline static std::function<bool(int level)> ShouldSpawnKey;
    // The key's own pick-up, when a carrier falls; unset leaves the key lying.
    inline static std::function<void(engine::GameObject& key)> CollectKey;
    // A street element's answer to a pedestrian walking into it.
    inline static std::function<void(engine::Collider& element, PedestrianScript& pedestrian)>
        EnterInteractable;
    // What a chaser asks of the player's allies, filled where the allies live; unset, no
    // ally is ever a target.
    struct AllyTargetHooks {
        // Takes the ally as a chaser's target when it is not yet taken and lies within
        // `reach` of `from`; true when taken.
        std::function<bool(GangAllyScript& ally, glm::vec3 from, float reach)> claim;
        std::function<glm::vec3(GangAllyScript& ally)> position;
        // The leap landed: the ally goes down, thrown along `direction`.
        std::function<void(GangAllyScript& ally, glm::vec3 direction)> knockDown;
    };
    inline static AllyTargetHooks allyTargets;

    std::shared_ptr<engine::AnimatorOverrideController> overrideController;
    glm::vec3 dest{0.0f};
    bool once = false;
    bool fell = false;
    float forward = 0.0f;
    glm::vec3 reactDir{0.0f};
    int reactIndex = 0;
    bool goingForward = false;
    bool cop = false;
    engine::Ref<CopScript> copScript;
    int type = 0;
    engine::Ref<engine::Transform> bicycle;
    std::array<engine::Ref<engine::Transform>, 2> tyres;
    bool chasing = false;
    float walkSpeed;
    float cycleSpeed;
    float startMovingDst;
    // z bound of the pack this pedestrian belongs to; only a cyclist reads it.
    float maxZ = 0.0f;
    int specialType = 0;
    engine::Ref<engine::Transform> sprintPS;
    int reward;
    engine::Ref<engine::Transform> hips;
    std::vector<engine::Ref<engine::Transform>> hands;
    bool bonusPed = false;
    float fellSignX = 1.0f;
    engine::Ref<engine::GameObject> freezeFX;
    bool jumping = false;
    engine::Ref<engine::GameObject> keyPrefab;
    engine::Ref<GangAllyScript> targetAlly;
    float m_HiddenChaseOffsetMultiplierX = 1.0f;
    float m_HiddenChaseOffsetMultiplierZ = 1.0f;
    engine::Ref<engine::GameObject> m_SearchEffect;
    bool m_HiddenMode = false;
    SpeedInfo m_LatestSpeedValue;
    engine::RoutineHandle ChaseCoroutine;
    bool runner = false;

    PedestrianScript();
    ~PedestrianScript() override;

    // Gives a fresh pedestrian its behaviour (PedBehaviourType 0..2), facing (forward > 0
    // walks away from the player, along +z) and look (PedVisualType 0..2), and starts it.
    void Set(int type, float forward, int specialType);
    // Makes a set pedestrian an athlete, or a runner; an athlete stays as it is.
    void TurnAthletic(bool runner);
    // Only a plain walker carries a key.
    bool CanGetAKey() const;
    // Makes this pedestrian carry a copy of the key template, when the chest room wants one.
    void GiveAKey(const std::string& keyTemplate);

    // The live player, looked up again after a revive replaced it; null without one.
    PlayerScript* Ps();
    float AnimVelocity() const;
    void SetAnimVelocity(float value);

    // A chaser's agent speed: `start` from `fullSpeedDistance` away or more, `end` at
    // `catchDistance` or closer, linear in between.
    struct ChaseSpeeds {
        float start = 0.0f;
        float end = 0.0f;
        float catchDistance = 3.0f;
        float fullSpeedDistance = 11.0f;
        float At(float distance) const;
    };
    ChaseSpeeds ChaseSpeedsFor(float playerSpeed) const;

    // Slapped by the player or an ally: reaction, slide, reward; acts once until the
    // player leaves a hiding box again.
    void Fall();
    // Kills now; with `puppetKill` the ragdoll goes limp, else a reaction plays.
    void Die(bool puppetKill);
    // Back from the limp ragdoll to animation.
    void Restore();
    // Ends the chase where it stands: idle clip, or the pose frozen.
    void Stop(bool idleAnim);
    // Each replaces the chase or search running in ChaseCoroutine.
    void StartChase();
    void StartHiddenChase();
    void OnExitHidden();
    void OnFreeze(bool enable);
    // Normalized time of the named state on `layer`, current or next; -1 when neither.
    float AnimNormalizedTime(const std::string& stateName, int layer) const;
    // True when every searcher is at or beyond the player's z (also for no searchers).
    static bool CheckIfEveryPedestrianAreForward();
    // Every pedestrian's freeze handler, for the freeze power-up to call.
    static void FreezeAll(bool enable);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Walking();
    engine::Routine Riding();
    engine::Routine WaitForThePlayer();
    // Keeps the agent stopped before the run and going during it; false once slapped.
    bool DriveTowardsDestination(float speed);
    void MakeOverrideController();
    void FaceWalkingDirection();
    void SetDestinationAhead(float reach);
    void MountBicycle();
    // Half the time one of the varied men.
    void MaybeVaryTheMan();
    void LookLikeACop();
    void LookLikeAWoman();
    void LookAthletic();
    void LookLikeARunner();
    void MakeSprintParticles();
    void SetClip(const char* slot, std::shared_ptr<const engine::AnimationClip> clip);
    void ScaleBy(float factor);
    engine::Routine Fallen();
    engine::Routine PhysicsTransition();
    engine::Routine Chase();
    engine::Routine HiddenChase();
    void ReleaseKey();
    void DropCarriedItem();
    void ChooseReaction();
    engine::Routine Leap();
    void LeapPast(PlayerScript& player, glm::vec3 hipPosition);
    void LeapOnto(GangAllyScript& ally);
    // In a gang run, the first free ally within reach becomes the target.
    bool ClaimAnAlly(const PlayerScript& player);
    engine::GameObject* MakeFreezeEffect();
    void JoinChasers();
    void LeaveChasers();
    void RewardHazardKill();
    void ListenToTheHidingPlayer();
    void HitByCutter(engine::Collider& saw);
    void HitByGlove(engine::Collider& glove);

    engine::Ref<PlayerScript> m_Ps;
    // The player whose hiding box this pedestrian follows.
    engine::Ref<PlayerScript> listeningPlayer_;
};

} // namespace game
