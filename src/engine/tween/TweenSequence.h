#pragma once

#include "engine/tween/TweenBase.h"

#include <vector>

namespace engine {

// A timeline of tweens and callbacks played as one tween. Build it before it first plays:
// a tween's delay and loops count when it is added, and it then belongs to the sequence.
// Sequences run linearly unless given an ease, and may be nested.
class TweenSequence final : public TweenBase {
public:
    TweenSequence();

    // At the sequence's current end.
    SequencePtr Append(const TweenPtr& tween);
    // At the same time as the last tween added.
    SequencePtr Join(const TweenPtr& tween);
    SequencePtr Insert(float atTime, const TweenPtr& tween);
    SequencePtr AppendInterval(float seconds);
    SequencePtr AppendCallback(Callback callback);
    SequencePtr InsertCallback(float atTime, Callback callback);

protected:
    void Evaluate(float easedProgress, int loop) override;
    void OnLoopRestart() override;

private:
    struct Item {
        double start = 0.0;
        double length = 0.0;
        TweenPtr tween;
        Callback callback;
    };

    bool Accepts(const TweenPtr& tween) const;
    void Place(double start, const TweenPtr& tween);
    void PlaceCallback(double start, Callback callback);
    void MoveForward(double to);
    void MoveBackward(double to);
    void SeekItem(Item& item, double to) const;
    SequencePtr Self();

    std::vector<Item> items_;
    double lastStart_ = 0.0;
    // -1 before the first step of a loop, so callbacks placed at 0 fire too.
    double playhead_ = -1.0;
};

} // namespace engine
