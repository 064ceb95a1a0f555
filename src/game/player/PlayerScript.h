#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/ParticleVar.h"
#include "game/feedback/SoundInfo.h"
#include "game/player/PlayerActionHooks.h"
#include "game/player/PlayerHooks.h"
#include "game/player/RagdollBase.h"

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AnimatorOverrideController;
class Camera;
class Collider;
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

class GangAllyScript;
class HideBox;
class PedestrianScript;
class SkinUpdater;
struct AllySpot;

// What the fire one felled pedestrian is worth depends on.
struct FireGainContext {
    int specialType = 0;
    bool cop = false;
    // The level stage 0..4 the game manager reports; anything else counts as none.
    int stage = -1;
    bool adaptiveDifficulty = false;
    int difficulty = 0;
    bool gangMode = false;
    bool bossMode = false;
    bool bonusMode = false;
};

// The offers and the finish run the player hands over to; their owners fill these. An empty
// hook is skipped: without a revive offer a death goes to the fail screen.
struct PlayerEndHooks {
    // The revive offer's countdown after a death.
    std::function<void()> startReviveCountdown;
    // The offer to skip a lost boss level, in place of the revive.
    std::function<void()> startSkipLevelCountdown;
    // The finish victims that become the slap candidates after the line.
    std::function<std::vector<engine::Ref<PedestrianScript>>()> bonusPeds;
    // The width of the finish platform the player is held within.
    std::function<float()> bonusPlatformWidth;
    // The z past which the victims stand and the approach to the last one begins.
    std::function<float()> ragdollsFinishLine;
    // The last victim, the jump kick's target.
    std::function<engine::Transform*()> finalRagdoll;
    // Launches the last victim over the multiplier platforms.
    std::function<void()> puppetFly;
    // The full-screen tap prompt that lets the player out of a box: shown with a fade and a
    // text; every tap calls back with the label to rewrite. Hidden with a fade.
    std::function<void(float fade, const std::string& text, std::function<void(std::string&)>)>
        showTapTap;
    std::function<void(float fade)> hideTapTap;
    // The tap prompt of the tap ending; and its end when the kick lands.
    std::function<void()> startTapTapEnd;
    std::function<void()> stopTapTap;
};

// The player's character: runs forward by itself, is steered by dragging one finger
// sideways, and carries the state its slapping, boosts, death and finish share.
class PlayerScript : public RagdollBase {
public:
    inline static engine::Event<> OnPlayerDeath;
    inline static PlayerScript* Instance = nullptr;
    // A full screen width of finger travel is this many units sideways, before aspect
    // correction.
    static constexpr float DRAG_UNITS_PER_SCREEN = 13.5f;
    inline static engine::Transform* t = nullptr;
    // Where this player reaches the classes built around it; they fill these when they exist.
    inline static PlayerHooks hooks;

