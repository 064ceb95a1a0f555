/*
 * Builds the end-of-level bonus run and plays it out, from the rows of victims through the kick
 * and flight to the landing and the win screen. Awake publishes the instance and fills the
 * player's hooks, through which the player reads the victims and triggers the launch. Set has to
 * run before that launch: for a runway finish it moves worldZ forward as it places things and
 * leaves peds, plats, finalRagdoll and augment for the later steps. Launch starts the PuppetFly
 * routine, which ends in Land. Land turns the platform hit into earnings and starts Celebrate,
 * which brings up the win screen; a miss goes there directly.
 */
#include "game/finish/BonusScript.h"

#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/Puppet.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/characters/CharacterBody.h"
#include "game/core/AB.h"
#include "game/core/ABTestRemoteConfig.h"
#include "game/core/CanvasScript.h"
#include "game/core/ContentCatalogue.h"
#include "game/core/GCM.h"
#include "game/core/MF.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"
#include "game/finish/BonusRunway.h"
#include "game/finish/BonusTuning.h"
#include "game/finish/TapEndingTuning.h"
#include "game/hud/InGameUIScript.h"
#include "game/level/LevelScript.h"
#include "game/player/AgentHandler.h"
#include "game/player/CamScript.h"
#include "game/player/PlayerScript.h"
#include "game/sdk/Kelvari.h"
#include "game/street/PedestrianScript.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

namespace game {

namespace tuning = BonusTuning;

namespace {

constexpr const char* RUNWAY_TAG = "bonus";
constexpr const char* AFTER_ENDING_PLACEMENT = "AfterEnding";
constexpr int CHEST_EFFECT_GROUP = 2;
constexpr int CHEST_EFFECT = 1;
constexpr int CHEST_LID = 1;
constexpr int TALL_MARKER = 3;
constexpr int GROWING_CHILDREN = 4;

// A null parent or an index out of range gives null, so lookups can be nested, as in
// Child(Child(chest, 2), 1), with a single null check on the final result.
engine::Transform* Child(const engine::Transform* parent, const int index) {
    if (parent == nullptr || index < 0 || index >= parent->childCount()) {
        return nullptr;
    }
    return parent->GetChild(index);
}

// Steps towards the target without overshooting it. From 0.05 towards 0 with a step of 0.1 the
// result is exactly 0, not -0.05, so a speed run down this way cannot turn negative. maxStep is
// expected to be zero or more.
float MoveTowards(const float current, const float target, const float maxStep) {
    if (std::abs(target - current) <= maxStep) {
        return target;
    }
    return current + (target > current ? maxStep : -maxStep);
}

} // namespace

void BonusScript::Awake() {
    Instance = this;
    HookIntoPlayer();
}

// The hooks are static and outlive this component, so they are cleared here. The check on Instance
// matters when a newer component has already run Awake: the hooks are then its own and must stay.
void BonusScript::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
        PlayerEndHooks& hooks = PlayerScript::endHooks;
        hooks.bonusPeds = nullptr;
        hooks.bonusPlatformWidth = nullptr;
        hooks.ragdollsFinishLine = nullptr;
        hooks.finalRagdoll = nullptr;
        hooks.puppetFly = nullptr;
        PlayerScript::actions.bonusSprintStep = nullptr;
    }
}

// The callbacks capture nothing and look up Instance on every call. They therefore follow
// whichever component is current, and each has a fallback for when there is none.
void BonusScript::HookIntoPlayer() {
    PlayerEndHooks& hooks = PlayerScript::endHooks;
    // Hands out a copy of the list, so a caller can keep or walk it while this component changes
    // its own.
    hooks.bonusPeds = [] {
        return Instance != nullptr ? Instance->peds : std::vector<engine::Ref<PedestrianScript>>{};
    };
    hooks.bonusPlatformWidth = [] {
        return Instance != nullptr ? Instance->bonusPlatWidth : tuning::BONUS_PLAT_WIDTH;
    };
    // Without a final victim there is no kick line to run to, so the level's ordinary finish line
    // stands in for it.
    hooks.ragdollsFinishLine = [] {
        if (Instance != nullptr && Instance->finalRagdoll) {
            return Instance->ragdollsFinishLine;
        }
        return LevelScript::Instance != nullptr ? LevelScript::Instance->finishZ : 0.0f;
    };
    hooks.finalRagdoll = []() -> engine::Transform* {
        if (Instance == nullptr || !Instance->finalRagdoll) {
            return nullptr;
        }
        return &Instance->finalRagdoll->transform();
    };
    hooks.puppetFly = [] {
        if (Instance != nullptr) {
            Instance->Launch();
        }
    };
    // Each slap on the finish run adds its share of the boost the victims can give.
    PlayerScript::actions.bonusSprintStep = [] {
        if (Instance == nullptr) {
            return 0.0f;
        }
        const bool tapEnding = RemoteConfigsLoader::ABTestRemoteConfig.TapEnding;
        const float slapShare = InGameUIScript::Instance != nullptr
                                    ? InGameUIScript::Instance->tapSlapIncPct
                                    : TAP_SLAP_INC_PCT;
        // With 30 victims augment is 1/28, about 0.036. A slap then adds 0.036, or 0.018 if the
        // tap ending is on and the share is 0.5.
        return Instance->augment * (tapEnding ? slapShare : 1.0f);
    };
}

