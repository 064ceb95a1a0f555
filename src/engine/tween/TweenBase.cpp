/*
 * Runs a tween from its delay to its end. Advance uses up the delay and passes the new position to
 * Seek, which starts the tween on first use, replays the loops it crosses, shows the current value
 * through the subclass's Evaluate and fires callbacks. The position counts seconds over all loops,
 * without the delay. A callback may kill the tween or destroy its target, so both are checked
 * again along the way. Once killed, a tween does not move again.
 */
#include "engine/tween/TweenBase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Completing without callbacks and rewinding a sequence mute every callback they pass,
// nested tweens' included.
int mutedCallbacks = 0;

// A tween far behind (a tiny loop after a long hitch) skips whole loops instead of replaying
// each one.
constexpr int MAX_LOOPS_REPLAYED_PER_STEP = 1000;

} // namespace

// A counter instead of a flag lets scopes nest: callbacks return only when the outermost active
// scope ends.
TweenBase::CallbackMuteScope::CallbackMuteScope(bool active) : active(active) {
    mutedCallbacks += active ? 1 : 0;
}

TweenBase::CallbackMuteScope::~CallbackMuteScope() {
    mutedCallbacks -= active ? 1 : 0;
}

TweenBase::TweenBase(float duration) {
    // The finite check also catches NaN, which the comparison with 0 would let through.
    if (!std::isfinite(duration) || duration < 0.0f) {
        spdlog::warn("tween duration {} is not a length of time; using 0", duration);
        duration = 0.0f;
    }
    duration_ = duration;
}

TweenBase::~TweenBase() = default;

// Delay, loops and relative mode shape the timeline, so they are fixed once the tween has started
// or joined a sequence.
bool TweenBase::Lockable(const char* what) const {
    if (started_ || nested_) {
        spdlog::warn("tween {} ignored: the tween {}", what,
                     nested_ ? "belongs to a sequence" : "has already started");
        return false;
    }
    return true;
}

TweenPtr TweenBase::SetEase(Ease ease) {
    ease_ = ease;
    // Eased prefers a custom curve, so an old one must go for the preset to take effect.
    curve_ = nullptr;
    return shared_from_this();
}

TweenPtr TweenBase::SetEase(EaseFunction curve) {
    curve_ = std::move(curve);
    return shared_from_this();
}

TweenPtr TweenBase::SetDelay(float seconds) {
    if (Lockable("delay")) {
        delay_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
        delayLeft_ = delay_;
    }
    return shared_from_this();
}

TweenPtr TweenBase::SetLoops(int loops, LoopType type) {
    if (Lockable("loops")) {
        // -1 is the one negative count allowed and means endless.
        if (loops == 0 || loops < -1) {
            spdlog::warn("tween loop count {} is not a count; playing once", loops);
            loops = 1;
        }
        loops_ = loops;
        loopType_ = type;
    }
    return shared_from_this();
}

TweenPtr TweenBase::SetRelative(bool relative) {
    if (Lockable("relative")) {
        relative_ = relative;
    }
    return shared_from_this();
}

TweenPtr TweenBase::SetIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return shared_from_this();
}

TweenPtr TweenBase::SetTarget(const Object& target) {
    AssignTarget(target);
    return shared_from_this();
}

void TweenBase::AssignTarget(const Object& target) {
    // The pointer alone cannot tell whether the object still exists, so its lifetime is watched
    // beside it.
    targetKey_ = &target;
    targetLife_ = target.lifetime();
}

TweenPtr TweenBase::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return shared_from_this();
}
TweenPtr TweenBase::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return shared_from_this();
}
TweenPtr TweenBase::OnLoopComplete(Callback callback) {
    onLoopComplete_ = std::move(callback);
    return shared_from_this();
}
TweenPtr TweenBase::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return shared_from_this();
}
TweenPtr TweenBase::OnKill(Callback callback) {
    onKill_ = std::move(callback);
    return shared_from_this();
}

float TweenBase::fullDuration() const {
    return loops_ < 0 ? std::numeric_limits<float>::infinity()
                      : duration_ * static_cast<float>(loops_);
}

int TweenBase::completedLoops() const {
    // loop_ stays on the last loop's index at the end: three finished loops leave it at 2.
    return complete_ ? loops_ : loop_;
}

const Object* TweenBase::target() const {
    return TargetGone() ? nullptr : targetKey_;
}

bool TweenBase::IsTargeting(const Object& object) const {
    if (targetKey_ == nullptr || TargetGone()) {
        return false;
    }
    // Objects that share a lifetime count as the same target, which lets a game object match its
    // transform.
    return targetKey_ == &object || targetLife_.lock() == object.lifetime();
}

bool TweenBase::TargetGone() const {
    return targetKey_ != nullptr && targetLife_.expired();
}

void TweenBase::Fire(const Callback& callback) const {
    // Muted callbacks are dropped, not postponed.
    if (callback && mutedCallbacks == 0) {
        callback();
    }
}

void TweenBase::Pause() {
    paused_ = true;
}

void TweenBase::Play() {
    paused_ = false;
}

void TweenBase::Kill(bool complete) {
    if (killed_) {
        return;
    }
    if (complete) {
        Complete(true);
        // Complete normally ends in Finish, which has already fired onKill_. Endless and nested
        // tweens come through unkilled and are handled below.
        if (killed_) {
            return;
        }
    }
    // Set before the callback, so a Kill from inside it returns at once.
    killed_ = true;
    Fire(onKill_);
}

