/*
 * Builds a timeline of tweens and callbacks, then plays it by moving a playhead over items sorted
 * by start time. Place and PlaceCallback file an item and stretch the duration; nothing can be
 * added once the sequence has started. Evaluate turns eased progress into seconds and hands them
 * to MoveForward or MoveBackward, which seek the tweens and fire the callbacks on the way.
 * OnLoopRestart rewinds the started tweens silently for the next loop.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <spdlog/spdlog.h>

namespace engine {

TweenSequence::TweenSequence() : TweenBase(0.0f) {
    // Evaluate multiplies eased progress by the duration, so any other ease bends the timing of
    // all the items, on top of their own eases.
    SetDefaultEase(Ease::Linear);
}

// shared_from_this needs a shared_ptr to own the sequence already, so this cannot be called from
// the constructor.
SequencePtr TweenSequence::Self() {
    return std::static_pointer_cast<TweenSequence>(shared_from_this());
}

bool TweenSequence::Accepts(const TweenPtr& tween) const {
    if (started()) {
        spdlog::warn("sequence already playing: nothing can be added to it");
        return false;
    }
    if (!tween || tween.get() == this) {
        spdlog::warn("a sequence cannot hold {}", tween ? "itself" : "an empty tween");
        return false;
    }
    // Place rewrites the tween's delay and loops, which has to happen before it plays, and one
    // tween cannot follow two playheads.
    if (tween->nested_ || tween->started_ || tween->killed_) {
        spdlog::warn("tween not added to the sequence: it already {}",
                     tween->nested_ ? "belongs to a sequence" : "played");
        return false;
    }
    return true;
}

void TweenSequence::Place(double start, const TweenPtr& tween) {
    // Has to come before fullDuration is read below, since an endless tween has an infinite
    // length.
    if (tween->loops_ < 0) {
        spdlog::warn("a tween looping forever would never let its sequence end; playing it once");
        tween->loops_ = 1;
    }
    tween->nested_ = true;
    // The delay becomes part of the start time and is then cleared so it does not count twice.
    // Appending a 2 second tween with a 0.5 second delay to a 1 second sequence gives begin 1.5
    // and duration 3.5, but lastStart_ 1, so a joined tween applies only its own delay.
    const double begin = std::max(0.0, start) + tween->delay_;
    tween->delay_ = 0.0f;
    tween->delayLeft_ = 0.0;
    Item item{begin, tween->fullDuration(), tween, nullptr};
    // upper_bound puts the item after those with the same start, so items that begin together keep
    // the order they were added in.
    const auto after =
        std::upper_bound(items_.begin(), items_.end(), begin,
                         [](double at, const Item& other) { return at < other.start; });
    items_.insert(after, std::move(item));
    lastStart_ = std::max(0.0, start);
    SetDuration(std::max(duration(), static_cast<float>(begin + tween->fullDuration())));
}

// Leaves lastStart_ alone, so a Join after a callback still lines up with the last tween.
void TweenSequence::PlaceCallback(double start, Callback callback) {
    const double at = std::max(0.0, start);
    Item item{at, 0.0, nullptr, std::move(callback)};
    const auto after =
        std::upper_bound(items_.begin(), items_.end(), at,
                         [](double time, const Item& other) { return time < other.start; });
    items_.insert(after, std::move(item));
    SetDuration(std::max(duration(), static_cast<float>(at)));
}

SequencePtr TweenSequence::Append(const TweenPtr& tween) {
    if (Accepts(tween)) {
        Place(duration(), tween);
    }
    return Self();
}

SequencePtr TweenSequence::Join(const TweenPtr& tween) {
    if (Accepts(tween)) {
        Place(lastStart_, tween);
    }
    return Self();
}

SequencePtr TweenSequence::Insert(float atTime, const TweenPtr& tween) {
    if (Accepts(tween)) {
        Place(std::isfinite(atTime) ? atTime : 0.0, tween);
    }
    return Self();
}

SequencePtr TweenSequence::AppendInterval(float seconds) {
    if (!started() && std::isfinite(seconds) && seconds > 0.0f) {
        // Only the duration grows: the gap holds no item, and the next Append starts after it.
        SetDuration(duration() + seconds);
    }
    return Self();
}

SequencePtr TweenSequence::AppendCallback(Callback callback) {
    if (!started()) {
        PlaceCallback(duration(), std::move(callback));
    }
    return Self();
}

SequencePtr TweenSequence::InsertCallback(float atTime, Callback callback) {
    if (!started()) {
        PlaceCallback(std::isfinite(atTime) ? atTime : 0.0, std::move(callback));
    }
    return Self();
}

void TweenSequence::Evaluate(float easedProgress, int /*loop*/) {
    const double to = static_cast<double>(easedProgress) * duration();
    // Eased progress can fall as well as rise, as in a Yoyo loop or an ease that overshoots and
    // comes back.
    if (to >= playhead_) {
        MoveForward(to);
    } else {
        MoveBackward(to);
    }
}