// Moves this object to the finish line first, because the layouts are its children and their local
// positions count from there. Type 0 only gets its layout placed; the other types get victims, a
// final victim and a runway.
void BonusScript::Set(const int finishType) {
    incremental = RemoteConfigsLoader::ABTestRemoteConfig.Incremental;
    const float finishZ = LevelScript::Instance != nullptr ? LevelScript::Instance->finishZ : 0.0f;
    transform().SetPosition({0.0f, 0.0f, finishZ});

    // The last child is the marker, not a layout. With five children, types 0 to 3 are valid and
    // child 4 is the marker.
    const int layouts = transform().childCount() - 1;
    if (layouts <= 0) {
        spdlog::warn("finish has no layouts; no bonus run is built");
        return;
    }
    for (int i = 0; i < layouts; ++i) {
        transform().GetChild(i)->gameObject().SetActive(i == finishType);
    }
    engine::Transform* const marker = transform().GetChild(layouts);
    marker->SetLocalPosition({0.0f, 0.01f, 0.0f});
    // Checked after the loop above, so an unknown type leaves all the layouts switched off.
    if (finishType < 0 || finishType >= layouts) {
        spdlog::warn("finish type {} has no layout (of {}); no bonus run is built", finishType,
                     layouts);
        return;
    }
    engine::Transform& layout = *transform().GetChild(finishType);
    if (finishType == 0) {
        layout.SetLocalPosition({0.0f, 1.0f, 15.0f});
        return;
    }

    // From here on worldZ is a cursor in world space. Each step places its objects at the cursor
    // and pushes it further, so the order of the steps decides the order along the track.
    worldZ = finishZ + tuning::SPREE_START;
    peds.clear();
    for (int spree = 0; spree < tuning::SPREES; ++spree) {
        MakeDoubleSpree(spree);
        worldZ += tuning::SPREE_GAP;
    }
    // Takes back the gap added after the last spree, so the kick line is measured from the end of
    // that spree.
    worldZ -= tuning::SPREE_GAP;
    ragdollsFinishLine = worldZ + tuning::KICK_LINE_AHEAD;
    // The boost is shared out over two victims fewer than were made, so it reaches 1 before the
    // last two are slapped. Two victims or fewer give 0, which also avoids dividing by zero.
    augment = peds.size() > 2 ? 1.0f / static_cast<float>(peds.size() - 2) : 0.0f;

    worldZ += RemoteConfigsLoader::ABTestRemoteConfig.TapEnding ? tuning::RAGDOLL_AHEAD_TAP_ENDING
                                                                : tuning::RAGDOLL_AHEAD;
    if (LevelScript::Instance != nullptr) {
        const std::string& prefab = LevelScript::Instance->finalpedestrianPrefab;
        engine::GameObject* const copy = engine::Instantiate(prefab, {0.0f, 0.0f, worldZ});
        PedestrianScript* const ragdoll =
            copy != nullptr ? copy->GetComponent<PedestrianScript>() : nullptr;
        // If the template fails, finalRagdoll is not assigned here. The run still gets its runway,
        // and when finalRagdoll is empty Launch goes to the win screen.
        if (ragdoll == nullptr) {
            spdlog::error("final victim template '{}' makes no pedestrian", prefab);
        } else {
            ragdoll->Set(0, -1.0f, 0);
            ragdoll->bonusPed = true;
            const bool boss = GCM::Instance != nullptr && GCM::Instance->bossMode;
            if (boss) {
                ragdoll->TurnAthletic(true);
            }
            // Multiplies the scale the victim has by now instead of replacing it, so this comes
            // after Set and TurnAthletic.
            ragdoll->transform().SetLocalScale(
                ragdoll->transform().localScale() *
                (boss ? tuning::BOSS_RAGDOLL_SCALE : tuning::RAGDOLL_SCALE));
            finalRagdoll = ragdoll;
        }
    }
    worldZ += tuning::RUNWAY_PAST_RAGDOLL;
    // The runway wants a length counted from the finish line, not a world position. With the
    // finish at 200 and the cursor at 300, it is 100 long.
    BuildRunway(layout, worldZ - finishZ);
    const bool specialLevel =
        GCM::Instance != nullptr && (GCM::Instance->bonusMode || GCM::Instance->bossMode);
    if (AB::EnemyVariety2() && !specialLevel) {
        StreetVarietyPass(GCM::cl());
    }
}

