#pragma once

#include "engine/tween/TweenBase.h"
#include "engine/tween/TweenValue.h"

#include <functional>

namespace engine {

// Moves one value through a getter and a setter: the generic tween the others build on.
template <TweenValue T> class ValueTween final : public TweenBase {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue,
               float duration);

protected:
    void Startup() override;
    void Evaluate(float easedProgress, int loop) override;

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T endValue_;
    T from_{};
    T to_{};
};

} // namespace engine
