/*
 * Feeds lists of frame times to FrameWorkMeter and checks its frame count and two means, one over
 * every frame and one over the last RECENT_FRAMES. Times go in as seconds and means come out as
 * milliseconds, so 0.010 reads as 10.
 */
#include "app/FrameWorkMeter.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using app::FrameWorkMeter;

struct Frames {
    const char* what;
    std::vector<double> seconds;
    double mean;
    double recentMean;
};

std::ostream& operator<<(std::ostream& out, const Frames& frames) {
    return out << frames.what;
}

std::vector<double> Repeated(double seconds, int count) {
    return std::vector<double>(static_cast<size_t>(count), seconds);
}

std::vector<double> Joined(std::vector<double> first, const std::vector<double>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

class FrameWorkMeans : public ::testing::TestWithParam<Frames> {};

TEST_P(FrameWorkMeans, CoverEveryFrameAndTheLastWindow) {
    FrameWorkMeter meter;
    for (const double seconds : GetParam().seconds) {
        meter.Add(seconds);
    }
    EXPECT_EQ(meter.frames(), static_cast<int>(GetParam().seconds.size()));
    EXPECT_NEAR(meter.MeanMilliseconds(), GetParam().mean, 1e-6);
    EXPECT_NEAR(meter.RecentMeanMilliseconds(), GetParam().recentMean, 1e-6);
}

// The rows are sized from the meter's own constant, so they still fill or half fill the window
// when it changes.
constexpr int WINDOW = static_cast<int>(FrameWorkMeter::RECENT_FRAMES);

// A full window at 50 ms followed by one at 10 ms gives (50 + 10) / 2 = 30 overall but 10
// recently. For the half window, a size of 4 would give (4 * 10 + 2 * 30) / 6 = 16.67 overall and
// (2 * 10 + 2 * 30) / 4 = 20 recently; WINDOW - WINDOW / 2 keeps this right for odd sizes.
INSTANTIATE_TEST_SUITE_P(
    FrameWork, FrameWorkMeans,
    ::testing::Values(
        Frames{"no frame yet", {}, 0.0, 0.0},
        Frames{"fewer frames than the window", {0.010, 0.020, 0.030}, 20.0, 20.0},
        Frames{"slow frames pushed out of the window by fast ones",
               Joined(Repeated(0.050, WINDOW), Repeated(0.010, WINDOW)), 30.0, 10.0},
        Frames{"half a window of slow frames left in it",
               Joined(Repeated(0.010, WINDOW), Repeated(0.030, WINDOW / 2)),
               (10.0 * WINDOW + 30.0 * (WINDOW / 2)) / (WINDOW + WINDOW / 2),
               (10.0 * (WINDOW - WINDOW / 2) + 30.0 * (WINDOW / 2)) / WINDOW},
        // A clock that steps back (or a present longer than the frame) counts as no work.
        Frames{"a negative reading", {-0.005, 0.010}, 5.0, 5.0}));

} // namespace
