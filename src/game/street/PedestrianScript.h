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

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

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

    engine::Ref<PlayerScript> m_Ps;
};

} // namespace game
