#pragma once

#include "engine/tween/TweenBase.h"

namespace engine {

// A tween that moves nothing: the clock behind delayed calls and pauses.
class IntervalTween final : public TweenBase {
public:
    explicit IntervalTween(float duration) : TweenBase(duration) {}

protected:
    void Evaluate(float /*easedProgress*/, int /*loop*/) override {}
};

} // namespace engine
