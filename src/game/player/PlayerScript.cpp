/*
 * Sets up the player and drives its frame. Awake finds the body by child order and publishes the
 * player to the camera, effects and canvas; Start then fits limits, speed, animation and scale to
 * the level and options. Update steers first and afterwards runs the slap scan, the finish check,
 * the fire decay and the chase danger. Slapping, the gang, leaving a box and the finish are
 * reached through hooks, which are tested before each call because they may be empty.
 */
#include "game/player/PlayerScript.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ragdoll/Puppet.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/core/AB.h"
#include "game/core/CanvasScript.h"
#include "game/core/ContentCatalogue.h"
#include "game/core/GCM.h"
#include "game/core/GamePhase.h"
#include "game/core/GeneralScript.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/feedback/FX.h"
#include "game/level/LevelScript.h"
#include "game/player/CamScript.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace game {

namespace {

// The character keeps half a unit from each street edge.
constexpr float EDGE_MARGIN = 0.5f;
// A broken upgrade value never stops the run.
constexpr float MIN_SPEED_UPGRADE = 0.5f;
constexpr float FIRE_DECAY_PER_FRAME = 0.0015f;
constexpr float WALK_RUN_MULTIPLIER = 1.3f;
constexpr float SNEAK_RUN_MULTIPLIER = 1.25f;
constexpr int WALK_CLIP_INDEX = 3;
constexpr glm::vec3 CROWN_OFFSET{0.0f, 0.167f, -0.05f};

// Difficulty 3 gives 1.05, 4 gives 1.1 and 5 or more 1.2. Lower values give 1, though the caller
// returns before asking for them.
float AdaptiveSpeedMultiplier(const int difficulty) {
    if (difficulty >= 5) {
        return 1.2f;
    }
    if (difficulty == 4) {
        return 1.1f;
    }
    return difficulty == 3 ? 1.05f : 1.0f;
}

engine::Transform* ChildAt(engine::Transform& parent, const size_t index) {
    const auto& children = parent.children();
    return index < children.size() ? children[index] : nullptr;
}

} // namespace

void PlayerScript::Awake() {
    Instance = this;
    t = &transform();
    // Both functions read the statics when called, so they follow whichever player is current.
    FX::player = [] { return t; };
    FX::playerOnBonusRun = [] { return Instance != nullptr && Instance->onBonus; };
    // The children are taken by index, so reordering them on the player object would pick the
    // wrong parts.
    puppetT = ChildAt(transform(), 1);
    main = ChildAt(transform(), 2);
    if (!main) {
        spdlog::error("player '{}' has no model child; it runs without a body", gameObject().name);
    }
    triggerCol = GetComponent<engine::Collider>();
    if (main) {
        childTriggerCollider = main->gameObject().GetComponent<engine::Collider>();
    }
    if (CamScript::Instance != nullptr) {
        // Configure reads Instance and `main`, so both have to be set by now. CamScript::Awake
        // must also have run, as it fills the camera's Instance.
        CamScript::Instance->Configure();
    } else {
        spdlog::warn("no follow camera in the scene; the player runs unwatched");
    }
    mainCamera = engine::Camera::main();
    newControl = true;
    m_CurrentSlapSound = m_SlapSound;
    InstallActionHooks();
    InstallEndHooks();
    // A bonus level's first tap sets the player sprinting.
    CanvasScript::hooks.startBonusSprint = [] {
        // OnDestroy leaves this hook installed, so it can be called with no player present.
        if (Instance != nullptr) {
            Instance->StartSprint(0.0f);
        }
    };
    if (GCM::Instance != nullptr) {
        GCM::Instance->RegisterAgent(GetComponent<engine::NavMeshAgent>(), AgentOrder::Player);
    }
}

