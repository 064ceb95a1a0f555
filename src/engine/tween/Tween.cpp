/*
 * Creates tweens and hands them to the tween service of the current world, and passes the calls
 * that act on a target to that same service. The world is looked up on every call and nothing is
 * kept here. Without a world, an error is logged and those calls report 0 or false.
 */
#include "engine/tween/Tween.h"

#include "engine/core/World.h"
#include "engine/tween/IntervalTween.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/ValueTween.h"

#include <spdlog/spdlog.h>

namespace engine::Tween {

namespace {

TweenService* CurrentService() {
    if (!World::HasCurrent()) {
        spdlog::error("tween made without a world: it will never play");
        return nullptr;
    }
    return &TweenService::Of(World::Current());
}

} // namespace

// The tween is returned even when there is no service to play it, so chained setters still work.
TweenPtr Play(TweenPtr tween) {
    if (TweenService* service = CurrentService()) {
        service->Add(tween);
    }
    return tween;
}

// type_identity_t keeps the getter and setter out of deduction, so lambdas convert freely and
// endValue alone decides T: passing 1.0f gives float.
template <TweenValue T>
TweenPtr To(std::type_identity_t<std::function<T()>> getter,
            std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    return Play(
        std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration));
}

// The template's body is visible only here, so another value type needs its own instantiation
// below or its callers will not link.
template TweenPtr To<float>(std::function<float()>, std::function<void(float)>, float, float);
template TweenPtr To<glm::vec2>(std::function<glm::vec2()>, std::function<void(glm::vec2)>,
                                glm::vec2, float);
template TweenPtr To<glm::vec3>(std::function<glm::vec3()>, std::function<void(glm::vec3)>,
                                glm::vec3, float);
template TweenPtr To<glm::vec4>(std::function<glm::vec4()>, std::function<void(glm::vec4)>,
                                glm::vec4, float);
template TweenPtr To<glm::quat>(std::function<glm::quat()>, std::function<void(glm::quat)>,
                                glm::quat, float);

TweenPtr DelayedCall(float seconds, TweenBase::Callback callback, bool ignoreTimeScale) {
    TweenPtr call = std::make_shared<IntervalTween>(seconds);
    // The callback hangs on completion: a plain Kill drops it, while completing the tween early
    // runs it early.
    call->OnComplete(std::move(callback))->SetIgnoreTimeScale(ignoreTimeScale);
    return Play(call);
}

TweenPtr DelayedCall(const Object& owner, float seconds, TweenBase::Callback callback,
                     bool ignoreTimeScale) {
    // The owner becomes the tween's target, and a tween whose target is gone stops without running
    // its callbacks.
    return DelayedCall(seconds, std::move(callback), ignoreTimeScale)->SetTarget(owner);
}

SequencePtr Sequence() {
    // The sequence is handed over empty, and the caller fills it afterwards. The typed pointer is
    // kept because Play returns the base type.
    auto sequence = std::make_shared<TweenSequence>();
    Play(sequence);
    return sequence;
}

int Kill(const Object& target, bool complete) {
    TweenService* service = CurrentService();
    return service != nullptr ? service->Kill(target, complete) : 0;
}

int Complete(const Object& target, bool withCallbacks) {
    TweenService* service = CurrentService();
    return service != nullptr ? service->Complete(target, withCallbacks) : 0;
}

bool IsTweening(const Object& target) {
    TweenService* service = CurrentService();
    return service != nullptr && service->IsTweening(target);
}

int KillAll(bool complete) {
    TweenService* service = CurrentService();
    return service != nullptr ? service->KillAll(complete) : 0;
}

} // namespace engine::Tween