// Picks a straight, diagonal or curved path and walks a quadratic curve along it. All three shapes
// use the same start, control and end points: a control point on the line between the ends gives a
// straight path, and one moved sideways bends it.
void BonusScript::MakeDoubleSpree(const int index) {
    // The upper bound is exclusive, so spree 0 draws 0 or 1 and the later ones 0 to 2.
    const int shape = engine::Random::Range(0, index == 0 ? 2 : 3);
    constexpr int DIAGONAL = 1;
    constexpr int CURVED = 2;
    float bend = MF::randomSign();
    float stretch = 0.0f;
    if (shape == CURVED) {
        bend *= engine::Random::Range(2.5f, 5.0f);
        // A wider bend gets a longer spree, to leave room for the turn. A bend of 2.5 gives
        // stretch 0 and length 16.7; a bend close to 5 gives about 0.83 and 19.5. Straight and
        // diagonal sprees keep 16.7.
        stretch = (std::abs(bend) - 2.5f) / 3.0f;
    } else {
        bend = 0.0f;
    }
    const float length = glm::mix(3.34f, 4.0f, stretch) * 5.0f;
    const float x0 =
        LevelScript::Instance != nullptr ? LevelScript::Instance->RandomXPos() * 0.9f : 0.0f;
    const glm::vec3 start{x0, 0.0f, worldZ};
    glm::vec3 end{x0, 0.0f, worldZ + length};
    glm::vec3 control{x0 + bend, 0.0f, worldZ + length * 0.5f};
    if (shape == DIAGONAL) {
        // Half the level's width less a margin of 0.5, so a width of 10 lets the end point reach
        // 4.5 to either side. The max with 0 below keeps the clamp's lower bound from exceeding
        // its upper one when the level is missing or very narrow.
        const float halfWidth =
            (LevelScript::Instance != nullptr ? LevelScript::Instance->width : 0.0f) * 0.5f - 0.5f;
        const float drift = MF::randomSign() * engine::Random::Range(1.0f, 4.0f);
        end.x = std::clamp(x0 + drift, -std::max(halfWidth, 0.0f), std::max(halfWidth, 0.0f));
        // The midpoint has to be worked out again because end.x has just moved; the old control
        // point would bend the diagonal.
        control = (start + end) * 0.5f;
    }
    worldZ += length;
    constexpr int PAIRS = 5;
    constexpr float HALF_GAP = 0.9f;
    for (int k = 0; k < PAIRS; ++k) {
        // The five pairs stand at t = 0.05, 0.275, 0.5, 0.725 and 0.95. Staying 0.05 away from
        // both ends keeps the two samples for the direction within 0 to 1.
        const float t = glm::mix(0.05f, 0.95f, static_cast<float>(k) * 0.25f);
        const glm::vec3 at = MF::QuadraticLerp(start, control, end, t);
        const glm::vec3 ahead = MF::QuadraticLerp(start, control, end, t + 0.05f) -
                                MF::QuadraticLerp(start, control, end, t - 0.05f);
        const glm::vec3 tangent =
            glm::length(ahead) > 0.0f ? glm::normalize(ahead) : glm::vec3(0.0f, 0.0f, 1.0f);
        // The direction turned by a right angle on the ground. Heading along +z gives +x, so the
        // pair stands 1.8 apart across the path, and on a curve the pair turns with it.
        const glm::vec3 side{tangent.z, 0.0f, -tangent.x};
        PedestrianScript* const left = MakePed(at - side * HALF_GAP);
        PedestrianScript* const right = MakePed(at + side * HALF_GAP);
        if (left != nullptr && right != nullptr) {
            left->transform().LookAt(right->transform());
            right->transform().LookAt(left->transform());
        }
    }
}