void TweenBase::Complete(bool withCallbacks) {
    if (killed_ || loops_ < 0) {
        return;
    }
    // Stays in force until the function returns, so it silences onKill_ in Finish too.
    const CallbackMuteScope mute(!withCallbacks);
    delayLeft_ = 0.0;
    // Seek clamps this to the total length, so the tween lands exactly on its end whatever its
    // position.
    Seek(std::numeric_limits<double>::max());
    if (!nested_) {
        Finish();
    }
}

// Ends the tween without onKill_, as its callbacks might reach for the lost target.
void TweenBase::StopSilently() {
    killed_ = true;
}

void TweenBase::Finish() {
    if (!killed_) {
        killed_ = true;
        Fire(onKill_);
    }
}

void TweenBase::Advance(float deltaTime) {
    if (killed_ || paused_ || nested_) {
        return;
    }
    if (TargetGone()) {
        StopSilently();
        return;
    }
    double remaining = std::max(0.0f, deltaTime);
    if (delayLeft_ > 0.0) {
        delayLeft_ -= remaining;
        if (delayLeft_ > 0.0) {
            return;
        }
        // Time beyond the delay goes to the tween: 0.1 s left and a step of 0.25 s start it 0.15 s
        // in.
        remaining = -delayLeft_;
        delayLeft_ = 0.0;
    }
    Seek(position_ + remaining);
    if (complete_) {
        Finish();
    }
}

float TweenBase::Eased(float progress) const {
    return curve_ ? curve_(progress) : EvaluateEase(ease_, progress);
}

void TweenBase::EvaluateLoopAt(int loop, double timeInLoop) {
    // A callback may have destroyed the target since the last look.
    if (TargetGone()) {
        StopSilently();
        return;
    }
    // Odd yoyo loops flip progress before easing, so the way back retraces the same curve: 0.25
    // becomes 0.75.
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    // The division needs a positive duration; Seek sends zero-length tweens elsewhere.
    const double progress = std::clamp(timeInLoop / duration_, 0.0, 1.0);
    Evaluate(Eased(static_cast<float>(backwards ? 1.0 - progress : progress)), loop);
}

void TweenBase::Seek(double position) {
    if (killed_) {
        return;
    }
    if (TargetGone()) {
        StopSilently();
        return;
    }
    if (!started_) {
        // Set before Startup and onStart_, so a Seek from inside the callback does not start the
        // tween again.
        started_ = true;
        Startup();
        Fire(onStart_);
        if (killed_ || TargetGone()) {
            killed_ = true;
            return;
        }
    }
    if (duration_ <= 0.0f) {
        SeekZeroLength();
        return;
    }
    const bool forever = loops_ < 0;
    const double length = duration_;
    const double total = forever ? std::numeric_limits<double>::infinity() : length * loops_;
    const double target = std::clamp(position, 0.0, total);
    // The exact end belongs to the last loop: with three loops of 2 s, position 6 would floor to
    // loop 3, so 2 is used. Position 5 is loop 2, 1 s in.
    const int targetLoop =
        target >= total ? loops_ - 1 : static_cast<int>(std::floor(target / length));
    if (targetLoop - loop_ > MAX_LOOPS_REPLAYED_PER_STEP) {
        // Leaves one loop boundary to replay. The skipped loops fire no onLoopComplete_.
        loop_ = targetLoop - 1;
    }
    while (loop_ < targetLoop) {
        // Shows the loop's exact end before its callback runs, even if the frame step jumped past
        // it.
        EvaluateLoopAt(loop_, length);
        if (killed_) {
            return;
        }
        Fire(onLoopComplete_);
        ++loop_;
        if (loopType_ == LoopType::Restart) {
            OnLoopRestart();
        }
        if (killed_) {
            return;
        }
    }
    // Going back shows the start of each loop it leaves and fires no loop callbacks.
    while (loop_ > targetLoop) {
        EvaluateLoopAt(loop_, 0.0);
        --loop_;
    }
    EvaluateLoopAt(loop_, target - loop_ * length);
    if (killed_) {
        return;
    }
    position_ = target;
    Fire(onUpdate_);
    const bool reachedEnd = !forever && target >= total;
    // complete_ keeps a repeated Seek to the end from firing these twice. Seeking back clears it,
    // so reaching the end again fires them again.
    if (reachedEnd && !complete_) {
        complete_ = true;
        Fire(onLoopComplete_);
        Fire(onComplete_);
    } else if (!reachedEnd) {
        complete_ = false;
    }
}

void TweenBase::SeekZeroLength() {
    // No time to spread the loops over: show the end of the last loop at once.
    if (loops_ < 0) {
        // An endless tween without length could not finish, and loop_ would become -2 below.
        loops_ = 1;
    }
    loop_ = loops_ - 1;
    // An even number of yoyo loops ends where it began: with 2 loops the last index is 1, so
    // progress 0 is shown.
    Evaluate(Eased(loopType_ == LoopType::Yoyo && loop_ % 2 == 1 ? 0.0f : 1.0f), loop_);
    position_ = 0.0;
    Fire(onUpdate_);
    if (!complete_) {
        complete_ = true;
        Fire(onLoopComplete_);
        Fire(onComplete_);
    }
}

} // namespace engine
