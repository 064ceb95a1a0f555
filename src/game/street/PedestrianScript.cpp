/*
 * Gives a pedestrian its behaviour, clips, looks and reward, then walks or rides it along the
 * street. Awake finds the model and the cop part, which Set relies on; Set builds the override
 * controller, turns the character, picks clips and a destination and starts the matching routine.
 * TurnAthletic and GiveAKey alter a pedestrian that is already set. Both routines wait for the
 * player to come near, then call DriveTowardsDestination every frame until `once` ends them.
 */
#include "game/street/PedestrianScript.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ragdoll/Puppet.h"
#include "game/characters/CharacterBody.h"
#include "game/core/AB.h"
#include "game/core/ContentCatalogue.h"
#include "game/core/GCM.h"
#include "game/core/GeneralScript.h"
#include "game/core/MF.h"
#include "game/level/LevelScript.h"
#include "game/player/PlayerScript.h"
#include "game/street/CopScript.h"
#include "game/street/PedestrianTuning.h"
#include "game/street/StreetContext.h"
#include "game/street/StreetTemplates.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace game {

namespace {

namespace tuning = PedestrianTuning;
using engine::NextFrame;

const CharacterBodies& Bodies() {
    return Catalogue().bodies();
}

const LocomotionClips& Locomotion() {
    return Catalogue().locomotionClips();
}

bool Diversity() {
    return GeneralScript::Instance != nullptr && GeneralScript::Instance->diversity;
}

// The upper bound of RangeI is exclusive, so this draws 0 or 1.
bool CoinFlip() {
    return MF::RangeI(0, 2) == 0;
}

// The list must not be empty, as there would be no valid index to draw.
template <class List> const typename List::value_type& RandomElement(const List& list) {
    return list[static_cast<size_t>(MF::RangeI(0, static_cast<int>(list.size())))];
}

// `field` selects which material of GeneralScript to read; the fallback serves when there is no
// instance or that material is unset.
std::shared_ptr<engine::Material>
RegistryOr(std::shared_ptr<engine::Material> GeneralScript::*field,
           const std::shared_ptr<engine::Material>& fallback) {
    if (GeneralScript::Instance != nullptr && GeneralScript::Instance->*field) {
        return GeneralScript::Instance->*field;
    }
    return fallback;
}

// How far a pedestrian moves while the player closes the waiting gap.
float DistanceCoveredWhileWaiting(float startMovingDst, float agentSpeed) {
    const float playerSpeed = StreetContext::PlayerSpeed();
    if (playerSpeed <= 0.0f) {
        return 0.0f;
    }
    // The player's speed is per frame, the agent's per second. With a gap of 30, a player at 0.1
    // per frame and 60 frames per second, the gap takes 30 / 6 = 5 seconds, in which an agent of
    // speed 1.5 covers 7.5 units.
    return startMovingDst / (playerSpeed * static_cast<float>(GCM::targetFrameRate)) * agentSpeed;
}

} // namespace

PedestrianScript::PedestrianScript()
    : walkSpeed(tuning::WALK_SPEED), cycleSpeed(tuning::CYCLE_SPEED),
      startMovingDst(tuning::START_MOVING_DISTANCE), reward(tuning::PEDESTRIAN_REWARD) {}

PedestrianScript::~PedestrianScript() = default;

void PedestrianScript::Awake() {
    engine::Transform& own = transform();
    if (own.childCount() > 1) {
        main = own.GetChild(1);
    } else {
        spdlog::warn("Pedestrian '{}' has no model child; its looks cannot change",
                     gameObject().name);
    }
    // Carrying a CopScript is what makes a cop, so the component must be there before Awake runs.
    copScript = GetComponent<CopScript>();
    cop = static_cast<bool>(copScript);
}

void PedestrianScript::Start() {
    // The ragdoll stays switched off while the character is animated.
    if (engine::Puppet* ragdoll = puppet.Get()) {
        ragdoll->gameObject().SetActive(false);
    }
    StreetContext::CountPedestrian();
    if (GCM::Android()) {
        if (auto* agent = GetComponent<engine::NavMeshAgent>()) {
            agent->SetObstacleAvoidanceType(engine::ObstacleAvoidanceType::Medium);
        }
    }
}

void PedestrianScript::OnDestroy() {
    // The list is static and holds raw pointers, so a destroyed searcher left in it would dangle.
    std::erase(PedestrianInHiddenMode, this);
}

PlayerScript* PedestrianScript::Ps() {
    if (!m_Ps) {
        m_Ps = StreetContext::Player();
    }
    return m_Ps.Get();
}