void PlayerScript::Start() {
    // Takes both particle systems or neither; with one missing, the smoke and trail members stay
    // unset.
    if (sprintPSs.size() >= 2 && sprintPSs[0] && sprintPSs[1]) {
        whiteSmokes.emplace(*sprintPSs[0]);
        trails.emplace(*sprintPSs[1]);
        psParent = sprintPSs[0]->transform().parent();
    }
    if (anim && anim->controller()) {
        // The override controller allows clips to be swapped by name for this character.
        // ApplyWalkingStart relies on it, so it is created first.
        overrideController =
            std::make_shared<engine::AnimatorOverrideController>(anim->controller());
        anim->SetController(overrideController);
    }
    if (puppet) {
        puppet->gameObject().SetActive(false);
    }
    SetRestraintFromStreet();
    ApplyAdaptiveDifficulty();
    if (speedUpgradeFactor) {
        // A factor of zero, a negative one or NaN all end up as 0.5; std::max returns its first
        // argument when the comparison with NaN fails.
        speedUpgrade = std::max(MIN_SPEED_UPGRADE, speedUpgradeFactor());
    }
    ApplyWalkingStart();
    if (GCM::Instance != nullptr && GCM::Instance->gangMode) {
        if (hooks.spawnGang) {
            hooks.spawnGang(*this);
        }
        PutOnTheCrown();
    }
    ApplyBiggerScale();
}

void PlayerScript::OnDestroy() {
    // If another player has taken over the statics in its Awake, they belong to that one and must
    // survive.
    if (Instance == this) {
        Instance = nullptr;
        t = nullptr;
        FX::player = nullptr;
        FX::playerOnBonusRun = nullptr;
    }
}

void PlayerScript::SetRestraintFromStreet() {
    if (LevelScript::Instance == nullptr) {
        return;
    }
    const float width = LevelScript::Instance->width;
    // At a width of 1 or less the two limits would meet or cross, so the previous ones are kept.
    if (width <= 2.0f * EDGE_MARGIN) {
        spdlog::warn("street width {} leaves the player no room; keeping limits {}..{}", width,
                     restraint[0], restraint[1]);
        return;
    }
    // A street 8 wide gives limits of -3.5 and 3.5.
    restraint[0] = -(width * 0.5f - EDGE_MARGIN);
    restraint[1] = width * 0.5f - EDGE_MARGIN;
}

void PlayerScript::ApplyAdaptiveDifficulty() {
    const int difficulty = GCM::currentDifficultyLevel();
    if (!AB::AdaptiveDifficulty() || difficulty < 3) {
        return;
    }
    const float multiplier = AdaptiveSpeedMultiplier(difficulty);
    runAnimMult = multiplier;
    // Speed and run animation take the same factor so that they stay in step.
    speed *= multiplier;
    if (anim) {
        anim->SetFloat("fastRunMult", multiplier);
    }
}

// Applies just when GCM::editor is set: `startWalk` 0 picks a walk, 1 the sneak walk, and other
// values keep the run.
void PlayerScript::ApplyWalkingStart() {
    if (!GCM::editor || GeneralScript::Instance == nullptr || !overrideController) {
        return;
    }
    const int gait = GeneralScript::Instance->startWalk;
    if (gait != 0 && gait != 1) {
        return;
    }
    const auto& locomotion = Catalogue().locomotionClips();
    // Index 3 needs at least four walk clips. With fewer the run clip stays, but the speed is
    // still divided below.
    if (gait == 0 && locomotion.walks.size() > WALK_CLIP_INDEX) {
        overrideController->Set("Run Forward", locomotion.walks[WALK_CLIP_INDEX]);
    } else if (gait == 1) {
        overrideController->Set("Run Forward", locomotion.sneakWalk);
    }
    speed /= startWalkSpeedDiv;
    if (anim) {
        // Replaces the "fastRunMult" that ApplyAdaptiveDifficulty may have set, whereas the speed
        // change above adds to its factor; the order in Start matters.
        anim->SetFloat("fastRunMult", gait == 0 ? WALK_RUN_MULTIPLIER : SNEAK_RUN_MULTIPLIER);
    }
}

