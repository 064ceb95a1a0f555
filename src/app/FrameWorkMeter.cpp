/*
 * Keeps a running total and a ring of recent frame times, so both means are available without
 * summing the history.
 */
#include "app/FrameWorkMeter.h"

#include <algorithm>

namespace app {

void FrameWorkMeter::Add(const double seconds) {
    const double work = std::max(0.0, seconds);
    const std::size_t slot = static_cast<std::size_t>(frames_) % RECENT_FRAMES;
    // Swaps the slot's old value for the new one; unused slots hold 0, so the first round needs no
    // special case.
    recentSeconds_ += work - recent_[slot];
    recent_[slot] = work;
    totalSeconds_ += work;
    ++frames_;
}

double FrameWorkMeter::MeanMilliseconds() const {
    return frames_ == 0 ? 0.0 : totalSeconds_ * 1000.0 / frames_;
}

double FrameWorkMeter::RecentMeanMilliseconds() const {
    const auto counted = std::min(static_cast<std::size_t>(frames_), RECENT_FRAMES);
    return counted == 0 ? 0.0
                        : std::max(0.0, recentSeconds_) * 1000.0 / static_cast<double>(counted);
}

} // namespace app
