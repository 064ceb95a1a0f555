/*
 * Carries a struck pedestrian through its fall and back into the pursuit, and handles death and
 * hazard hits. Fall sets the side and the push direction, then starts Fallen, which moves the body
 * by hand with the agent off and afterwards either removes the pedestrian or starts a chase or a
 * hidden search. PhysicsTransition runs beside it when the ragdoll has to take over. The flags
 * once, fell and dead are shared with the chase and hidden-mode routines and decide whether a
 * further hit or a running loop still has an effect.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/Puppet.h"
#include "engine/time/Time.h"
#include "game/core/AB.h"
#include "game/core/ContentCatalogue.h"
#include "game/core/GCM.h"
#include "game/core/MF.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"
#include "game/hud/PlusPointScript.h"
#include "game/level/LevelScript.h"
#include "game/player/PlayerScript.h"
#include "game/street/PedestrianScript.h"

#include <algorithm>
#include <array>
#include <spdlog/spdlog.h>
#include <string>

namespace game {

namespace {

using engine::NextFrame;

constexpr float SLIDE_SECONDS = 1.5f;
constexpr float SLIDE_START_FACTOR = 1.2f;
constexpr float SLIDE_DECAY = 0.01f;
constexpr float FEVER_SLIDE_DECAY = 0.015f;
constexpr float FEVER_SLIDE_ANGLE_MIN = 10.0f;
constexpr float FEVER_SLIDE_ANGLE_MAX = 30.0f;
// Sideways share of the push for the reactions 2, 3 and 4.
constexpr std::array<float, 3> SIDE_SHARE{0.12f, 0.25f, 0.15f};
constexpr float REMOVE_FALLEN_AFTER = 2.0f;
constexpr float REMOVE_DEAD_AFTER = 3.0f;
constexpr float BICYCLE_MASS = 20.0f;
constexpr float PHYSICS_TRANSITION_DELAY = 0.1f;
// Past this many chasers a gang run keeps fallen pedestrians down.
constexpr size_t CROWDED_CHASE = 26;
constexpr float SLAP_RISE_HEIGHT = 600.0f;
constexpr float HAZARD_RISE_HEIGHT = 500.0f;
constexpr float HIT_EFFECT_HEIGHT = 1.5f;
constexpr float GLOVE_FLY_SPEED = 1.25f;
constexpr float GLOVE_FLY_FRACTION = 0.1f;
constexpr glm::vec3 CARRIED_ITEM_PUSH{0.0f, 0.0f, 5.0f};
constexpr float CARRIED_ITEM_SPIN = 10.0f;
constexpr float CARRIED_ITEM_LIFE = 2.0f;

bool StretchFeverOn(const PlayerScript* player) {
    return player != nullptr && player->onFever && AB::StretchFever();
}

char RandomSide() {
    return MF::RangeI(0, 2) == 0 ? 'L' : 'R';
}

std::string ReactionTrigger(const int index, const char side) {
    return "react" + std::to_string(index) + side;
}

void ShowRise(const glm::vec3 position, const int reward, const float height) {
    if (PlusPointScript::Instance != nullptr) {
        PlusPointScript::Instance->PlayRiseString(position + glm::vec3(0.0f, 1.0f, 0.0f),
                                                  "+" + std::to_string(reward), height);
    }
}

void Earn(const int reward) {
    if (GCM::Instance != nullptr) {
        GCM::Instance->earned += reward;
    }
}

} // namespace

// Later calls return at once until OnExitHidden clears the flag, so further hits add no reward and
// no second slide. StartHiddenChase checks the same flag, so a pedestrian that was not struck does
// not search.
void PedestrianScript::Fall() {
    if (once) {
        return;
    }
    once = true;
    ListenToTheHidingPlayer();
    ReleaseKey();

    PlayerScript* player = Ps();
    const glm::vec3 position = transform().position();
    const float playerX = player != nullptr ? player->transform().position().x : position.x;
    // The sign points away from the player: x 2 against 1 gives 1, and equal positions also give
    // 1. A stretch fever reverses it. ChooseReaction and Fallen read it, so it has to be set
    // before both.
    fellSignX = position.x - playerX >= 0.0f ? 1.0f : -1.0f;
    if (StretchFeverOn(player)) {
        fellSignX = -fellSignX;
    }
    ChooseReaction();

    if (type == static_cast<int>(PedBehaviourType::Cycling) || StretchFeverOn(player)) {
        StartRoutine(PhysicsTransition());
    }
    StartRoutine(Fallen());
    FX::PlayAngryReaction(&transform());
    ShowRise(position, reward, SLAP_RISE_HEIGHT);
    Earn(reward);
    if (LevelScript::Instance != nullptr) {
        LevelScript::Instance->totalSlapCount += 1;
    }
    DropCarriedItem();
}

// Reactions 0 and 1 push along the player's forward direction. Reactions 2 to 4 add a sideways
// share, looked up at reactIndex - 2. Reaction 3 with sign -1 gives (-0.25, 0, 1), about (-0.24,
// 0, 0.97) once normalised, and fires the trigger react3L.
void PedestrianScript::ChooseReaction() {
    char side = 'R';
    if (goingForward) {
        reactIndex = MF::RangeI(0, 2);
        side = RandomSide();
    } else {
        reactIndex = MF::RangeI(2, 5);
        side = fellSignX < 0.0f ? 'L' : 'R';
    }
    if (anim) {
        anim->SetTrigger(ReactionTrigger(reactIndex, side));
    }
    const PlayerScript* player = Ps();
    if (reactIndex < 2) {
        reactDir = player != nullptr ? player->transform().forward() : glm::vec3(0, 0, 1);
    } else {
        const float share = SIDE_SHARE[static_cast<size_t>(reactIndex - 2)];
        reactDir = glm::normalize(glm::vec3(share * fellSignX, 0.0f, 1.0f));
    }
}

// The callback gets the key while it is still attached. Unparenting then keeps the key from being
// destroyed along with the pedestrian, and clearing the field makes a second call do nothing.
void PedestrianScript::ReleaseKey() {
    engine::GameObject* key = keyPrefab.Get();
    if (key == nullptr) {
        return;
    }
    if (CollectKey) {
        CollectKey(*key);
    }
    key->transform().SetParent(nullptr);
    keyPrefab = nullptr;
}

void PedestrianScript::DropCarriedItem() {
    if (hands.empty() || !hands[0] || hands[0]->childCount() == 0) {
        return;
    }
    engine::Transform* item = hands[0]->GetChild(0);
    // Without a parent the item moves on its own instead of following the hand. It is removed
    // after 2 seconds, with or without a rigid body.
    item->SetParent(nullptr);
    if (auto* body = item->gameObject().GetComponent<engine::Rigidbody>()) {
        MF::MakeFullDynamic(body);
        body->AddForce(CARRIED_ITEM_PUSH, engine::ForceMode::Impulse);
        body->AddTorque(glm::vec3(MF::RangeF(-1.0f, 1.0f), MF::RangeF(-1.0f, 1.0f), 0.0f) *
                            CARRIED_ITEM_SPIN,
                        engine::ForceMode::Impulse);
    }
    engine::World::Current().Destroy(&item->gameObject(), CARRIED_ITEM_LIFE);
}

// Fall and Chase both call this. Remembering the player prevents a second pair of handlers, which
// would answer each hiding event twice.
void PedestrianScript::ListenToTheHidingPlayer() {
    PlayerScript* player = Ps();
    if (player == nullptr || listeningPlayer_.Get() == player) {
        return;
    }
    listeningPlayer_ = player;
    // The pedestrian may die before the player: the handlers hold it weakly.
    const engine::Ref<PedestrianScript> self = this;
    player->OnEnterInTheBox.Subscribe([self] {
        if (PedestrianScript* pedestrian = self.Get()) {
            pedestrian->StartHiddenChase();
        }
    });
    player->OnExitTheBox.Subscribe([self] {
        if (PedestrianScript* pedestrian = self.Get()) {
            pedestrian->OnExitHidden();
        }
    });
}

engine::Routine PedestrianScript::Fallen() {
    if (fell) {
        co_return;
    }
    fell = true;
    Handler().SetEnabled(false);

    PlayerScript* player = Ps();
    // This is a distance per frame. A player speed of 0.2 gives 0.24, and losing 0.01 a step
    // brings it to 0 after 24 steps and 3 units, if that many frames fit in the slide. The
    // pedestrian then lies still until the 1.5 seconds are over.
    float slideSpeed = (player != nullptr ? player->speed : 0.0f) * SLIDE_START_FACTOR;
    float decay = SLIDE_DECAY;
    if (StretchFeverOn(player)) {
        decay = FEVER_SLIDE_DECAY;
        slideSpeed *= 2.0f;
        // Replaces the direction ChooseReaction picked with the player's forward, turned by a
        // random angle between 10 and 30 and signed by fellSignX.
        reactDir = MF::DirToRotatedDir(
            player->transform().forward(), glm::vec3(0, 1, 0),
            fellSignX * MF::RangeF(FEVER_SLIDE_ANGLE_MIN, FEVER_SLIDE_ANGLE_MAX));
    }
    // The slide is a per-frame step so it covers the same ground at any frame rate target.
    for (float elapsed = 0.0f; elapsed < SLIDE_SECONDS;
         elapsed += engine::Time::smoothDeltaTime()) {
        transform().SetPosition(transform().position() + reactDir * slideSpeed);
        slideSpeed = std::max(0.0f, slideSpeed - decay);
        co_await NextFrame();
    }

    const bool crowdedGangRun = GCM::Instance != nullptr && GCM::Instance->gangMode &&
                                LevelScript::Instance != nullptr &&
                                LevelScript::Instance->currentChasing.size() >= CROWDED_CHASE;
    const bool bonusRun = GCM::Instance != nullptr && GCM::Instance->bonusMode;
    if (bonusPed || bonusRun || crowdedGangRun) {
        engine::World::Current().Destroy(&gameObject(), REMOVE_FALLEN_AFTER);
        co_return;
    }

    // The chase and the search both drive the agent, so it is enabled before either starts. The
    // player is fetched again below because it may have changed or hidden during the slide.
    Handler().SetEnabled(true);
    if (anim) {
        anim->SetTrigger("stand");
    }
    if (ChaseCoroutine) {
        StopRoutine(ChaseCoroutine);
        ChaseCoroutine = {};
    }
    player = Ps();
    if (player != nullptr && player->m_IsHidden) {
        StartHiddenChase();
    } else {
        StartChase();
    }
    engine::Puppet* ragdoll = puppet.Get();
    if (ragdoll != nullptr && ragdoll->mode() == engine::PuppetMode::Active) {
        Restore();
    }
}

// Kills the puppet alone and leaves dead unset, so the pedestrian can still get up at the end of
// Fallen, where Restore puts an active ragdoll away.
engine::Routine PedestrianScript::PhysicsTransition() {
    if (engine::Puppet* ragdoll = puppet.Get()) {
        ragdoll->gameObject().SetActive(true);
    }
    for (float waited = 0.0f; waited < PHYSICS_TRANSITION_DELAY;
         waited += engine::Time::smoothDeltaTime()) {
        co_await NextFrame();
    }
    engine::Transform* bike = bicycle.Get();
    // The parent test keeps a bicycle that was already released from getting a second rigid body.
    if (type == static_cast<int>(PedBehaviourType::Cycling) && bike != nullptr &&
        bike->parent() != nullptr) {
        bike->SetParent(nullptr);
        auto* body = bike->gameObject().AddComponent<engine::Rigidbody>();
        body->SetMass(BICYCLE_MASS);
        if (auto* frame = bike->gameObject().GetComponent<engine::Collider>()) {
            frame->SetEnabled(true);
        }
    }
    if (engine::Puppet* ragdoll = puppet.Get()) {
        ragdoll->Kill();
    }
}

// Setting dead ends the chase and search loops at their next test. The hidden list holds plain
// pointers, so the entry must go before the object does, or CheckIfEveryPedestrianAreForward would
// read a destroyed pedestrian. The delay of 3 seconds leaves time for the ragdoll or the reaction
// clip to be seen.
void PedestrianScript::Die(const bool puppetKill) {
    dead = true;
    std::erase(PedestrianInHiddenMode, this);
    engine::Puppet* ragdoll = puppet.Get();
    if (ragdoll != nullptr && puppetKill) {
        ragdoll->gameObject().SetActive(true);
        ragdoll->Kill();
    } else if (anim) {
        anim->SetTrigger(ReactionTrigger(MF::RangeI(2, 5), RandomSide()));
    }
    engine::World::Current().Destroy(&gameObject(), REMOVE_DEAD_AFTER);
    if (cop && PlusPointScript::Instance != nullptr) {
        PlusPointScript::Instance->CopChanged(false);
    }
}

void PedestrianScript::Restore() {
    if (engine::Puppet* ragdoll = puppet.Get()) {
        ragdoll->gameObject().SetActive(false);
        ragdoll->SetState(engine::PuppetState::Alive);
        ragdoll->SetMode(engine::PuppetMode::Disabled);
    }
    if (anim) {
        anim->SetEnabled(true);
    }
}

// Ends the movement but neither the routine nor the entry in the list of chasers; those are left
// to the caller. With false the animator is held at speed 0 until something raises it again, as
// OnFreeze does on a thaw.
void PedestrianScript::Stop(const bool idleAnim) {
    chasing = false;
    Handler().SetEnabled(false);
    if (idleAnim) {
        const auto& idles = Catalogue().locomotionClips().idles;
        if (!idles.empty()) {
            SetClip("Idle", idles[0]);
        }
    } else if (anim) {
        anim->SetSpeed(0.0f);
    }
    SetAnimVelocity(0.0f);
    if (cop && PlusPointScript::Instance != nullptr) {
        PlusPointScript::Instance->CopChanged(false);
    }
}

// Looks at the current state first and then at the one being blended in, so a transition that has
// begun already counts. A result of -1 means there is no animator or neither state matches.
float PedestrianScript::AnimNormalizedTime(const std::string& stateName, const int layer) const {
    if (!anim) {
        return -1.0f;
    }
    const engine::AnimatorStateInfo current = anim->GetCurrentAnimatorStateInfo(layer);
    if (current.IsName(stateName)) {
        return current.normalizedTime;
    }
    const engine::AnimatorStateInfo next = anim->GetNextAnimatorStateInfo(layer);
    if (next.IsName(stateName)) {
        return next.normalizedTime;
    }
    return -1.0f;
}

// Both hazard handlers call Die, which sets dead, so further contacts are ignored and the hazard
// reward is paid once.
void PedestrianScript::OnTriggerEnter(engine::Collider& other) {
    if (dead) {
        return;
    }
    const engine::GameObject& touched = other.gameObject();
    if (touched.CompareTag("cutter")) {
        HitByCutter(other);
    } else if (touched.CompareTag("glove")) {
        HitByGlove(other);
    } else if (touched.CompareTag("interactable")) {
        if (EnterInteractable) {
            EnterInteractable(other, *this);
        }
    }
}

void PedestrianScript::HitByCutter(engine::Collider& saw) {
    const glm::vec3 middle = MF::Median(transform().position(), saw.transform().position());
    FX::Play(&FX::slap1, glm::vec3(middle.x, HIT_EFFECT_HEIGHT, middle.z));
    Die(false);
    RewardHazardKill();
}

void PedestrianScript::HitByGlove(engine::Collider& glove) {
    if (puppet && mainRigidBodies.size() > 1 && mainRigidBodies[1]) {
        const glm::vec3 body = mainRigidBodies[1]->transform().position();
        FX::Play(&FX::slap1, glm::vec3(body.x, HIT_EFFECT_HEIGHT, body.z));
    }
    Die(false);
    const engine::Transform* arm = glove.transform().parent();
    // The push follows the arm that holds the glove; a glove without a parent uses its own forward
    // direction.
    const glm::vec3 direction = arm != nullptr ? arm->forward() : glove.transform().forward();
    StartRoutine(PuppetFly(direction, GLOVE_FLY_SPEED, GLOVE_FLY_FRACTION));
    RewardHazardKill();
}

void PedestrianScript::RewardHazardKill() {
    ShowRise(transform().position(), reward, HAZARD_RISE_HEIGHT);
    Earn(reward);
    Haptics::HapticVibrate(1);
    FX::Play(&FX::beingHitClip);
}

} // namespace game