// Adds the victim to peds, whose size later sets augment, so a failed copy must return before that
// point. The caller gets null and skips the facing step for that pair.
PedestrianScript* BonusScript::MakePed(const glm::vec3 position) {
    if (LevelScript::Instance == nullptr) {
        return nullptr;
    }
    const std::string& prefab = LevelScript::Instance->pedestrianPrefab;
    engine::GameObject* const copy = engine::Instantiate(prefab, position);
    PedestrianScript* const ped =
        copy != nullptr ? copy->GetComponent<PedestrianScript>() : nullptr;
    if (ped == nullptr) {
        spdlog::error("pedestrian template '{}' makes no pedestrian; a finish victim is missing",
                      prefab);
        return nullptr;
    }
    constexpr int IDLE_MAN = 0;
    constexpr int IDLE_WOMAN = 2;
    ped->Set(0, -1.0f, MF::randomBool() ? IDLE_MAN : IDLE_WOMAN);
    peds.emplace_back(ped);
    ped->bonusPed = true;
    if (GCM::Instance != nullptr) {
        GCM::Instance->RegisterAgent(ped->Handler().agent(), AgentOrder::Finish);
    }
    return ped;
}

namespace {

constexpr float VARIETY_SPEED = 3.0f;
constexpr int DELIVERY_CLIP = 2;

bool IsAthletic(const PedestrianScript& ped) {
    return ped.specialType == static_cast<int>(PedVisualType::Athletic);
}

void SetWalkingClip(PedestrianScript& ped,
                    const std::vector<std::shared_ptr<const engine::AnimationClip>>& clips,
                    const size_t index) {
    if (index < clips.size() && clips[index] != nullptr && ped.overrideController != nullptr) {
        ped.overrideController->Set("Walking", clips[index]);
    }
}

} // namespace

// One random index picks both the body and its clip, which keeps the two matched. A missing body
// or clip is skipped on its own, and the speed is still changed.
void BonusScript::TurnJogger(PedestrianScript& ped) const {
    if (IsAthletic(ped)) {
        return;
    }
    const size_t jogger = static_cast<size_t>(engine::Random::Range(0, 2));
    const auto& joggers = Catalogue().bodies().joggers;
    if (ped.smr && jogger < joggers.size()) {
        ped.smr->SetStyle(joggers[jogger]);
    }
    SetWalkingClip(ped, joggingClips, jogger);
    ped.Handler().SetSpeed(VARIETY_SPEED);
}

void BonusScript::TurnDeliveryMan(PedestrianScript& ped) const {
    if (IsAthletic(ped)) {
        return;
    }
    if (ped.smr && Catalogue().bodies().deliveryMan) {
        ped.smr->SetStyle(Catalogue().bodies().deliveryMan);
    }
    // The two joggers use clips 0 and 1 of the same list, so the delivery man's comes third.
    SetWalkingClip(ped, joggingClips, DELIVERY_CLIP);
    const engine::Ref<engine::Transform> hand =
        ped.hands.empty() ? engine::Ref<engine::Transform>() : ped.hands[0];
    if (hand && LevelScript::Instance != nullptr) {
        if (engine::GameObject* const box = engine::Instantiate(
                LevelScript::Instance->packageBoxPrefab, ped.transform().position(),
                glm::quat(1, 0, 0, 0), hand.Get())) {
            // The box is already a child of the hand here, so these local values override the
            // world position it was created at and fix it in the grip.
            box->transform().SetLocalScale(glm::vec3(0.58f));
            box->transform().SetLocalEulerAngles({-138.0f, -26.0f, -60.0f});
            box->transform().SetLocalPosition({0.0f, 0.227f, 0.016f});
        }
    }
    ped.Handler().SetSpeed(VARIETY_SPEED);
}