void TweenSequence::SeekItem(Item& item, double to) const {
    TweenBase& tween = *item.tween;
    if (tween.killed_) {
        return;
    }
    // A tween of 2 seconds starting at 1.5 is sought to 2 when the playhead jumps to 5, not to
    // 3.5.
    const double local = std::clamp(to - item.start, 0.0, item.length);
    // A completed tween is not sought to its end again, so later steps leave it alone until the
    // playhead comes back inside it.
    if (tween.complete_ && local >= item.length) {
        return;
    }
    tween.Seek(local);
}

// A long step passes every start, end and callback in time order, so the callbacks of a
// sequence that completes at once still fire in the order they are placed.
void TweenSequence::MoveForward(double to) {
    const auto stepTo = [this](double time) {
        for (Item& item : items_) {
            if (item.callback) {
                // Excludes the old playhead and includes the new time, so a callback at 1 fires on
                // the step that reaches 1 and not on the one that leaves it.
                if (playhead_ < item.start && item.start <= time) {
                    Fire(item.callback);
                }
            } else if (time >= item.start) {
                SeekItem(item, time);
            }
        }
        playhead_ = time;
    };
    // Stops at the nearest start or end strictly between the playhead and the goal. Going from 0
    // to 2 with events at 1 and 1.5, it steps to 1, then 1.5, and the last stepTo covers 2. Each
    // stop moves playhead_, so the events run out.
    while (true) {
        double next = std::numeric_limits<double>::infinity();
        for (const Item& item : items_) {
            for (const double event : {item.start, item.start + item.length}) {
                if (event > playhead_ && event < to) {
                    next = std::min(next, event);
                }
            }
        }
        if (!std::isfinite(next)) {
            break;
        }
        stepTo(next);
    }
    stepTo(to);
}

void TweenSequence::MoveBackward(double to) {
    const auto stepTo = [this](double time) {
        // Later items go first, so where two tweens write the same property the earlier one has
        // the last word.
        for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
            if (item->callback) {
                if (time <= item->start && item->start < playhead_) {
                    Fire(item->callback);
                }
            } else if (item->tween->started_) {
                // A tween the playhead never reached has read no start values to go back to, so
                // only started ones are sought.
                SeekItem(*item, time);
            }
        }
        playhead_ = time;
    };
    while (true) {
        double next = -std::numeric_limits<double>::infinity();
        for (const Item& item : items_) {
            for (const double event : {item.start, item.start + item.length}) {
                if (event < playhead_ && event > to) {
                    next = std::max(next, event);
                }
            }
        }
        if (!std::isfinite(next)) {
            break;
        }
        stepTo(next);
    }
    stepTo(to);
}

void TweenSequence::OnLoopRestart() {
    // Back to the start without replaying anything on the way.
    const CallbackMuteScope mute;
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (item->tween && item->tween->started_ && !item->tween->killed_) {
            item->tween->Seek(0.0);
        }
    }
    playhead_ = -1.0;
}

} // namespace engine
