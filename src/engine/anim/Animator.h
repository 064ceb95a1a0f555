#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/Pose.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorController;
class AnimationClip;
class RuntimeAnimatorController;
class Rig;
struct AnimatorState;
struct AnimatorTransition;
struct Motion;

enum class AnimatorUpdateMode {
    Normal,       // game time: slows and stops with the time scale
    UnscaledTime, // real frame time
};

// Plays a controller on a character: holds its parameter values and where each layer's state
// machine stands, and every frame (after Update and routines, before LateUpdate) steps them
// and writes the blended pose onto the Rig under it.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const RuntimeAnimatorController> controller);

    // A controller over the same states (an override of the current one) keeps the playback
    // and parameters; any other restarts every layer in its default state.
    void SetController(std::shared_ptr<const RuntimeAnimatorController> controller);
    const std::shared_ptr<const RuntimeAnimatorController>& controller() const {
        return controller_;
    }
    // By default the first Rig found on this object or below it.
    void SetRig(Rig* rig);
    Rig* rig() const;

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    int GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    // Jumps straight into a state, ending any transition. Layer -1 means the first layer that
    // has a state of that name.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    void PlayInFixedTime(std::string_view state, int layer = -1, float seconds = 0.0f);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state a transition is blending into; empty (no name) when not in transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // Whether `state` plays on `layer` or is being blended into; false for a missing layer.
    bool IsPlaying(std::string_view state, int layer) const;
    // Empty for a layer that does not exist.
    std::string_view CurrentStateName(int layer) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Multiplies the playback rate; 0 freezes the pose where it is.
    float speed() const { return speed_; }
    void SetSpeed(float speed);
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // Steps the state machines by `deltaSeconds` (before `speed`) and writes the pose. The
    // frame calls it; tests and tools may call it directly.
    void Advance(float deltaSeconds);

    using EventHandler = std::function<void(const FiredAnimationEvent&)>;
    int AddEventHandler(EventHandler handler);
    void RemoveEventHandler(int handlerId);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationService;

    struct LayerPlayback {
        int current = -1;
        float currentTime = 0.0f; // normalized
        float currentPrevious = 0.0f;
        bool currentEntered = true; // the first step counts events at its start time too
        int next = -1;
        float nextTime = 0.0f;
        float nextPrevious = 0.0f;
        bool nextEntered = true;
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
        float weight = 1.0f;
    };
    struct BlendWeights {
        int first = -1;
        int second = -1;
        float secondWeight = 0.0f;
    };
    struct PendingEvent {
        const AnimationEvent* event;
        std::shared_ptr<const AnimationClip> clip;
        int layer;
    };

    const AnimatorController* definition() const;
    int ParameterIndex(std::string_view name, int typeMask, const char* use) const;
    void ResetPlayback();
    void EnterState(LayerPlayback& playback, int state, float normalizedTime) const;

    void StepLayer(int layer, float step);
    bool TryStartTransition(int layer, LayerPlayback& playback);
    bool TransitionReady(const AnimatorTransition& transition, const AnimatorState& from,
                         const LayerPlayback& playback) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void StartTransition(LayerPlayback& playback, const AnimatorTransition& transition);
    void CollectEvents(int layer, const AnimatorState& state, float from, float to, bool inclusive);

    const AnimatorState& State(int layer, int state) const;
    BlendWeights WeightsOf(const Motion& motion) const;
    float StateLength(const AnimatorState& state) const;
    bool StateLoops(const AnimatorState& state) const;
    float StateSpeedMultiplier(const AnimatorState& state) const;
    AnimatorStateInfo InfoOf(int layer, int state, float normalizedTime) const;

    Rig* FindRig();
    void EvaluatePose(Rig& rig);
    bool SampleState(const AnimatorState& state, float normalizedTime, BoneMask mask, Pose& into,
                     Pose& spare) const;
    void FireEvents();

    std::shared_ptr<const RuntimeAnimatorController> controller_;
    std::vector<float> values_;
    std::vector<LayerPlayback> layers_;
    Ref<Rig> rig_;
    bool rigSearched_ = false;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;

    Pose pose_;
    std::array<Pose, 4> scratch_;
    std::vector<PendingEvent> pendingEvents_;
    std::vector<std::pair<int, EventHandler>> handlers_;
    int nextHandlerId_ = 1;
    mutable std::vector<std::string> reportedNames_;
    size_t serviceIndex_ = 0;
    bool registered_ = false;
};

} // namespace engine