// Works in the layout's local space. The order matters: the template is finished before it is
// copied, the copies are placed before the last one is dressed up, and the chest is lined up with
// that last one at the end.
void BonusScript::BuildRunway(engine::Transform& layout, const float length) {
    engine::Transform* const floor = Child(&layout, 0);
    engine::Transform* const platforms = Child(&layout, 1);
    engine::Transform* const chestGroup = Child(&layout, 2);
    engine::Transform* const platformTemplate = Child(platforms, 0);
    // A template can only be found under an existing parent, so this check also covers platforms
    // being null.
    if (floor == nullptr || platformTemplate == nullptr) {
        spdlog::error("finish layout '{}' has no runway floor or platform template",
                      layout.gameObject().name);
        return;
    }
    const glm::vec3 floorScale = floor->localScale();
    floor->SetLocalScale({floorScale.x, floorScale.y, length});
    platforms->SetLocalPosition(
        {platforms->localPosition().x, platforms->localPosition().y, length});
    for (const int end : {2, 3}) {
        if (engine::Transform* const piece = Child(chestGroup, end)) {
            const glm::vec3 at = piece->localPosition();
            piece->SetLocalPosition({at.x, at.y, length + 0.155f});
        }
    }

    const bool unlit = GCM::Android() && LevelScript::Instance != nullptr &&
                       LevelScript::Instance->bordUnlitMaterial != nullptr;
    // Done before the copies are made, so they inherit the unlit material from the template.
    if (unlit) {
        for (engine::MeshRenderer* const renderer :
             Child(platformTemplate, 0)
                 ->gameObject()
                 .GetComponentsInChildren<engine::MeshRenderer>()) {
            renderer->SetSharedMaterial(LevelScript::Instance->bordUnlitMaterial);
        }
    }

    plats.clear();
    // The template itself serves as platform 0. The order in plats is the order along the runway,
    // and Land uses the position in this list as the platform's index for the earnings.
    plats.emplace_back(platformTemplate);
    const int count = BonusRunway::PlatformCount(incremental);
    for (int i = 1; i < count; ++i) {
        engine::GameObject* const copy = engine::Instantiate(
            platformTemplate->gameObject(), layout.position(), glm::quat(1, 0, 0, 0), platforms);
        if (copy == nullptr) {
            spdlog::error("platform template cannot be copied; the runway stops at {}", i);
            break;
        }
        plats.emplace_back(&copy->transform());
    }

    engine::Transform* const templateBody = Child(platformTemplate, 0);
    engine::MeshRenderer* const templateRenderer =
        templateBody != nullptr ? templateBody->gameObject().GetComponent<engine::MeshRenderer>()
                                : nullptr;
    // Read once before any platform is tinted, so each hue starts from the same base colour and
    // not from one already shifted.
    const glm::vec4 baseColor = templateRenderer != nullptr && templateRenderer->sharedMaterial()
                                    ? templateRenderer->sharedMaterial()->color
                                    : glm::vec4(1.0f);
    // Uses the platforms that exist, not the number wanted: if copying stopped early, the hues
    // still spread over the whole runway and the last real platform gets the special treatment.
    const int total = static_cast<int>(plats.size());
    for (int i = 0; i < total; ++i) {
        engine::Transform& platform = *plats[static_cast<size_t>(i)];
        platform.SetLocalPosition({0.0f, 0.0f, tuning::PLATFORM_LENGTH * static_cast<float>(i)});
        const glm::vec3 scale = platform.localScale();
        platform.SetLocalScale({scale.x, scale.y, tuning::PLATFORM_LENGTH});
        if (engine::Transform* const label = Child(&platform, 1)) {
            if (engine::Text* const text = label->gameObject().GetComponent<engine::Text>()) {
                text->SetText(BonusRunway::Label(i));
            }
            const glm::vec3 labelScale = label->localScale();
            label->SetLocalScale({labelScale.x, tuning::LABEL_HEIGHT_SCALE, labelScale.z});
        }
        if (engine::Transform* const body = Child(&platform, 0)) {
            if (auto* const renderer = body->gameObject().GetComponent<engine::MeshRenderer>()) {
                renderer->material().color =
                    MF::ChangeHSV(baseColor, BonusRunway::Hue(i, total), 0);
            }
        }
    }

    engine::Transform& last = *plats.back();
    engine::Transform* const lastBody = Child(&last, 0);
    if (engine::Transform* const tall = Child(lastBody, TALL_MARKER)) {
        tall->SetLocalScale({1.0f, 5.0f, 1.0f});
        tall->SetLocalPosition({0.0f, 0.0f, 1.0f});
    }
    if (engine::Transform* const label = Child(&last, 1)) {
        label->gameObject().SetActive(false);
    }
    if (chest && lastBody != nullptr) {
        // Only z is taken from the last platform, so the chest keeps its own side position and
        // height.
        const glm::vec3 at = chest->position();
        chest->SetPosition({at.x, at.y, lastBody->position().z});
    }
}

// Can be called again without harm during a flight: flying_ is set before the routine starts, and
// a second call returns at once.
void BonusScript::Launch() {
    if (flying_) {
        return;
    }
    if (!finalRagdoll) {
        spdlog::warn("no final victim to launch; the win screen follows");
        CallForWinScreen();
        return;
    }
    flying_ = true;
    StartRoutine(PuppetFly());
}