float PedestrianScript::AnimVelocity() const {
    return anim ? anim->GetFloat("vel") : 0.0f;
}

void PedestrianScript::SetAnimVelocity(const float value) {
    if (anim) {
        anim->SetFloat("vel", value);
    }
}

// The order matters. SetClip does nothing without the override controller, and the destination is
// measured along the facing, so both come before the behaviour. The looks come last because they
// replace clips and styles chosen earlier: a cop's or woman's walk overrides the random one.
void PedestrianScript::Set(const int behaviour, const float direction, const int look) {
    forward = direction;
    type = behaviour;
    specialType = look;
    goingForward = forward > 0.0f;
    MakeOverrideController();
    FaceWalkingDirection();
    if (Diversity() && type <= static_cast<int>(PedBehaviourType::Walking)) {
        MaybeVaryTheMan();
    }

    const auto& locomotion = Locomotion();
    switch (static_cast<PedBehaviourType>(type)) {
    case PedBehaviourType::Idle:
        SetClip("Idle", RandomElement(locomotion.idles));
        break;
    case PedBehaviourType::Walking: {
        // Leaves out the first two walks and the last one: with 8 clips, `last` is 6 and the draw
        // gives 2 to 6. Special looks pick walks 0 and 1 by index.
        const int last = static_cast<int>(locomotion.walks.size()) - 2;
        SetClip("Walking", locomotion.walks[static_cast<size_t>(MF::RangeI(2, last + 1))]);
        Handler().SetSpeed(walkSpeed);
        SetDestinationAhead(tuning::WALK_REACH);
        StartRoutine(Walking());
        break;
    }
    case PedBehaviourType::Cycling:
        // The riding clip goes into the Idle slot, so a cyclist pedals in the state where others
        // stand.
        SetClip("Idle", locomotion.cycling);
        Handler().SetSpeed(cycleSpeed);
        SetDestinationAhead(tuning::CYCLE_REACH);
        MountBicycle();
        StartRoutine(Riding());
        break;
    default:
        spdlog::warn("Pedestrian '{}' got behaviour {}; it stands still", gameObject().name, type);
        break;
    }

    if (cop) {
        LookLikeACop();
    }
    switch (static_cast<PedVisualType>(specialType)) {
    case PedVisualType::Woman:
        LookLikeAWoman();
        break;
    case PedVisualType::Athletic:
        LookAthletic();
        break;
    default:
        break;
    }
    if (AB::EnemyVariety2() && GCM::Instance != nullptr) {
        // Multiplies whatever scale the look has already applied.
        ScaleBy(GCM::Instance->biggerScaleMult);
    }
}

void PedestrianScript::TurnAthletic(const bool asRunner) {
    // Scaling multiplies, so running this again on an athlete would enlarge it a second time.
    if (specialType == static_cast<int>(PedVisualType::Athletic)) {
        return;
    }
    specialType = static_cast<int>(PedVisualType::Athletic);
    const auto& locomotion = Locomotion();
    // Set before the runner's look, which may replace it with another walk.
    SetClip("Walking", locomotion.walks[0]);
    runner = asRunner;
    if (!runner) {
        LookAthletic();
        return;
    }
    LookLikeARunner();
    SetClip("Run Forward", locomotion.fastRun);
    MakeSprintParticles();
}

// GiveAKey does not check this itself; the caller has to ask first.
bool PedestrianScript::CanGetAKey() const {
    return type == static_cast<int>(PedBehaviourType::Walking) &&
           specialType != static_cast<int>(PedVisualType::Athletic) && !cop;
}

void PedestrianScript::GiveAKey(const std::string& keyTemplate) {
    if (!ShouldSpawnKey || !ShouldSpawnKey(GCM::cl())) {
        return;
    }
    engine::GameObject* key = engine::Instantiate(keyTemplate, transform().position(),
                                                  transform().rotation(), &transform());
    if (key == nullptr) {
        spdlog::warn("Pedestrian '{}' cannot carry key template '{}'", gameObject().name,
                     keyTemplate);
        return;
    }
    // Replaces the walk that Set drew, so a key has to be given after Set.
    SetClip("Walking", Locomotion().walkWithKey);
    keyPrefab = key;
    if (smr) {
        smr->SetMaterial(RegistryOr(&GeneralScript::KeyGuyMaterial, Catalogue().keyCarrierShirt()));
    }
}

