#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace engine {

class TweenBase;
class TweenSequence;

using TweenPtr = std::shared_ptr<TweenBase>;
using SequencePtr = std::shared_ptr<TweenSequence>;

// Restart jumps back to the start for every loop, Yoyo plays every second loop backwards and
// Incremental carries on from where the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

// One running tween. The factories in Tween.h create it already playing; the setters return
// the tween itself so they chain: Tween::Move(t, to, 1)->SetEase(Ease::InQuad)->OnComplete(f).
// A handle stays safe to use after the tween has finished or been killed: it then does nothing.
class TweenBase : public std::enable_shared_from_this<TweenBase> {
public:
    using Callback = std::function<void()>;

    virtual ~TweenBase();
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;

    TweenPtr SetEase(Ease ease);
    TweenPtr SetEase(EaseFunction curve);
    TweenPtr SetDelay(float seconds);
    // loops = -1 repeats forever.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value becomes an offset from the value the tween starts from.
    TweenPtr SetRelative(bool relative = true);
    // Runs on unscaled time, so it keeps going while the time scale is 0.
    TweenPtr SetIgnoreTimeScale(bool ignore = true);
    // Ties the tween to an object: it stops silently once the object is destroyed, and
    // Tween::Kill(object) finds it. A game object and its transform count as one target.
    TweenPtr SetTarget(const Object& target);

    TweenPtr OnStart(Callback callback);
    TweenPtr OnUpdate(Callback callback);
    TweenPtr OnLoopComplete(Callback callback);
    TweenPtr OnComplete(Callback callback);
    // When the tween stops for good, completed or killed; not when its target vanished.
    TweenPtr OnKill(Callback callback);

    // Stops the tween where it is, or first sends it to its end when `complete`.
    void Kill(bool complete = false);
    // Sends the tween to its end and stops it. A tween that loops forever has no end and
    // keeps running.
    void Complete(bool withCallbacks = true);
    void Pause();
    void Play();

    bool isActive() const { return !killed_; }
    bool isPlaying() const { return !killed_ && !paused_ && started_; }
    bool isComplete() const { return complete_; }
    bool isPaused() const { return paused_; }
    bool ignoresTimeScale() const { return ignoreTimeScale_; }
    bool isNested() const { return nested_; }
    // One loop, without the delay.
    float duration() const { return duration_; }
    // Every loop; infinite when it loops forever.
    float fullDuration() const;
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    int completedLoops() const;
    // Seconds played since the delay ended, across loops.
    float elapsed() const { return static_cast<float>(position_); }
    const Object* target() const;
    bool IsTargeting(const Object& object) const;

    // One frame of the tween's own clock: the delay first, then the tween.
    void Advance(float deltaTime);

protected:
    // While one exists no tween fires a callback: for jumps that must not replay anything.
    struct CallbackMuteScope {
        explicit CallbackMuteScope(bool active = true);
        ~CallbackMuteScope();
        CallbackMuteScope(const CallbackMuteScope&) = delete;
        CallbackMuteScope& operator=(const CallbackMuteScope&) = delete;
        const bool active;
    };

    explicit TweenBase(float duration);

    // Reads the values the tween starts from; runs once, when the tween first plays.
    virtual void Startup() {}
    // Shows the tween at an eased progress of the loop numbered `loop`.
    virtual void Evaluate(float easedProgress, int loop) = 0;
    // A Restart loop begins again.
    virtual void OnLoopRestart() {}

    bool relative() const { return relative_; }
    LoopType loopType() const { return loopType_; }
    bool started() const { return started_; }
    bool TargetGone() const;
    void SetDuration(float seconds) { duration_ = seconds; }
    void AssignTarget(const Object& target);
    // The default ease differs by kind: value tweens ease out, sequences and shakes run
    // linearly.
    void SetDefaultEase(Ease ease) { ease_ = ease; }

private:
    friend class TweenSequence;

    // Moves the playhead to `position` seconds after the delay, firing what it passes.
    void Seek(double position);
    void SeekZeroLength();
    void EvaluateLoopAt(int loop, double timeInLoop);
    float Eased(float progress) const;
    void Fire(const Callback& callback) const;
    void StopSilently();
    void Finish();
    bool Lockable(const char* what) const;

    float duration_ = 0.0f;
    float delay_ = 0.0f;
    double delayLeft_ = 0.0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    EaseFunction curve_;
    bool relative_ = false;
    bool ignoreTimeScale_ = false;

    const Object* targetKey_ = nullptr;
    std::weak_ptr<Lifetime> targetLife_;

    Callback onStart_;
    Callback onUpdate_;
    Callback onLoopComplete_;
    Callback onComplete_;
    Callback onKill_;

    double position_ = 0.0;
    int loop_ = 0;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool nested_ = false;
};

} // namespace engine