    engine::Event<> OnEnterInTheBox;
    engine::Event<> OnExitTheBox;
    // Base forward speed in units per frame at 60 frames per second.
    float speed = 0.05f;
    // The bought speed upgrade's factor on the player's own run; the street keeps its pace.
    float speedUpgrade = 1.0f;
    // Read once when the player starts; the economy fills it.
    inline static std::function<float()> speedUpgradeFactor;
    bool holding = false;
    glm::vec2 startMouse{0.0f};
    glm::vec2 currentMouse{0.0f};
    float startX = 0.0f;
    // Steering offset in units that drives the body's yaw.
    float turnAngle = 0.0f;
    // The smoothed forward speed actually applied.
    float varSpeed = 0.0f;
    // Left and right limit of x.
    std::array<float, 2> restraint{-4.0f, 4.0f};
    bool crossedLine = false;
    // Jump height profile over 0..1, scaled by jumpHeight.
    std::function<float(float)> jumpCurve;
    // Slap in progress per slot: 0 left hand, 1 right hand, 2 push.
    std::array<bool, 3> hitting{false, false, false};
    std::vector<engine::Ref<PedestrianScript>> peds;
    std::array<engine::Ref<engine::Transform>, 2> hands;
    // Element 0 white smoke, 1 speed trails, the last the fever-only effect.
    std::vector<engine::Ref<engine::ParticleSystem>> sprintPSs;
    engine::Ref<engine::Collider> triggerCol;
    float hitMaxDstDef = 1.35f;
    float hitMaxDst = 1.35f;
    bool onBonus = false;
    std::array<engine::Ref<engine::Transform>, 2> gloves;
    std::optional<ParticleVar> trails;
    std::optional<ParticleVar> whiteSmokes;
    bool feverOnce = false;
    // Additive speed of the booster, stumble or jump.
    float accExtra = 0.0f;
    engine::Ref<engine::Camera> mainCamera;
    std::vector<engine::Ref<engine::Transform>> arms;
    std::vector<SoundInfo> m_SlapSound;
    float m_TimerExitBox = 2.0f;
    int m_MinTapRequired = 6;
    int m_HideTapCount = 0;
    float m_HiddenTimer = 0.0f;
    glm::vec3 m_LastestMousePosition{0.0f};
    std::vector<SoundInfo> m_CurrentSlapSound;
    engine::Ref<HideBox> m_HiddenBox;
    bool m_IsHidden = false;
    engine::Ref<SkinUpdater> m_SkinUpdater;
    engine::Ref<engine::Transform> headEnd;
    float realExtraSpeed = 0.0f;
    engine::Ref<engine::Transform> psParent;
    bool onFever = false;
    bool revivedPlayer = false;
    std::shared_ptr<engine::AnimatorOverrideController> overrideController;
    bool newControl = false;
    float runAnimMult = 1.0f;
    float maxSlapDstX = 2.0f;
    float startWalkSpeedDiv = 1.75f;
    std::vector<std::shared_ptr<AllySpot>> allySpots;
    std::vector<engine::Ref<GangAllyScript>> activeAllies;
    float jumpHeight = 7.0f;
    engine::Ref<engine::Collider> childTriggerCollider;
    bool sprinting = false;
    float elapsed = 0.0f;
    bool startWalkOnce = false;
    bool accelerating = false;
    float accelElapsed = 0.0f;
    bool slowing = false;
    bool jumping = false;
    // What killed the player last ("saw", "glove", "bullet", "chaser", "cop"); empty before.
    std::string causeOfDeath;

    float targetSpeed() const { return speed * speedUpgrade + realExtraSpeed + accExtra; }
    float extraSpeedNormalized() const { return extraSpeedNormalized_; }
    // Boost fraction 0..1; what it does to the speed belongs to the boost routines.
    void SetExtraSpeedNormalized(float value);
    float fire() const { return fire_; }
    // Clamped to 0..1; the gauge on the screen shows it.
    void SetFire(float value);
    bool IsHidden() const { return m_IsHidden; }

    // The animator's "vel" for a forward speed: idle, run or fast run.
    static float RunAnimVelocity(float forwardSpeed, float baseSpeed);
    // Sets "vel" from targetSpeed by the same rule the run uses each frame.
    void UpdateRunAnim();
    // Re-anchors the drag where the finger is now, so a resumed run does not jump sideways.
    void ResetInputPosition();

    // Slapping and the boosts reach other classes through these.
    inline static PlayerActionHooks actions;
    // The death offers and the finish run reach other classes through these.
    inline static PlayerEndHooks endHooks;

    // Ends the run unless already dead or in a jump, and picks the revive, the skip or the fail
    // screen.
    void Die(bool puppetKill);
    // Names the cause, then dies through `actions.die`.
    void DieOf(const char* cause, bool puppetKill);
    // Acts once: the victims, the confetti, the win streak, then the approach and the kick.
    void CrossedLine();
    engine::Routine BonusStage();
    // The celebration on the finish: the cheer, the landing dust under the player and
    // confetti either side of it.
    void FinishAesthetics();
    // Dives into the box along its path unless already hidden.
    void EnterInTheBox(HideBox& box);
    void ExitBox();
    void HiddenAnimTrigger(bool on);
    // One tap on the box's prompt: shakes, counts down after the first seconds, then lets out.
    void OnHideTap(std::string& label);
    static constexpr float FAIL_SCREEN_DELAY = 0.5f;
    static constexpr float TAP_FREE_SECONDS = 3.0f;
    static constexpr float BOX_INPUT_PIXELS = 100.0f;
    static constexpr float KICK_DISTANCE = 11.0f;
    static constexpr float KICK_TIME = 0.5f;
    static constexpr float SLAM_TIME = 0.47f;

