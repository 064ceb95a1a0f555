#pragma once

#include <array>
#include <cstddef>

namespace app {

// The work of the frames: the time the program spends on one, waits for the display left out.
class FrameWorkMeter {
public:
    // Frames the recent mean covers.
    static constexpr std::size_t RECENT_FRAMES = 120;

    void Add(double seconds);

    int frames() const { return frames_; }
    // Over every frame so far; 0 before the first.
    double MeanMilliseconds() const;
    // Over the last RECENT_FRAMES frames (fewer at the start).
    double RecentMeanMilliseconds() const;

private:
    int frames_ = 0;
    double totalSeconds_ = 0.0;
    std::array<double, RECENT_FRAMES> recent_{};
    double recentSeconds_ = 0.0;
};

} // namespace app