engine::Routine PedestrianScript::Walking() {
    // One walking away from the player starts further back, so that it is near its placed spot
    // when the player gets there. Placed at z 100 and moved back 7.5, it sets off when the player
    // is 30 behind at 62.5; 5 seconds later the player is at 92.5 and the walker at 100. `dest`
    // was worked out from the unshifted place.
    if (forward > 0.0f) {
        const float back = DistanceCoveredWhileWaiting(startMovingDst, walkSpeed);
        transform().SetPosition(transform().position() - transform().forward() * back);
    }
    co_await WaitForThePlayer();
    while (DriveTowardsDestination(walkSpeed)) {
        SetAnimVelocity(tuning::WALK_ANIM_VELOCITY);
        co_await NextFrame();
    }
}

engine::Routine PedestrianScript::Riding() {
    // Waiting a frame lets a `maxZ` written just after Set still count below.
    co_await NextFrame();
    const float back = DistanceCoveredWhileWaiting(startMovingDst, cycleSpeed);
    // Only a cyclist that would reach the pack's bound while the player closes in is moved back.
    // With `maxZ` 100 and a ride of 10, one at z 95 starts from 85, while one at z 80 stays.
    if (forward > 0.0f && transform().position().z + back >= maxZ) {
        transform().SetPosition(transform().position() - transform().forward() * back);
    }
    co_await WaitForThePlayer();
    while (DriveTowardsDestination(cycleSpeed)) {
        for (const engine::Ref<engine::Transform>& tyre : tyres) {
            // The tyres stay empty when the bicycle is missing or has too few parts.
            if (tyre) {
                tyre->Rotate(glm::vec3(-tuning::TYRE_TURN_PER_FRAME, 0.0f, 0.0f),
                             engine::Space::Self);
            }
        }
        co_await NextFrame();
    }
}

engine::Routine PedestrianScript::WaitForThePlayer() {
    const auto playerIsNear = [this] {
        float playerZ = 0.0f;
        return GCM::Playing && StreetContext::PlayerZ(playerZ) &&
               transform().position().z - playerZ <= startMovingDst;
    };
    while (!playerIsNear()) {
        co_await NextFrame();
    }
}

bool PedestrianScript::DriveTowardsDestination(const float speed) {
    // Ending here also ends the calling routine, so clearing `once` later does not set the
    // pedestrian walking again.
    if (once) {
        return false;
    }
    AgentHandler& agent = Handler();
    // The speed is only changed on a switch between stopped and going; during the run, any speed
    // other than 0 set elsewhere is kept.
    if (!GCM::Playing && agent.speed() > 1.0f) {
        agent.SetSpeed(0.0f);
    } else if (GCM::Playing && agent.speed() == 0.0f) {
        agent.SetSpeed(speed);
    }
    agent.SetDestination(dest);
    return true;
}

void PedestrianScript::MakeOverrideController() {
    if (!anim) {
        spdlog::warn("Pedestrian '{}' has no animator; its clips stay as they are",
                     gameObject().name);
        return;
    }
    // Each pedestrian wraps the base controller in its own override, so changing its clips leaves
    // others on the same controller alone.
    overrideController = std::make_shared<engine::AnimatorOverrideController>(anim->controller());
    anim->SetController(overrideController);
}

void PedestrianScript::FaceWalkingDirection() {
    glm::vec3 euler = transform().eulerAngles();
    euler.y = goingForward ? 0.0f : 180.0f;
    transform().SetEulerAngles(euler);
}

void PedestrianScript::SetDestinationAhead(const float reach) {
    const glm::vec3 position = transform().position();
    const glm::vec3 ahead = position + reach * transform().forward();
    // Keeps the pedestrian in its own lane and the goal on the street. With a reach of 20, one at
    // z 5 facing back aims for 0 instead of -15; on a street of length 100, one at z 90 facing
    // forward aims for 100 instead of 110. Without a known length only the lower bound holds.
    dest = glm::vec3(position.x, ahead.y, std::max(ahead.z, 0.0f));
    float length = 0.0f;
    if (StreetContext::StreetLength(length)) {
        dest.z = std::min(dest.z, length);
    }
}