    // A slap candidate, in the order the spawners made them; the gang's too.
    void AddPed(PedestrianScript& ped);
    // Puts the ally into the lowest free place of the formation; with none free it keeps
    // waiting.
    void AddAlly(GangAllyScript& ally);
    // Starts at most one slap and drops at most one candidate.
    void SlapScan();
    engine::Routine Hit(engine::Ref<PedestrianScript> ped, int side);
    // A swing at something that does not fall.
    engine::Routine HitNotPedestrian(int side);
    engine::Routine PedFallWait(engine::Ref<PedestrianScript> ped, bool uppercut, int side);
    void PedFall(PedestrianScript& ped, bool uppercut, int side);
    void KillPedsAround(glm::vec3 position, float radius);
    // A random one of the current slap sounds; null when there are none.
    const SoundInfo* GetRandSlap() const;
    void SetSlapAudio(std::vector<SoundInfo> sounds, bool playOnSet);
    // The dresser on the player's object, found on first use; null when it has none.
    SkinUpdater* GetSkinUpdater();
    // The state is the current one on the layer, or the one a transition leads to.
    bool IsPlaying(std::string_view state, int layer) const;
    void TurnGloves();
    void OnTriggerEnter(engine::Collider& other) override;

    static float FireGain(const FireGainContext& context);
    // Adds a felled pedestrian's fire; a full gauge starts the fever.
    void GainFire(const PedestrianScript& ped);
    engine::Routine StartFever();
    void SwitchFeverFX(bool on);
    void PlaySprintPS(bool on, bool withFever);
    engine::Routine Sprint(float elapsedReset);
    // Starts the sprint, or resets the running one's timer.
    void StartSprint(float elapsedReset);
    // Ends the running sprint at once, with its effects.
    void StopSprint();
    engine::Routine Accelerate();
    engine::Routine DoSlow(float duration);
    engine::Routine Jump();
    // The trail and smoke strength that follows the boost fraction.
    void ApplyBoostVisuals();

    static constexpr float SLAP_IMPACT_TIME = 0.55f;
    static constexpr float SLAP_LOOK_AHEAD_FRAMES = 18.0f;
    static constexpr float PASSED_MARGIN = 0.5f;
    static constexpr float RESTART_SECONDS = 0.075f;
    static constexpr float SPRINT_SECONDS = 1.5f;
    static constexpr float BONUS_LEVEL_SPRINT_SECONDS = 50.0f;
    static constexpr float SPRINT_BOOST = 0.3f;
    static constexpr float FEVER_BOOST = 0.4f;
    static constexpr float BOOSTER_SECONDS = 1.5f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Pointer {
        bool down = false;
        glm::vec2 screen{0.0f};
    };

    Pointer ReadPointer() const;
    glm::vec2 ToViewport(glm::vec2 screen) const;
    void SteerAndMove();
    void Steer(const Pointer& pointer);
    void MoveForward();
    void Lean();
    void SetRunAnim(float forwardSpeed);
    void SetRestraintFromStreet();
    void ApplyAdaptiveDifficulty();
    void ApplyWalkingStart();
    void PutOnTheCrown();
    void ApplyBiggerScale();
    void UpdateChaseDanger();
    void InstallActionHooks();
    void InstallEndHooks();
    void ChooseAfterDeath();
    // The front of the gang runs at the finish victims too.
    void ShareFinishVictims();
    void BurstConfetti(glm::vec3 left, glm::vec3 right, engine::Transform* parent) const;
    engine::Routine ApproachAndKick(engine::Ref<engine::Transform> target);
    void InTheBox();
    bool InputExitBox();
    void ShakeHiddenBox();
    engine::Routine TimerExitTheBox();
    engine::Routine ExitBoxOnRelease();
    void TapTapExitBoxPopup();
    void EndWalkingStart();
    void HitByBullet(engine::Collider& bullet);
    void HitByCutter();
    void HitByGlove(engine::Collider& glove);
    void TakeBooster(engine::Collider& booster);
    void TakeRamp(engine::Collider& ramp);
    glm::vec3 BodyPosition() const;
    void ScaleArms(float target);
    engine::Routine RelaxArms();

    float extraSpeedNormalized_ = 0.0f;
    float fire_ = 0.0f;
    engine::RoutineHandle sprintRoutine_;
};

} // namespace game
