#pragma once

#include "engine/haptics/HapticType.h"

#include <vector>

namespace engine {

struct HapticEvent {
    HapticType type;
    // Unscaled seconds and frame number when the pulse was played.
    float time;
    int frame;
};

// Every pulse played, in order: what tests and tools read instead of a motor.
class HapticRecorder {
public:
    void Record(HapticType type, float time, int frame);
    void Clear() { events_.clear(); }

    const std::vector<HapticEvent>& events() const { return events_; }
    int Count(HapticType type) const;
    // The types alone, in the order played.
    std::vector<HapticType> types() const;

private:
    std::vector<HapticEvent> events_;
};

} // namespace engine