void PedestrianScript::MountBicycle() {
    engine::GameObject* bike = engine::Instantiate(
        StreetContext::LevelTemplate(&LevelScript::bicyclePrefab, BICYCLE_TEMPLATE),
        transform().position(), glm::quat(1, 0, 0, 0), &transform());
    if (bike == nullptr) {
        spdlog::warn("Cyclist '{}' has no bicycle template to ride", gameObject().name);
        return;
    }
    engine::Transform& frame = bike->transform();
    frame.SetLocalPosition(tuning::BICYCLE_OFFSET);
    // The bicycle was created with a world rotation of identity; clearing the local one turns it
    // the way its rider faces, also when that is 180 degrees.
    frame.SetLocalRotation(glm::quat(1, 0, 0, 0));
    bicycle = &frame;
    if (frame.childCount() < 4) {
        spdlog::warn("Bicycle of '{}' has {} parts, not the 4 with two wheels; they stay still",
                     gameObject().name, frame.childCount());
        return;
    }
    // Children 1 and 3 are the wheels that Riding turns, hence the need for four parts.
    tyres = {frame.GetChild(1), frame.GetChild(3)};
}

void PedestrianScript::MaybeVaryTheMan() {
    if (!CoinFlip() || !smr) {
        return;
    }
    smr->SetStyle(RandomElement(Bodies().males));
}

void PedestrianScript::LookLikeACop() {
    const auto& locomotion = Locomotion();
    SetClip("Idle", locomotion.idles[0]);
    SetClip("Walking", locomotion.walks[2]);
    reward = tuning::COP_REWARD;
    // 1 means a woman and a negative value means undecided; only the undecided may be changed by
    // the coin flip below. Any other value keeps the male cop.
    const int gender = copScript ? copScript->gender : -1;
    if (!smr) {
        return;
    }
    smr->SetStyle(gender == 1 ? Bodies().femaleCop : Bodies().cop);
    if (Diversity() && gender < 0 && CoinFlip()) {
        smr->SetStyle(Bodies().femaleCop);
    }
}

void PedestrianScript::LookLikeAWoman() {
    if (smr) {
        smr->SetStyle(Bodies().females[0]);
        if (Diversity() && CoinFlip()) {
            smr->SetStyle(RandomElement(Bodies().females));
        }
    }
    const auto& walks = Locomotion().walks;
    // Drawn apart from the body style, so either walk can go with any of the women.
    SetClip("Walking", CoinFlip() ? walks[5] : walks[1]);
}

void PedestrianScript::LookAthletic() {
    if (smr) {
        smr->SetStyle(Bodies().muscle);
        smr->SetBlendShapeWeight(0, tuning::ATHLETIC_MUSCLE);
        smr->SetMaterial(RegistryOr(&GeneralScript::athleticPedMat, Catalogue().athleticShirt()));
    }
    const auto& locomotion = Locomotion();
    SetClip("Run Forward", locomotion.fastRun);
    SetClip("Walking", locomotion.walks[0]);
    MakeSprintParticles();
    // Runs after the cop's look in Set, so an athletic cop ends up with the athlete's reward.
    reward = tuning::ATHLETIC_REWARD;
    ScaleBy(tuning::ATHLETIC_SCALE);
}

void PedestrianScript::LookLikeARunner() {
    const auto& runners = Bodies().runners;
    // A sprinter uses the first runner body and keeps the walk TurnAthletic has set; the other
    // kind uses the second body and takes walk 1 instead.
    if (MF::randomChance(tuning::SPRINTER_CHANCE)) {
        if (smr) {
            smr->SetStyle(runners[0]);
        }
        ScaleBy(tuning::SPRINTER_SCALE);
    } else {
        if (smr) {
            smr->SetStyle(runners[1]);
        }
        ScaleBy(tuning::MARATHON_SCALE);
        SetClip("Walking", Locomotion().walks[1]);
    }
    reward = tuning::RUNNER_REWARD;
}

void PedestrianScript::MakeSprintParticles() {
    engine::GameObject* particles = engine::Instantiate(
        StreetContext::LevelTemplate(&LevelScript::sprintPSPrefab, SPRINT_PARTICLES_TEMPLATE),
        transform().position(), glm::quat(1, 0, 0, 0), &transform());
    if (particles == nullptr) {
        spdlog::warn("Athlete '{}' has no sprint particles template", gameObject().name);
        return;
    }
    // Puts the effect at the pedestrian's own origin, from where it moves along as a child.
    particles->transform().SetLocalPosition(glm::vec3(0.0f));
    particles->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    sprintPS = &particles->transform();
}

void PedestrianScript::SetClip(const char* slot,
                               std::shared_ptr<const engine::AnimationClip> clip) {
    // Without an animator there is no override controller, and clip changes are quietly dropped.
    if (overrideController) {
        overrideController->Set(slot, std::move(clip));
    }
}

void PedestrianScript::ScaleBy(const float factor) {
    // Factors build up over calls: 1.2 followed by 1.1 gives 1.32 times the starting size.
    transform().SetLocalScale(transform().localScale() * factor);
}

} // namespace game
