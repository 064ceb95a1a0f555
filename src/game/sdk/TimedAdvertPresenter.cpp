#include "game/sdk/TimedAdvertPresenter.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {
// Frame times summed as floats fall a hair short of a round number of seconds.
constexpr double COUNTDOWN_TOLERANCE = 1e-4;
} // namespace

void TimedAdvertPresenter::Show(const AdvertRequest& request, Closed onClosed) {
    showing_ = true;
    shownAt_ = engine::Time::unscaledTimeAsDouble();
    seconds_ = std::max(0.0f, request.seconds);
    onClosed_ = std::move(onClosed);
}

void TimedAdvertPresenter::Close() {
    if (showing_) {
        Finish(false);
    }
}

void TimedAdvertPresenter::Advance() {
    if (showing_ && secondsLeft() <= COUNTDOWN_TOLERANCE) {
        Finish(true);
    }
}

float TimedAdvertPresenter::secondsLeft() const {
    if (!showing_) {
        return 0.0f;
    }
    const double elapsed = engine::Time::unscaledTimeAsDouble() - shownAt_;
    return static_cast<float>(std::max(0.0, seconds_ - elapsed));
}

void TimedAdvertPresenter::Finish(bool ranToEnd) {
    showing_ = false;
    // Moved out first: the callback may show the next advert.
    const Closed onClosed = std::exchange(onClosed_, nullptr);
    if (onClosed) {
        onClosed(ranToEnd);
    }
}

} // namespace game