LaunchInput BonusScript::LaunchConditions() const {
    LaunchInput input;
    input.incremental = incremental;
    // Calling an empty std::function throws, so the callback is tested first and a missing one
    // counts as level 0.
    input.powerLevelFraction = incremental && powerLevelFraction ? powerLevelFraction() : 0.0f;
    input.extraSpeedNormalized =
        PlayerScript::Instance != nullptr ? PlayerScript::Instance->extraSpeedNormalized() : 0.0f;
    input.earlyStage = GCM::LS0() || GCM::LS1();
    input.level = GCM::cl();
    return input;
}

// Mixes scripted motion with physics. Each frame the whole victim is carried forward at a falling
// speed, while gravity and one impulse move its bodies. The routine runs over many frames, so
// references are tested again in the loop condition instead of being trusted from the start.
engine::Routine BonusScript::PuppetFly() {
    const engine::Ref<PedestrianScript> ragdoll = finalRagdoll;
    if (ragdoll->puppetT) {
        ragdoll->puppetT->gameObject().SetActive(true);
    }
    ragdoll->dead = true;
    if (ragdoll->puppet) {
        ragdoll->puppet->Kill();
    }
    ragdoll->Handler().SetEnabled(false);
    const engine::Ref<engine::Transform> hips =
        ragdoll->hips ? ragdoll->hips : engine::Ref<engine::Transform>(&ragdoll->transform());
    if (CamScript::Instance != nullptr) {
        CamScript::Instance->target = hips;
    }

    const LaunchPlan launch = BonusLaunch::Compute(LaunchConditions(), BonusLaunch::GlobalDice());
    if (incremental && CamScript::Instance != nullptr) {
        CamScript::Instance->lerp = tuning::CAMERA_LERP;
    }
    const glm::vec3 direction{0.0f, 0.0f, 1.0f};
    float speed = launch.speed;
    float elapsed = 0.0f;
    int frame = 0;
    auto bodySpeed = [&ragdoll] {
        const engine::Rigidbody* const body = ragdoll && !ragdoll->mainRigidBodies.empty()
                                                  ? ragdoll->mainRigidBodies[0].Get()
                                                  : nullptr;
        return body != nullptr ? glm::length(body->velocity()) : 0.0f;
    };
    // The hips dropping to the landing height always ends the flight. Otherwise an incremental run
    // flies on, while a normal one also ends when the body is slow. The minimum time keeps that
    // second test from firing at the start, before the impulse has given the body any speed.
    auto stillFlying = [&] {
        if (!ragdoll || !hips || hips->position().y <= tuning::LANDED_HIPS_HEIGHT) {
            return false;
        }
        return incremental || elapsed < tuning::MIN_FLIGHT_SECONDS ||
               bodySpeed() >= tuning::LANDED_BODY_SPEED;
    };
    bool runStopped = false;
    while (stillFlying()) {
        if (!ragdoll->mainRigidBodies.empty()) {
            if (engine::Rigidbody* const root = ragdoll->mainRigidBodies[0].Get()) {
                glm::vec3 velocity = root->velocity();
                // Sideways speed is removed every frame, so collisions cannot push the victim off
                // the line of the platforms.
                velocity.x = 0.0f;
                root->SetVelocity(velocity);
            }
        }
        ragdoll->transform().Translate(direction * speed * GCM::sfm, engine::Space::World);
        speed = MoveTowards(speed, 0.0f, launch.deceleration * GCM::sfm);
        // The frame counter passes this value once, so the impulse is given a single time.
        if (frame == tuning::IMPULSE_FRAME) {
            // Stronger launches get a flatter push. In a normal run a speed of 0.6 gives mix 2.0,
            // so 32 up and 16 forward before the speed is applied.
            const glm::vec3 push =
                incremental
                    ? glm::vec3(0.0f, glm::mix(1.8f, 0.9f, launch.power), 0.5f) * 8.0f
                    : glm::vec3(0.0f, glm::mix(2.5f, 1.5f, launch.speed / 1.2f), 1.0f) * 16.0f;
            for (const engine::Ref<engine::Rigidbody>& body : ragdoll->mainRigidBodies) {
                if (body) {
                    // Multiplying by mass gives every body the same change of velocity, so heavy
                    // and light limbs start off together.
                    body->AddForce(push * launch.speed * body->mass(), engine::ForceMode::Impulse);
                }
            }
        }
        ++frame;
        elapsed += engine::Time::smoothDeltaTime();
        // Once: a run the player starts again during the flight is its own.
        if (!runStopped && FX::RunLoopPlaying()) {
            FX::PlayRun(0);
            runStopped = true;
        }
        co_await engine::NextFrame();
    }
    Land(hips ? hips->position() : transform().position());
}