void PlayerScript::PutOnTheCrown() {
    if (LevelScript::Instance == nullptr || LevelScript::Instance->crownPrefab.empty() ||
        !headEnd) {
        return;
    }
    engine::GameObject* const crown =
        engine::Instantiate(LevelScript::Instance->crownPrefab, headEnd->position(),
                            headEnd->rotation(), headEnd.Get());
    if (crown != nullptr) {
        // The crown is a child of the head, so this local pose keeps it at a fixed offset while
        // the head moves. The quaternion, w first, is the identity.
        crown->transform().SetLocalPosition(CROWN_OFFSET);
        crown->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

// The slap distances grow with the body so that reach matches size. The factor multiplies the
// current values, so a second call would enlarge everything again.
void PlayerScript::ApplyBiggerScale() {
    if (!AB::EnemyVariety2()) {
        return;
    }
    const float multiplier = GCM::Instance != nullptr ? GCM::Instance->biggerScaleMult : 1.15f;
    transform().SetLocalScale(transform().localScale() * multiplier);
    maxSlapDstX *= multiplier;
    hitMaxDst *= multiplier;
    hitMaxDstDef *= multiplier;
}

void PlayerScript::Update() {
    // Comes before the early return because nothing else in Update runs while the player is
    // hidden.
    if (m_IsHidden && engine::Input::GetKeyDown(engine::Key::M) && hooks.exitBox) {
        hooks.exitBox();
    }
    // Read afresh after the hook: if exitBox cleared the flag, the rest of this frame runs
    // normally.
    if (m_IsHidden) {
        return;
    }
    if (!dead && GCM::Playing) {
        SteerAndMove();
        if (!jumping && hooks.slapScan) {
            hooks.slapScan();
        }
        // Holds on each frame past the finish and not just the first, so the hook has to cope with
        // repeated calls.
        if (LevelScript::Instance != nullptr &&
            transform().position().z > LevelScript::Instance->finishZ && hooks.crossedLine) {
            hooks.crossedLine();
        }
        if (!onFever && !onBonus) {
            // At sfm 1 a full bar drains in about 667 frames; SetFire stops it at zero.
            SetFire(fire_ - FIRE_DECAY_PER_FRAME * GCM::sfm);
        }
        if (RemoteConfigsLoader::ABTestRemoteConfig.FreezeRV) {
            UpdateChaseDanger();
        }
    } else if (!dead && revivedPlayer && engine::Input::GetMouseButtonDown(0) &&
               !GamePhase::Complete() && CanvasScript::Instance != nullptr &&
               !CanvasScript::Instance->overOnce) {
        // Once the level is over the screens after it hide the complete panel; a tap on them
        // must not start the run again.
        CanvasScript::Instance->StartGame();
    }
    // Also runs when the player is dead or play has not started.
    if (hooks.turnGloves) {
        hooks.turnGloves();
    }
}

// `realExtraSpeed` is computed from the speed at this moment: 0.5 at speed 10 gives 5. A later
// change of `speed` does not reach it until the next call. The hook runs last so that it sees both
// new values.
void PlayerScript::SetExtraSpeedNormalized(const float value) {
    extraSpeedNormalized_ = std::clamp(value, 0.0f, 1.0f);
    realExtraSpeed = extraSpeedNormalized_ * speed;
    if (hooks.boostChanged) {
        hooks.boostChanged(*this);
    }
}

// Changing the fire through here keeps the canvas bar equal to the clamped value.
void PlayerScript::SetFire(const float value) {
    fire_ = std::clamp(value, 0.0f, 1.0f);
    if (CanvasScript::Instance != nullptr && CanvasScript::Instance->fireFill) {
        CanvasScript::Instance->fireFill->SetFillAmount(fire_);
    }
}

} // namespace game
