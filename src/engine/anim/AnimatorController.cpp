/*
 * Builds the data an animated character runs on: parameters, clip slots and layers of states
 * joined by transitions. Names are turned into vector indexes while building, and since entries
 * are only ever appended, an index handed out earlier stays valid. That fixes the order of calls:
 * parameters come before the conditions, blends and states that use them, a layer before its
 * states, and both end states before a transition between them. Bad input is logged or quietly
 * replaced by a usable value instead of throwing, with -1 standing for a reference that did not
 * resolve.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

bool TestsSwitch(ConditionMode mode) {
    return mode == ConditionMode::If || mode == ConditionMode::IfNot;
}

bool IsSwitch(AnimatorParameterType type) {
    return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
}

} // namespace

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

// Returns the index of the new parameter. A repeated name returns the existing index and leaves
// that parameter's type and default as they were, even if the new call asks for others.
int AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                     float defaultValue) {
    if (const int existing = FindParameter(name); existing >= 0) {
        spdlog::error("controller '{}' already has a parameter '{}'", name_, name);
        return existing;
    }
    // Must come before the conversions below: NaN compares unequal to 0, so a Bool with that
    // default would start out true.
    if (!std::isfinite(defaultValue)) {
        spdlog::error("controller '{}' parameter '{}' default {} is not a number; using 0", name_,
                      name, defaultValue);
        defaultValue = 0.0f;
    }
    // A Bool stores exactly 0 or 1, so a default of 0.3 becomes 1. A Trigger starts unset whatever
    // default was passed.
    if (IsSwitch(type)) {
        defaultValue = type == AnimatorParameterType::Bool && defaultValue != 0.0f ? 1.0f : 0.0f;
    } else if (type == AnimatorParameterType::Int) {
        // Halves round away from zero: 2.5 is stored as 3 and -2.5 as -3.
        defaultValue = std::round(defaultValue);
    }
    parameters_.push_back({std::move(name), type, defaultValue});
    return static_cast<int>(parameters_.size()) - 1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Accepts any index, so the -1 of a failed FindParameter can be passed straight in and gives
// false.
bool AnimatorController::IsFloatParameter(int parameter) const {
    return parameter >= 0 && parameter < static_cast<int>(parameters_.size()) &&
           parameters_[static_cast<size_t>(parameter)].type == AnimatorParameterType::Float;
}

// The lookup happens once, here. A condition built before its parameter is added keeps index -1
// and does not pick the parameter up later.
AnimatorCondition AnimatorController::Condition(std::string_view parameter, ConditionMode mode,
                                                float threshold) const {
    const int index = FindParameter(parameter);
    if (index < 0) {
        spdlog::error("controller '{}' has no parameter '{}'; its condition never holds", name_,
                      parameter);
        return {-1, mode, threshold};
    }
    const AnimatorParameterType type = parameters_[static_cast<size_t>(index)].type;
    // Rejects a mismatch in both directions: If on a Float, or a numeric comparison on a Bool or
    // Trigger.
    if (TestsSwitch(mode) != IsSwitch(type)) {
        spdlog::error("controller '{}': parameter '{}' cannot be tested that way; its condition "
                      "never holds",
                      name_, parameter);
        return {-1, mode, threshold};
    }
    return {index, mode, threshold};
}

AnimatorCondition AnimatorController::When(std::string_view parameter) const {
    return Condition(parameter, ConditionMode::If);
}

AnimatorCondition AnimatorController::WhenNot(std::string_view parameter) const {
    return Condition(parameter, ConditionMode::IfNot);
}

// Finds or creates the slot, so several motions can share one by name. The first non-null clip
// given to a slot stays; a later different clip is dropped with a warning, and a later null
// changes nothing.
int AnimatorController::SlotFor(std::string_view slot, std::shared_ptr<const AnimationClip> clip) {
    if (const int existing = FindSlot(slot); existing >= 0) {
        ClipSlot& found = slots_[static_cast<size_t>(existing)];
        // A slot may be created without a clip and filled by a later call that brings one.
        if (!found.clip) {
            found.clip = std::move(clip);
        } else if (clip && clip != found.clip) {
            spdlog::warn("controller '{}' slot '{}' already holds clip '{}'; '{}' ignored", name_,
                         slot, found.clip->name(), clip->name());
        }
        return existing;
    }
    slots_.push_back({std::string(slot), std::move(clip)});
    return static_cast<int>(slots_.size()) - 1;
}

int AnimatorController::FindSlot(std::string_view name) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Returns a reference, so a bad index needs a null pointer that outlives the call, hence the
// static. A reference to a real slot's clip lasts only until slots_ grows and reallocates.
const std::shared_ptr<const AnimationClip>& AnimatorController::clip(int slot) const {
    static const std::shared_ptr<const AnimationClip> none;
    if (slot < 0 || slot >= static_cast<int>(slots_.size())) {
        return none;
    }
    return slots_[static_cast<size_t>(slot)].clip;
}

Motion AnimatorController::ClipMotion(std::string_view slot,
                                      std::shared_ptr<const AnimationClip> clip) {
    Motion motion;
    motion.kind = Motion::Kind::Clip;
    motion.slot = SlotFor(slot, std::move(clip));
    return motion;
}

Motion AnimatorController::BlendMotion(std::string_view parameter, std::vector<BlendPoint> points) {
    const int index = FindParameter(parameter);
    if (!IsFloatParameter(index)) {
        spdlog::error("controller '{}' blends on '{}', which is not a float parameter; the blend "
                      "plays its first clip",
                      name_, parameter);
    }
    // Callers may list points in any order: thresholds 4, 0, 2 become children 0, 2, 4. Points
    // with equal thresholds keep the order they were given in. After sorting, the first child is
    // the one with the lowest threshold.
    std::stable_sort(points.begin(), points.end(), [](const BlendPoint& a, const BlendPoint& b) {
        return a.threshold < b.threshold;
    });
    Motion motion;
    motion.kind = Motion::Kind::Blend1D;
    motion.parameter = IsFloatParameter(index) ? index : -1;
    for (BlendPoint& point : points) {
        motion.children.push_back({point.threshold, SlotFor(point.slot, std::move(point.clip))});
    }
    if (motion.children.empty()) {
        spdlog::error("controller '{}' has a blend on '{}' without clips; it plays nothing", name_,
                      parameter);
        motion.kind = Motion::Kind::None;
    }
    return motion;
}

bool AnimatorController::ValidLayer(int layer) const {
    if (layer >= 0 && layer < layerCount()) {
        return true;
    }
    spdlog::error("controller '{}' has no layer {}", name_, layer);
    return false;
}

int AnimatorController::AddLayer(std::string name, BoneMask mask, float weight) {
    AnimatorLayer layer;
    layer.name = std::move(name);
    layer.mask = mask;
    // Finite weights are clamped, so 1.5 becomes 1 and -0.2 becomes 0. NaN needs its own test
    // because std::clamp would let it through; it and the infinities give full weight.
    layer.weight = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 1.0f;
    layers_.push_back(std::move(layer));
    return layerCount() - 1;
}

int AnimatorController::FindLayer(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i) {
        if (layers_[static_cast<size_t>(i)].name == name) {
            return i;
        }
    }
    return -1;
}

// Returns the state's index within its layer, or -1 for a bad layer. A repeated name returns the
// existing state's index and discards the new state.
int AnimatorController::AddState(int layer, AnimatorState state) {
    if (!ValidLayer(layer)) {
        return -1;
    }
    AnimatorLayer& into = layers_[static_cast<size_t>(layer)];
    if (into.FindState(state.name) >= 0) {
        spdlog::error("controller '{}' layer '{}' already has a state '{}'", name_, into.name,
                      state.name);
        return into.FindState(state.name);
    }
    // A negative index means no speed parameter was chosen, so it passes without an error.
    if (state.speedParameter >= 0 && !IsFloatParameter(state.speedParameter)) {
        spdlog::error("controller '{}' state '{}' takes its speed from a parameter that is not a "
                      "float; it plays at its own speed",
                      name_, state.name);
        state.speedParameter = -1;
    }
    if (!std::isfinite(state.speed)) {
        state.speed = 1.0f;
    }
    // Transitions set on the incoming state are discarded, so the ones a state holds have gone
    // through the checks in AddTransition.
    state.transitions.clear();
    into.states.push_back(std::move(state));
    return static_cast<int>(into.states.size()) - 1;
}

void AnimatorController::SetDefaultState(int layer, int state) {
    if (!ValidLayer(layer)) {
        return;
    }
    AnimatorLayer& into = layers_[static_cast<size_t>(layer)];
    // A bad index leaves the previous default in place.
    if (state < 0 || state >= static_cast<int>(into.states.size())) {
        spdlog::error("controller '{}' layer '{}' has no state {}", name_, into.name, state);
        return;
    }
    into.defaultState = state;
}

void AnimatorController::AddTransition(int layer, AnimatorTransition transition) {
    if (!ValidLayer(layer)) {
        return;
    }
    AnimatorLayer& into = layers_[static_cast<size_t>(layer)];
    const int stateCount = static_cast<int>(into.states.size());
    const bool fromValid =
        transition.from == ANY_STATE || (transition.from >= 0 && transition.from < stateCount);
    if (!fromValid || transition.to < 0 || transition.to >= stateCount) {
        spdlog::error("controller '{}' layer '{}': transition {} -> {} names a missing state",
                      name_, into.name, transition.from, transition.to);
        return;
    }
    // With neither of these, nothing would say when the transition should start.
    if (!transition.exitTime && transition.conditions.empty()) {
        spdlog::error("controller '{}' layer '{}': transition to '{}' has neither conditions nor "
                      "an exit time; ignored",
                      name_, into.name, into.states[static_cast<size_t>(transition.to)].name);
        return;
    }
    if (!std::isfinite(transition.duration) || transition.duration < 0.0f) {
        transition.duration = 0.0f;
    }
    if (!std::isfinite(transition.offset)) {
        transition.offset = 0.0f;
    }
    // Replaced, not cleared: a transition without conditions relies on its exit time alone and has
    // already passed the check above.
    if (transition.exitTime && !std::isfinite(*transition.exitTime)) {
        transition.exitTime = 1.0f;
    }
    // Any-state transitions have no single source, so they are kept on the layer. Both lists keep
    // the order in which transitions were added.
    if (transition.from == ANY_STATE) {
        into.anyStateTransitions.push_back(std::move(transition));
    } else {
        into.states[static_cast<size_t>(transition.from)].transitions.push_back(
            std::move(transition));
    }
}

} // namespace engine
