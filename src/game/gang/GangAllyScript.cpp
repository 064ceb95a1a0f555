/*
 * Drives a gang ally from waiting to following and death. Awake and Start prepare the animator,
 * trigger, marker arrow and navigation agent. Join then copies what the ally needs from the player
 * and starts Follow, which steers it each frame towards its offset from the player. Die frees the
 * formation place through RemoveMe, and the dead flag ends the Follow loop. The player's allySpots
 * and activeAllies are the shared state, so an ally that leaves has to be cleared from both.
 */
#include "game/gang/GangAllyScript.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/Puppet.h"
#include "engine/time/Time.h"
#include "game/characters/CharacterBody.h"
#include "game/core/GCM.h"
#include "game/gang/AllySpot.h"
#include "game/gang/GangTuning.h"
#include "game/hud/ArrowScript.h"
#include "game/level/LevelScript.h"
#include "game/player/PlayerScript.h"

#include <algorithm>

namespace game {

namespace tuning = GangTuning;

namespace {

constexpr glm::quat NO_ROTATION{1.0f, 0.0f, 0.0f, 0.0f};

// A dead player counts as none, so Follow needs a single check for both cases.
PlayerScript* LivePlayer() {
    PlayerScript* const player = PlayerScript::Instance;
    return player != nullptr && !player->dead ? player : nullptr;
}

} // namespace

void GangAllyScript::Awake() {
    RagdollBase::Awake();
    // The override controller belongs to this ally alone, which lets Join replace a clip without
    // touching the other characters.
    if (anim && anim->controller()) {
        overrideController =
            std::make_shared<engine::AnimatorOverrideController>(anim->controller());
        anim->SetController(overrideController);
    }
    triggerCol = GetComponent<engine::BoxCollider>();
    if (triggerCol) {
        glm::vec3 size = triggerCol->size();
        size.x = tuning::WAITING_TRIGGER_WIDTH;
        triggerCol->SetSize(size);
    }
    const GCM* const gcm = GCM::Instance;
    const LevelScript* const level = LevelScript::Instance;
    // The marker arrow appears only while the count of gang levels played is at or below the
    // limit; Join hides it again.
    if (gcm != nullptr && gcm->gangModePlayedCount() <= tuning::ARROW_GANG_LEVELS &&
        level != nullptr && !level->greenArrowPrefab.empty()) {
        arrow = engine::Instantiate(level->greenArrowPrefab,
                                    transform().position() +
                                        glm::vec3(0.0f, tuning::ARROW_HEIGHT, 0.0f),
                                    NO_ROTATION, &transform());
        if (arrow) {
            arrow->AddComponent<ArrowScript>();
        }
    }
}

void GangAllyScript::Start() {
    if (puppet) {
        puppet->gameObject().SetActive(false);
    }
    if (GCM::Instance != nullptr) {
        GCM::Instance->RegisterAgent(Handler().agent(), AgentOrder::Street);
    } else {
        Handler().SetEnabled(true);
    }
}

void GangAllyScript::Join(const int indx) {
    PlayerScript* const player = PlayerScript::Instance;
    // Checked before anything changes, so a refused call leaves the ally vacant and still waiting.
    if (player == nullptr || indx < 0 || indx >= static_cast<int>(player->allySpots.size())) {
        return;
    }
    if (arrow) {
        arrow->SetActive(false);
    }
    vacant = false;
    if (smr && player->smr) {
        smr->SetMaterial(player->smr->material());
    }
    if (overrideController && normalIdle) {
        // Replaces the clip behind the "Waving" entry, so the animator can stay in the same state
        // and show the normal idle.
        overrideController->Set("Waving", normalIdle);
    }
    mySpotIndex = indx;
    // The offset is copied, so a later change to the spot does not move this ally. The spot's own
    // reference to its ally is not written here.
    offset = player->allySpots[static_cast<size_t>(indx)]->offset;
    // The ally works on its own list, so dropping a candidate from it leaves the player's list
    // whole.
    peds = player->peds;
    if (transform().childCount() > tuning::JOINED_MARK_CHILD) {
        transform().GetChild(tuning::JOINED_MARK_CHILD)->gameObject().SetActive(true);
    }
    if (triggerCol) {
        glm::vec3 size = triggerCol->size();
        size.x = tuning::JOINED_TRIGGER_WIDTH;
        triggerCol->SetSize(size);
    }
    StartRoutine(Follow());
}

void GangAllyScript::RemoveMe() {
    PlayerScript* const player = PlayerScript::Instance;
    if (player == nullptr) {
        return;
    }
    for (const std::shared_ptr<AllySpot>& spot : player->allySpots) {
        if (spot && spot->gangAllyScript.Get() == this) {
            spot->gangAllyScript = {};
        }
    }
    // References whose ally no longer exists are swept out along with this one.
    std::erase_if(player->activeAllies, [this](const engine::Ref<GangAllyScript>& ally) {
        return !ally || ally.Get() == this;
    });
}

void GangAllyScript::Die(const int animIndex) {
    // Several hits can land on one ally; only the first frees the place, plays a death clip and
    // schedules the destruction.
    if (dead) {
        return;
    }
    dead = true;
    RemoveMe();
    Handler().SetEnabled(false);
    if (anim) {
        // The index is clamped to the existing clips: -1 plays die0 and too high a number plays
        // the last one.
        anim->SetTrigger("die" + std::to_string(std::clamp(animIndex, 0, tuning::DEATH_CLIPS - 1)));
    }
    engine::Destroy(&gameObject(), tuning::DESTROY_AFTER);
}

void GangAllyScript::SetVel(const float value) {
    if (anim) {
        anim->SetFloat("vel", value);
    }
}

engine::Routine GangAllyScript::Follow() {
    // Keeps a second start from running another loop on the same agent.
    if (startOnce) {
        co_return;
    }
    startOnce = true;
    co_await engine::NextFrame();
    float followed = 0.0f;
    bool counted = false;
    while (!dead) {
        PlayerScript* const player = LivePlayer();
        AgentHandler& agent = Handler();
        // Without a live player the ally stands still but keeps polling, so it sets off again if
        // one appears. These frames do not add to the followed time.
        if (player == nullptr) {
            agent.SetEnabled(false);
            SetVel(0.0f);
            co_await engine::NextFrame();
            continue;
        }
        // Multiplying by the frame rate turns a per-frame speed into one per second: 0.1 at 60
        // frames is 6, before the factor.
        const float fast =
            player->speed * static_cast<float>(GCM::targetFrameRate) * tuning::FAST_FACTOR;
        const float slow = fast * tuning::SLOW_FACTOR / tuning::FAST_FACTOR;
        agent.SetEnabled(true);
        agent.SetAcceleration(2.0f * fast);
        const glm::vec3 target = player->transform().position() + offset;
        const float distance = glm::distance(transform().position(), target);
        // The further behind, the faster: at the target the speed is slow, at half of
        // CATCH_UP_DISTANCE it is midway, and from the full distance on it stays at fast.
        agent.SetSpeed(
            glm::mix(slow, fast, std::clamp(distance / tuning::CATCH_UP_DISTANCE, 0.0f, 1.0f)));
        agent.SetDestination(target);
        if (player->anim) {
            SetVel(player->anim->GetFloat("vel"));
        }
        SlapUpdate();
        // The ally joins activeAllies once, after following for longer than ACTIVE_AFTER; the flag
        // prevents a duplicate entry on later frames.
        if (!counted && followed > tuning::ACTIVE_AFTER) {
            counted = true;
            player->activeAllies.emplace_back(this);
        }
        followed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
}

glm::vec3 GangAllyScript::BodyPosition() const {
    // A ragdoll's bodies can move away from the root, so the second main body is preferred and the
    // root is the fallback.
    if (mainRigidBodies.size() > 1 && mainRigidBodies[1]) {
        return mainRigidBodies[1]->transform().position();
    }
    return transform().position();
}

} // namespace game
