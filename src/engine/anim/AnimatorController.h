#pragma once

#include "engine/anim/AnimatorLayer.h"
#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/RuntimeAnimatorController.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;

// A named place for a clip; override controllers swap clips by slot name.
struct ClipSlot {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
};

// One point of a 1D blend: the clip in `slot` plays fully when the parameter is `threshold`.
struct BlendPoint {
    float threshold = 0.0f;
    std::string slot;
    std::shared_ptr<const AnimationClip> clip;
};

// Shared description of how a kind of character animates: parameters, clip slots and layers
// of states and transitions. Built once, then shared (read-only) by every Animator using it.
// Names are resolved while building; a name that does not resolve is logged and the piece
// that used it never fires.
class AnimatorController : public RuntimeAnimatorController {
public:
    explicit AnimatorController(std::string name);

    const std::string& name() const { return name_; }

    int AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    int FindParameter(std::string_view name) const;
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }

    AnimatorCondition Condition(std::string_view parameter, ConditionMode mode,
                                float threshold = 0.0f) const;
    // The bool or trigger is set.
    AnimatorCondition When(std::string_view parameter) const;
    AnimatorCondition WhenNot(std::string_view parameter) const;

    // Plays `clip` through the slot named `slot`, made on first use.
    Motion ClipMotion(std::string_view slot, std::shared_ptr<const AnimationClip> clip);
    Motion BlendMotion(std::string_view parameter, std::vector<BlendPoint> points);

    int AddLayer(std::string name, BoneMask mask = BoneMask::All(), float weight = 1.0f);
    // The first state of a layer is its default until SetDefaultState says otherwise.
    int AddState(int layer, AnimatorState state);
    void SetDefaultState(int layer, int state);
    void AddTransition(int layer, AnimatorTransition transition);

    int layerCount() const { return static_cast<int>(layers_.size()); }
    const AnimatorLayer& layer(int index) const { return layers_[static_cast<size_t>(index)]; }
    int FindLayer(std::string_view name) const;

    const std::vector<ClipSlot>& slots() const { return slots_; }
    int FindSlot(std::string_view name) const;

    const AnimatorController& definition() const override { return *this; }
    const std::shared_ptr<const AnimationClip>& clip(int slot) const override;

private:
    bool ValidLayer(int layer) const;
    int SlotFor(std::string_view slot, std::shared_ptr<const AnimationClip> clip);
    bool IsFloatParameter(int parameter) const;

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<ClipSlot> slots_;
    std::vector<AnimatorLayer> layers_;
};

} // namespace engine