int BonusScript::PlatformIndexOf(const engine::Transform* const platform) const {
    for (size_t i = 0; i < plats.size(); ++i) {
        if (plats[i].Get() == platform) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Both outcomes raise OnLanded. A miss passes the same earnings twice, for example -1, 120, 120,
// and asks for the win screen here; a hit leaves that to Celebrate.
int BonusScript::Land(const glm::vec3 hips) {
    const std::uint32_t mask = GCM::Instance != nullptr ? GCM::Instance->defaultLayer
                                                        : engine::LayerMask::DefaultRaycastLayers;
    const int earnedBefore = GCM::Instance != nullptr ? GCM::Instance->earned : 0;
    engine::RaycastHit hit;
    // Starting above the hips lets the ray meet the platform's top even if the hips have sunk to
    // its surface.
    const bool below = engine::Physics::Raycast(hips + glm::vec3(0.0f, tuning::RAY_HEIGHT, 0.0f),
                                                {0.0f, -1.0f, 0.0f}, tuning::RAY_LENGTH, mask, hit);
    if (!below || hit.collider == nullptr || hit.collider->gameObject().tag != RUNWAY_TAG) {
        OnLanded.Invoke(-1, earnedBefore, earnedBefore);
        CallForWinScreen();
        return -1;
    }
    engine::Transform& piece = hit.collider->transform();
    // The collider sits on the platform's body, while plats holds the parent, so the parent is
    // what gets looked up.
    const int index = PlatformIndexOf(piece.parent());
    if (index < 0) {
        spdlog::warn("landed on '{}', which is no runway platform", piece.gameObject().name);
        OnLanded.Invoke(-1, earnedBefore, earnedBefore);
        CallForWinScreen();
        return -1;
    }
    if (CamScript::Instance != nullptr) {
        CamScript::Instance->target = Child(piece.parent(), 1);
    }
    BurstConfetti(piece);
    if (GCM::Instance != nullptr) {
        GCM::Instance->earned = BonusRunway::LandingEarnings(GCM::Instance->earned, index);
    }
    OnLanded.Invoke(index, earnedBefore, GCM::Instance != nullptr ? GCM::Instance->earned : 0);
    const bool chestPlatform = index == static_cast<int>(plats.size()) - 1;
    if (chestPlatform && chest) {
        if (engine::Transform* const effect =
                Child(Child(chest.Get(), CHEST_EFFECT_GROUP), CHEST_EFFECT)) {
            effect->gameObject().SetActive(true);
        }
    }
    if (CamScript::Instance != nullptr) {
        glm::vec3& offset = CamScript::Instance->bonusOffset;
        const float length = glm::length(offset);
        const glm::vec3 turned{offset.x / 1.25f, offset.y, offset.z};
        if (glm::length(turned) > 0.0f) {
            // Pulls the camera towards the centre line, then doubles its distance. Normalizing
            // first keeps the shrunken x from shortening the result: an offset of (0, 3, 4),
            // length 5, becomes (0, 6, 8).
            offset = glm::normalize(turned) * length * 2.0f;
        }
    }
    Haptics::SuccessVibration(4);
    FX::Play(&FX::bodyFall);
    StartRoutine(Celebrate(engine::Ref<engine::Transform>(&piece), chestPlatform));
    return index;
}

void BonusScript::BurstConfetti(const engine::Transform& piece) const {
    // An empty list has to stop here, since the random pick below would index into it.
    if (FX::Instance == nullptr || FX::Instance->confettiDirectionalPrefabs.empty()) {
        return;
    }
    const std::vector<std::string>& prefabs = FX::Instance->confettiDirectionalPrefabs;
    const glm::vec3 scale = piece.lossyScale();
    const glm::quat upward = glm::quat(glm::radians(glm::vec3(-90.0f, 0.0f, 0.0f)));
    constexpr std::array<glm::vec2, 4> SIGNS{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    for (const glm::vec2 sign : SIGNS) {
        const glm::vec3 at =
            piece.position() +
            glm::vec3(scale.x * sign.x * 0.4f, 2.0f + scale.y * 0.5f, scale.z * sign.y * 0.4f);
        const std::string& prefab = prefabs[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(prefabs.size())))];
        engine::Instantiate(prefab, at, upward);
    }
}

void BonusScript::ShowWinScreenBehindAdvert() {
    if (GCM::cl() < 1 || !Kelvari::IsInterstitialAvailable()) {
        CallForWinScreen();
        return;
    }
    Kelvari::ShowInterstitial(
        [] {
            // The advert may close after this component is gone, so the instance is looked up
            // again at that moment.
            if (Instance != nullptr) {
                Instance->CallForWinScreen();
            }
        },
        false, AFTER_ENDING_PLACEMENT);
}

// Takes the reference by value because the routine goes on after Land has returned. The first loop
// runs for the celebration's length and calls the win screen on the way; the second keeps only the
// shimmer going.
engine::Routine BonusScript::Celebrate(const engine::Ref<engine::Transform> piece,
                                       const bool chestPlatform) {
    engine::Ref<engine::Transform> platform(piece ? piece->parent() : nullptr);
    engine::Ref<engine::Transform> lid(chestPlatform && chest ? Child(chest.Get(), CHEST_LID)
                                                              : nullptr);
    // Stored before the loop, because the chest rises relative to where it began. Reading it each
    // frame would move the goal along with the chest.
    const float chestStartY = chest ? chest->position().y : 0.0f;
    engine::MeshRenderer* const renderer =
        piece ? piece->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
    const engine::Ref<engine::MeshRenderer> shimmer(renderer);
    // On the chest platform child 3 is the tall marker, which BuildRunway has already sized, so
    // only the first three children grow.
    const int growing = chestPlatform ? GROWING_CHILDREN - 1 : GROWING_CHILDREN;
    const glm::quat lidOpen =
        glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, tuning::LID_OPEN_DEGREES)));
    float elapsed = 0.0f;
    float angle = 0.0f;
    bool winScreenCalled = false;
    auto shine = [&] {
        if (shimmer) {
            // Maps the sine from -1..1 to 0..1. Angle 0 gives 0.5, halfway between the low and
            // high shimmer, and 90 degrees gives the high end.
            const float wave = (std::sin(glm::radians(angle)) + 1.0f) * 0.5f;
            shimmer->material().SetFloat("_Metallic",
                                         glm::mix(tuning::SHIMMER_LOW, tuning::SHIMMER_HIGH, wave));
        }
        angle += tuning::SHIMMER_DEGREES_PER_FRAME * GCM::sfm;
    };
    while (elapsed < tuning::CELEBRATION_SECONDS) {
        // The flag makes this happen once, although the condition stays true for the remaining
        // frames.
        if (!winScreenCalled && elapsed >= tuning::WIN_SCREEN_AFTER) {
            winScreenCalled = true;
            ShowWinScreenBehindAdvert();
        }
        if (piece) {
            for (int i = 0; i < std::min(growing, piece->childCount()); ++i) {
                engine::Transform* const child = piece->GetChild(i);
                glm::vec3 scale = child->localScale();
                // Moves a fraction of the remaining distance each frame, so growth is quick at
                // first and then slows down.
                scale.y = glm::mix(scale.y, tuning::GROW_TARGET, GCM::sfm * tuning::GROW_RATE);
                child->SetLocalScale(scale);
            }
        }
        if (platform) {
            glm::vec3 at = platform->position();
            at.y = MoveTowards(at.y, tuning::RISE_HEIGHT, GCM::sfm * tuning::RISE_RATE);
            platform->SetPosition(at);
        }
        shine();
        if (lid) {
            lid->SetLocalRotation(
                glm::slerp(lid->localRotation(), lidOpen, GCM::sfm * tuning::LID_RATE));
        }
        if (chestPlatform && chest) {
            glm::vec3 at = chest->position();
            at.y =
                MoveTowards(at.y, chestStartY + tuning::RISE_HEIGHT, GCM::sfm * tuning::RISE_RATE);
            chest->SetPosition(at);
        }
        elapsed += engine::Time::smoothDeltaTime();
        co_await engine::NextFrame();
    }
    // Has no time limit: it runs until the renderer's reference becomes empty.
    while (shimmer) {
        shine();
        co_await engine::NextFrame();
    }
}

void BonusScript::CallForWinScreen() {
    if (CanvasScript::Instance != nullptr) {
        CanvasScript::Instance->LateAppearance(true, completeDuration);
    }
}

} // namespace game
