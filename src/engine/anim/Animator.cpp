/*
 * Runs a controller's state machine and writes the resulting pose to a rig. Advance drives a
 * frame: it steps each layer, which may start a transition, move the state times and queue events,
 * then blends the layers into one pose and fires the queued events last. Parameter values and
 * layer playback are kept in values_ and layers_, parallel to the controller's definition, and are
 * rebuilt when that definition changes. State times are normalized, with 1 as one pass through the
 * motion, and keep counting up across loops.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationService.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Rig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// One bit per parameter type, so that a lookup can accept several types at once.
constexpr int FLOAT_TYPE = 1 << static_cast<int>(AnimatorParameterType::Float);
constexpr int INT_TYPE = 1 << static_cast<int>(AnimatorParameterType::Int);
constexpr int BOOL_TYPE = 1 << static_cast<int>(AnimatorParameterType::Bool);
constexpr int TRIGGER_TYPE = 1 << static_cast<int>(AnimatorParameterType::Trigger);

// Tells whether the last step brought a state to its exit time. A one-shot stays ready from then
// on, while a loop is ready only in the step that crosses the fraction, so conditions that fail
// then wait for the next pass. With exit time 0.75, a step from 1.70 to 1.80 crosses it, as the
// floor goes from 0 to 1.
bool ExitTimeReached(float exitTime, bool loop, float previous, float current) {
    if (current < exitTime) {
        return false;
    }
    if (!loop) {
        return true;
    }
    // A looping state offers its exit once per loop, as it passes the exit's fraction.
    const float fraction = exitTime - std::floor(exitTime);
    return std::floor(current - fraction) > std::floor(previous - fraction);
}

bool Passed(float eventTime, bool loop, float from, float to, bool inclusive) {
    if (!loop) {
        return inclusive ? from <= eventTime && eventTime <= to
                         : from < eventTime && eventTime <= to;
    }
    const float before = from - eventTime;
    if (inclusive && before == std::floor(before)) {
        return true;
    }
    return std::floor(to - eventTime) > std::floor(before);
}

} // namespace

Animator::Animator(std::shared_ptr<const RuntimeAnimatorController> controller) {
    SetController(std::move(controller));
}

const AnimatorController* Animator::definition() const {
    return controller_ ? &controller_->definition() : nullptr;
}

void Animator::SetController(std::shared_ptr<const RuntimeAnimatorController> controller) {
    const AnimatorController* before = definition();
    controller_ = std::move(controller);
    // Another controller over the same definition keeps parameters, states and running
    // transitions, because the indices still fit. Only the clips behind the slots may differ.
    if (definition() == nullptr || definition() != before) {
        ResetPlayback();
    }
}

void Animator::ResetPlayback() {
    values_.clear();
    layers_.clear();
    const AnimatorController* states = definition();
    if (states == nullptr) {
        return;
    }
    for (const AnimatorParameter& parameter : states->parameters()) {
        values_.push_back(parameter.defaultValue);
    }
    for (int index = 0; index < states->layerCount(); ++index) {
        const AnimatorLayer& layer = states->layer(index);
        LayerPlayback playback;
        playback.weight = layer.weight;
        // A layer without states isn't entered, and its negative current state makes the other
        // methods skip it.
        if (!layer.states.empty()) {
            EnterState(playback, layer.defaultState, 0.0f);
        }
        layers_.push_back(playback);
    }
}

void Animator::SetRig(Rig* rig) {
    rig_ = rig;
    // Marks the search as done even for null, so that a rig taken away on purpose isn't found
    // again by FindRig.
    rigSearched_ = true;
}

Rig* Animator::rig() const {
    return rig_.Get();
}

// Searches the children once at most, so an animator without a rig doesn't repeat the search each
// frame.
Rig* Animator::FindRig() {
    if (!rigSearched_ && !rig_) {
        rig_ = GetComponentInChildren<Rig>(true);
        rigSearched_ = true;
    }
    return rig_.Get();
}

// Returns -1 for an unknown name as well as for a type outside `typeMask`, and callers then fall
// back to a zero value or do nothing. Each pairing of use and name is logged once per animator, as
// these calls often run every frame.
int Animator::ParameterIndex(std::string_view name, int typeMask, const char* use) const {
    const AnimatorController* states = definition();
    const int index = states != nullptr ? states->FindParameter(name) : -1;
    const bool fits =
        index >= 0 &&
        (typeMask &
         (1 << static_cast<int>(states->parameters()[static_cast<size_t>(index)].type))) != 0;
    if (fits) {
        return index;
    }
    std::string report = std::string(use) + ":" + std::string(name);
    if (std::find(reportedNames_.begin(), reportedNames_.end(), report) == reportedNames_.end()) {
        spdlog::warn("animator on '{}': {} '{}': {}", gameObject().name, use, name,
                     index < 0 ? "no such parameter" : "the parameter has another type");
        reportedNames_.push_back(std::move(report));
    }
    return -1;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = ParameterIndex(name, FLOAT_TYPE, "GetFloat");
    return index >= 0 ? values_[static_cast<size_t>(index)] : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    const int index = ParameterIndex(name, FLOAT_TYPE, "SetFloat");
    if (index < 0) {
        return;
    }
    if (!std::isfinite(value)) {
        spdlog::warn("animator on '{}': SetFloat '{}' to {} ignored", gameObject().name, name,
                     value);
        return;
    }
    values_[static_cast<size_t>(index)] = value;
}

int Animator::GetInteger(std::string_view name) const {
    const int index = ParameterIndex(name, INT_TYPE, "GetInteger");
    // All parameter types share one float array, so integers are exact up to 16777216 in
    // magnitude.
    return index >= 0 ? static_cast<int>(values_[static_cast<size_t>(index)]) : 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const int index = ParameterIndex(name, INT_TYPE, "SetInteger"); index >= 0) {
        values_[static_cast<size_t>(index)] = static_cast<float>(value);
    }
}

bool Animator::GetBool(std::string_view name) const {
    // Triggers may be read here too, which doesn't consume them; SetBool in contrast refuses them.
    const int index = ParameterIndex(name, BOOL_TYPE | TRIGGER_TYPE, "GetBool");
    return index >= 0 && values_[static_cast<size_t>(index)] != 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int index = ParameterIndex(name, BOOL_TYPE, "SetBool"); index >= 0) {
        values_[static_cast<size_t>(index)] = value ? 1.0f : 0.0f;
    }
}

void Animator::SetTrigger(std::string_view name) {
    if (const int index = ParameterIndex(name, TRIGGER_TYPE, "SetTrigger"); index >= 0) {
        values_[static_cast<size_t>(index)] = 1.0f;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int index = ParameterIndex(name, TRIGGER_TYPE, "ResetTrigger"); index >= 0) {
        values_[static_cast<size_t>(index)] = 0.0f;
    }
}

bool Animator::HasParameter(std::string_view name) const {
    const AnimatorController* states = definition();
    return states != nullptr && states->FindParameter(name) >= 0;
}

// Switches at once and drops any running crossfade. Previous and current time start equal, so no
// exit time or event counts as crossed yet; the entered flag makes the first step include an event
// exactly at the start time.
void Animator::EnterState(LayerPlayback& playback, int state, float normalizedTime) const {
    playback.current = state;
    playback.currentTime = std::max(0.0f, normalizedTime);
    playback.currentPrevious = playback.currentTime;
    playback.currentEntered = true;
    playback.next = -1;
    playback.transitionElapsed = 0.0f;
    playback.transitionDuration = 0.0f;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const AnimatorController* states = definition();
    if (states == nullptr) {
        spdlog::warn("animator on '{}' has no controller to play '{}'", gameObject().name, state);
        return;
    }
    if (!std::isfinite(normalizedTime)) {
        normalizedTime = 0.0f;
    }
    // A negative layer means the first layer that has the state. A layer past the end leaves the
    // range empty and falls through to the warning.
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? layerCount() - 1 : std::min(layer, layerCount() - 1);
    for (int index = first; index <= last; ++index) {
        const int found = states->layer(index).FindState(state);
        if (found >= 0) {
            EnterState(layers_[static_cast<size_t>(index)], found, normalizedTime);
            return;
        }
    }
    spdlog::warn("animator on '{}': no state '{}' on layer {}", gameObject().name, state, layer);
}

void Animator::PlayInFixedTime(std::string_view state, int layer, float seconds) {
    const AnimatorController* states = definition();
    if (states == nullptr) {
        spdlog::warn("animator on '{}' has no controller to play '{}'", gameObject().name, state);
        return;
    }
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? layerCount() - 1 : std::min(layer, layerCount() - 1);
    for (int index = first; index <= last; ++index) {
        const int found = states->layer(index).FindState(state);
        if (found >= 0) {
            // Seconds become a fraction of the state's present length, which for a blend depends
            // on its parameter: 0.5 s into a 2 s motion starts at 0.25.
            const float length = StateLength(State(index, found));
            const float time = std::isfinite(seconds) ? seconds : 0.0f;
            EnterState(layers_[static_cast<size_t>(index)], found, time / length);
            return;
        }
    }
    spdlog::warn("animator on '{}': no state '{}' on layer {}", gameObject().name, state, layer);
}

// Unchecked: needs a controller and valid indices, as kept in layers_ or returned by FindState.
const AnimatorState& Animator::State(int layer, int state) const {
    return definition()->layer(layer).states[static_cast<size_t>(state)];
}

// Picks the clip slots a motion plays now and the share of the second one. A negative `first`
// tells callers there is nothing to play, and a negative `second` that a single clip plays.
Animator::BlendWeights Animator::WeightsOf(const Motion& motion) const {
    BlendWeights weights;
    if (motion.kind == Motion::Kind::Clip) {
        weights.first = motion.slot;
        return weights;
    }
    if (motion.kind != Motion::Kind::Blend1D || motion.children.empty()) {
        return weights;
    }
    const std::vector<BlendChild>& children = motion.children;
    // Without a parameter, the value sits on the first threshold and so selects the first child.
    const float value = motion.parameter >= 0 ? values_[static_cast<size_t>(motion.parameter)]
                                              : children[0].threshold;
    if (value <= children.front().threshold) {
        weights.first = children.front().slot;
        return weights;
    }
    if (value >= children.back().threshold) {
        weights.first = children.back().slot;
        return weights;
    }
    // Relies on children in ascending order of threshold. With thresholds 0, 2 and 6, a value of 3
    // mixes the second and third child with a second weight of (3 - 2) / (6 - 2) = 0.25.
    for (size_t i = 0; i + 1 < children.size(); ++i) {
        const float low = children[i].threshold;
        const float high = children[i + 1].threshold;
        if (value >= low && value < high) {
            weights.first = children[i].slot;
            weights.second = children[i + 1].slot;
            weights.secondWeight = high > low ? (value - low) / (high - low) : 0.0f;
            break;
        }
    }
    return weights;
}

// Seconds for one pass. A blend mixes its clips' lengths by weight, which lets both run in step at
// one shared rate: 1 s and 0.6 s at a second weight of 0.25 give 0.9 s. A missing clip or motion
// counts as 1 s, so that times can be divided by the result.
float Animator::StateLength(const AnimatorState& state) const {
    const auto lengthOf = [this](int slot) {
        const AnimationClip* clip = controller_->clip(slot).get();
        return clip != nullptr ? clip->length() : 1.0f;
    };
    const BlendWeights weights = WeightsOf(state.motion);
    if (weights.first < 0) {
        return 1.0f;
    }
    if (weights.second < 0) {
        return lengthOf(weights.first);
    }
    return lengthOf(weights.first) * (1.0f - weights.secondWeight) +
           lengthOf(weights.second) * weights.secondWeight;
}

bool Animator::StateLoops(const AnimatorState& state) const {
    const BlendWeights weights = WeightsOf(state.motion);
    // The heavier clip decides; at exactly half it is still the first.
    const int dominant = weights.secondWeight > 0.5f ? weights.second : weights.first;
    const AnimationClip* clip = dominant >= 0 ? controller_->clip(dominant).get() : nullptr;
    return clip != nullptr && clip->loop();
}

float Animator::StateSpeedMultiplier(const AnimatorState& state) const {
    return state.speedParameter >= 0 ? values_[static_cast<size_t>(state.speedParameter)] : 1.0f;
}

AnimatorStateInfo Animator::InfoOf(int layer, int state, float normalizedTime) const {
    const AnimatorState& found = State(layer, state);
    AnimatorStateInfo info;
    info.shortNameHash = StateNameHash(found.name);
    info.normalizedTime = normalizedTime;
    info.length = StateLength(found);
    // The state's own speed, without the parameter's multiplier or the animator's speed.
    info.speed = found.speed;
    info.speedMultiplier = StateSpeedMultiplier(found);
    info.loop = StateLoops(found);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) {
        spdlog::warn("animator on '{}' has no layer {}", gameObject().name, layer);
        return {};
    }
    const LayerPlayback& playback = layers_[static_cast<size_t>(layer)];
    return playback.current >= 0 ? InfoOf(layer, playback.current, playback.currentTime)
                                 : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) {
        spdlog::warn("animator on '{}' has no layer {}", gameObject().name, layer);
        return {};
    }
    const LayerPlayback& playback = layers_[static_cast<size_t>(layer)];
    return playback.next >= 0 ? InfoOf(layer, playback.next, playback.nextTime)
                              : AnimatorStateInfo{};
}

// During a crossfade both the outgoing and the incoming state count as playing. The layer is
// checked first to answer false without the warnings of the two getters.
bool Animator::IsPlaying(const std::string_view state, const int layer) const {
    if (layer < 0 || layer >= layerCount()) {
        return false;
    }
    return GetCurrentAnimatorStateInfo(layer).IsName(state) ||
           GetNextAnimatorStateInfo(layer).IsName(state);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].next >= 0;
}

std::string_view Animator::CurrentStateName(int layer) const {
    if (layer < 0 || layer >= layerCount() || layers_[static_cast<size_t>(layer)].current < 0) {
        return {};
    }
    return State(layer, layers_[static_cast<size_t>(layer)].current).name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    const AnimatorController* states = definition();
    return states != nullptr ? states->FindLayer(name) : -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) {
        return 0.0f;
    }
    // The lowest layer counts in full whatever weight is stored for it.
    return layer == 0 ? 1.0f : layers_[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount() || !std::isfinite(weight)) {
        spdlog::warn("animator on '{}': layer {} weight {} ignored", gameObject().name, layer,
                     weight);
        return;
    }
    layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed)) {
        spdlog::warn("animator on '{}': speed {} ignored", gameObject().name, speed);
        return;
    }
    // May be negative: states then run backwards and stop at time 0.
    speed_ = speed;
}

// All conditions must hold, and an empty list holds. One whose parameter wasn't found blocks its
// transition, which also lets StartTransition index parameters without a check.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        if (condition.parameter < 0) {
            return false;
        }
        const float value = values_[static_cast<size_t>(condition.parameter)];
        bool holds = false;
        switch (condition.mode) {
        case ConditionMode::If:
            holds = value != 0.0f;
            break;
        case ConditionMode::IfNot:
            holds = value == 0.0f;
            break;
        case ConditionMode::Greater:
            holds = value > condition.threshold;
            break;
        case ConditionMode::Less:
            holds = value < condition.threshold;
            break;
        case ConditionMode::Equals:
            holds = value == condition.threshold;
            break;
        case ConditionMode::NotEqual:
            holds = value != condition.threshold;
            break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

bool Animator::TransitionReady(const AnimatorTransition& transition, const AnimatorState& from,
                               const LayerPlayback& playback) const {
    if (transition.exitTime && !ExitTimeReached(*transition.exitTime, StateLoops(from),
                                                playback.currentPrevious, playback.currentTime)) {
        return false;
    }
    return ConditionsHold(transition);
}

void Animator::StartTransition(LayerPlayback& playback, const AnimatorTransition& transition) {
    const std::vector<AnimatorParameter>& parameters = definition()->parameters();
    // Only triggers named by the transition taken are consumed, and others stay set. Values are
    // shared by all layers, so a layer stepped later in the frame no longer sees a trigger used
    // here.
    for (const AnimatorCondition& condition : transition.conditions) {
        if (parameters[static_cast<size_t>(condition.parameter)].type ==
            AnimatorParameterType::Trigger) {
            values_[static_cast<size_t>(condition.parameter)] = 0.0f;
        }
    }
    // Without a duration there is no crossfade, and EvaluatePose never has to divide by zero.
    if (transition.duration <= 0.0f) {
        EnterState(playback, transition.to, transition.offset);
        return;
    }
    // The current state stays in place and keeps playing until the crossfade ends in StepLayer.
    playback.next = transition.to;
    playback.nextTime = std::max(0.0f, transition.offset);
    playback.nextPrevious = playback.nextTime;
    playback.nextEntered = true;
    playback.transitionElapsed = 0.0f;
    playback.transitionDuration = transition.duration;
}

bool Animator::TryStartTransition(int layer, LayerPlayback& playback) {
    const AnimatorLayer& states = definition()->layer(layer);
    const AnimatorState& current = State(layer, playback.current);
    // Transitions from any state go before the state's own, and within each list the first ready
    // one wins. Exit times are measured on the current state in both.
    for (const AnimatorTransition& transition : states.anyStateTransitions) {
        if (transition.to == playback.current && !transition.canTransitionToSelf) {
            continue;
        }
        if (TransitionReady(transition, current, playback)) {
            StartTransition(playback, transition);
            return true;
        }
    }
    for (const AnimatorTransition& transition : current.transitions) {
        if (TransitionReady(transition, current, playback)) {
            StartTransition(playback, transition);
            return true;
        }
    }
    return false;
}

void Animator::CollectEvents(int layer, const AnimatorState& state, float from, float to,
                             bool inclusive) {
    // Events aren't kept for handlers added later.
    if (handlers_.empty()) {
        return;
    }
    const BlendWeights weights = WeightsOf(state.motion);
    // Only the heavier clip of a blend sends events, so two blended walks don't both report a
    // footstep.
    const int dominant = weights.secondWeight > 0.5f ? weights.second : weights.first;
    if (dominant < 0) {
        return;
    }
    const std::shared_ptr<const AnimationClip>& clip = controller_->clip(dominant);
    if (!clip) {
        return;
    }
    for (const AnimationEvent& event : clip->events()) {
        if (Passed(event.normalizedTime, clip->loop(), from, to, inclusive)) {
            // The entry points into the clip's event list and holds the clip too, so the pointer
            // stays valid if a handler changes the controller.
            pendingEvents_.push_back({&event, clip, layer});
        }
    }
}

void Animator::StepLayer(int layer, float step) {
    LayerPlayback& playback = layers_[static_cast<size_t>(layer)];
    if (playback.current < 0) {
        return;
    }
    // A running crossfade isn't interrupted; new transitions wait for its end. The check comes
    // before time moves, so it judges the exit time on the previous step.
    if (playback.next < 0) {
        TryStartTransition(layer, playback);
    }
    const auto advance = [&](int stateIndex, float& time, float& previous, bool& entered) {
        const AnimatorState& state = State(layer, stateIndex);
        previous = time;
        // Turns seconds into passes: a step of 0.1 s at speed 2 in a 0.5 s state adds 0.4. The
        // time isn't wrapped, since exit times and loop events compare whole passes; the clip
        // wraps it on sampling.
        time = std::max(0.0f, time + step * state.speed * StateSpeedMultiplier(state) /
                                         StateLength(state));
        CollectEvents(layer, state, previous, time, entered);
        entered = false;
    };
    // Reads the current state afresh, because a transition without duration may just have replaced
    // it.
    advance(playback.current, playback.currentTime, playback.currentPrevious,
            playback.currentEntered);
    if (playback.next < 0) {
        return;
    }
    advance(playback.next, playback.nextTime, playback.nextPrevious, playback.nextEntered);
    // The absolute value lets a crossfade finish when the animator runs backwards as well.
    playback.transitionElapsed += std::abs(step);
    if (playback.transitionElapsed >= playback.transitionDuration) {
        playback.current = playback.next;
        playback.currentTime = playback.nextTime;
        playback.currentPrevious = playback.nextPrevious;
        // The incoming state had its entry step during the crossfade; setting the flag again would
        // repeat events at its present time.
        playback.currentEntered = false;
        playback.next = -1;
    }
}

// Writes the state's pose to the masked bones of `into`, using `spare` for a blend's second clip,
// so the two must be different poses. Returns false and leaves both untouched when the state has
// no motion.
bool Animator::SampleState(const AnimatorState& state, float normalizedTime, BoneMask mask,
                           Pose& into, Pose& spare) const {
    const BlendWeights weights = WeightsOf(state.motion);
    if (weights.first < 0) {
        return false;
    }
    const auto sample = [&](int slot, Pose& pose) {
        if (const AnimationClip* clip = controller_->clip(slot).get()) {
            // Each clip gets the same fraction of its own length, which keeps the feet of a 1 s
            // walk and a 0.6 s run in phase.
            clip->Sample(normalizedTime * clip->length(), mask, pose);
        } else {
            pose.SetRest(mask);
        }
    };
    sample(weights.first, into);
    if (weights.second >= 0 && weights.secondWeight > 0.0f) {
        sample(weights.second, spare);
        BlendPose(into, spare, weights.secondWeight, mask);
    }
    return true;
}

// Layers are laid over the rest pose from the lowest up, each within its mask and by its weight.
// `touched` gathers the bones that some layer wrote and is handed to the rig with the pose.
void Animator::EvaluatePose(Rig& rig) {
    const int bones = rig.boneCount();
    if (pose_.boneCount() != bones) {
        pose_.Resize(bones);
        for (Pose& pose : scratch_) {
            pose.Resize(bones);
        }
    }
    pose_.SetRest(BoneMask::All());
    const BoneMask skeletonBones = BoneMask::FirstBones(bones);
    BoneMask touched;
    for (int layer = 0; layer < layerCount(); ++layer) {
        const LayerPlayback& playback = layers_[static_cast<size_t>(layer)];
        const float weight = GetLayerWeight(layer);
        const BoneMask mask = definition()->layer(layer).mask & skeletonBones;
        if (playback.current < 0 || weight <= 0.0f || mask.empty()) {
            continue;
        }
        const AnimatorState& current = State(layer, playback.current);
        if (playback.next < 0) {
            // At full weight the layer hides what lies below it, so it is sampled straight into
            // the result and saves a blend.
            if (weight >= 1.0f) {
                if (SampleState(current, playback.currentTime, mask, pose_, scratch_[0])) {
                    touched = touched | mask;
                }
            } else if (SampleState(current, playback.currentTime, mask, scratch_[0], scratch_[1])) {
                BlendPose(pose_, scratch_[0], weight, mask);
                touched = touched | mask;
            }
            continue;
        }
        const float progress =
            std::clamp(playback.transitionElapsed / playback.transitionDuration, 0.0f, 1.0f);
        const AnimatorState& next = State(layer, playback.next);
        // During a crossfade the outgoing state is in the first scratch pose and the incoming one
        // in the second. The third is the spare for both, because using either of the others would
        // overwrite a pose still needed.
        const bool fromPlays =
            SampleState(current, playback.currentTime, mask, scratch_[0], scratch_[2]);
        const bool toPlays = SampleState(next, playback.nextTime, mask, scratch_[1], scratch_[2]);
        // The two states are mixed first and the mix is then laid over the lower layers by the
        // layer's weight.
        if (fromPlays && toPlays) {
            BlendPose(scratch_[0], scratch_[1], progress, mask);
            BlendPose(pose_, scratch_[0], weight, mask);
        } else if (fromPlays) {
            // A side without motion lets the lower layers through, so the other side fades: with
            // weight 0.5 and progress 0.4, an outgoing pose counts 0.3 and an incoming one 0.2.
            BlendPose(pose_, scratch_[0], weight * (1.0f - progress), mask);
        } else if (toPlays) {
            BlendPose(pose_, scratch_[1], weight * progress, mask);
        } else {
            continue;
        }
        touched = touched | mask;
    }
    rig.ApplyPose(pose_, touched);
}

void Animator::FireEvents() {
    if (pendingEvents_.empty()) {
        return;
    }
    // Both lists are taken out before the calls, since a handler may add or remove handlers or
    // change the controller. A handler removed during this pass is therefore still called until
    // the pass ends.
    const std::vector<PendingEvent> events = std::move(pendingEvents_);
    pendingEvents_.clear();
    const auto handlers = handlers_;
    for (const PendingEvent& pending : events) {
        // Refers into `events`, so handlers must copy what they want to keep after the call.
        const FiredAnimationEvent fired{*pending.event, *pending.clip, pending.layer};
        for (const auto& [id, handler] : handlers) {
            handler(fired);
        }
    }
}

void Animator::Advance(float deltaSeconds) {
    if (definition() == nullptr) {
        return;
    }
    // A negative or non-finite delta counts as zero. A zero step still checks transitions, fires
    // entry events and applies the pose.
    const float step =
        std::isfinite(deltaSeconds) && deltaSeconds > 0.0f ? deltaSeconds * speed_ : 0.0f;
    for (int layer = 0; layer < layerCount(); ++layer) {
        StepLayer(layer, step);
    }
    if (Rig* target = FindRig(); target != nullptr && target->skeleton() != nullptr) {
        EvaluatePose(*target);
    }
    // Comes last, so handlers see the new states and pose, and what they change takes effect in
    // the next step.
    FireEvents();
}

int Animator::AddEventHandler(EventHandler handler) {
    // Ids count up and aren't reused, so removing with an old id can't hit a newer handler.
    const int id = nextHandlerId_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
}

void Animator::RemoveEventHandler(int handlerId) {
    std::erase_if(handlers_, [handlerId](const auto& entry) { return entry.first == handlerId; });
}

void Animator::OnEnable() {
    world().GetService<AnimationService>().Add(*this);
}

void Animator::OnDisable() {
    // The service is looked up without being required, because it may be absent by the time the
    // animator is disabled.
    if (AnimationService* service = world().FindService<AnimationService>()) {
        service->Remove(*this);
    }
}

} // namespace engine
