/*
 * Keeps the top-level tweens of a World and advances them once a frame, in the Tweens phase. While
 * that loop runs, Add diverts new tweens to added_, which joins tweens_ afterwards, so searches
 * and kills go through both lists. Tweens that finished or were taken over by a sequence stay
 * listed until DropFinished sweeps them out.
 */
#include "engine/tween/TweenService.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

TweenService& TweenService::Of(World& world) {
    return world.GetService<TweenService>();
}

void TweenService::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Tweens) {
        return;
    }
    stepping_ = true;
    // Tweens added by callbacks land in added_, so this list holds still while it steps.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        TweenBase& tween = *tweens_[i];
        tween.Advance(tween.ignoresTimeScale() ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    stepping_ = false;
    DropFinished();
    tweens_.insert(tweens_.end(), added_.begin(), added_.end());
    added_.clear();
}

void TweenService::DropFinished() {
    // A nested tween can go because its sequence holds its own pointer to it and seeks it from
    // then on.
    std::erase_if(tweens_,
                  [](const TweenPtr& tween) { return !tween->isActive() || tween->isNested(); });
}

void TweenService::Add(TweenPtr tween) {
    if (!tween) {
        return;
    }
    if (stepping_) {
        added_.push_back(std::move(tween));
        return;
    }
    // Many tweens made and killed between two frames would otherwise pile up until the next.
    if (tweens_.size() >= compactAt_) {
        DropFinished();
        // Doubling keeps the sweeps rare: if all 64 tweens are still alive the next sweep waits
        // for 128, while with 10 left the limit stays at 64.
        compactAt_ = std::max<size_t>(MINIMUM_COMPACT_SIZE, 2 * tweens_.size());
    }
    tweens_.push_back(std::move(tween));
}

template <class Action> int TweenService::ForEachOf(const Object& target, Action action) {
    // Copied first: an action's callbacks may add or kill tweens.
    std::vector<TweenPtr> matches;
    for (const auto* list : {&tweens_, &added_}) {
        for (const TweenPtr& tween : *list) {
            if (tween->isActive() && !tween->isNested() && tween->IsTargeting(target)) {
                matches.push_back(tween);
            }
        }
    }
    for (const TweenPtr& tween : matches) {
        action(*tween);
    }
    // Counts the tweens matched, not those stopped: Complete leaves an endless tween running, yet
    // it is counted.
    return static_cast<int>(matches.size());
}

int TweenService::Kill(const Object& target, bool complete) {
    return ForEachOf(target, [complete](TweenBase& tween) { tween.Kill(complete); });
}

int TweenService::Complete(const Object& target, bool withCallbacks) {
    return ForEachOf(target, [withCallbacks](TweenBase& tween) { tween.Complete(withCallbacks); });
}

int TweenService::KillAll(bool complete) {
    // The copy shares ownership and stays fixed while callbacks run, so tweens they add are not
    // killed in this pass.
    std::vector<TweenPtr> all = tweens_;
    all.insert(all.end(), added_.begin(), added_.end());
    int killed = 0;
    for (const TweenPtr& tween : all) {
        // Checked right before each kill, since a callback of an earlier one may already have
        // ended this tween.
        if (tween->isActive() && !tween->isNested()) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

bool TweenService::IsTweening(const Object& target) const {
    const auto matches = [&target](const TweenPtr& tween) {
        return tween->isActive() && !tween->isNested() && tween->IsTargeting(target);
    };
    // Looks in added_ too, so a tween made by a callback earlier in the same frame already counts.
    return std::any_of(tweens_.begin(), tweens_.end(), matches) ||
           std::any_of(added_.begin(), added_.end(), matches);
}

int TweenService::activeCount() const {
    const auto live = [](const TweenPtr& tween) { return tween->isActive() && !tween->isNested(); };
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                            std::count_if(added_.begin(), added_.end(), live));
}

} // namespace engine
