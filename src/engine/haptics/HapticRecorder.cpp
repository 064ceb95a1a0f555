/*
 * Keeps a log of haptic events in the order they were recorded, which can be counted by type or
 * listed.
 */
#include "engine/haptics/HapticRecorder.h"

#include <algorithm>

namespace engine {

void HapticRecorder::Record(HapticType type, float time, int frame) {
    events_.push_back({type, time, frame});
}

int HapticRecorder::Count(HapticType type) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                          [type](const HapticEvent& e) { return e.type == type; }));
}

// Repeats are kept, so two Success events give two entries, and the returned list is a separate
// copy.
std::vector<HapticType> HapticRecorder::types() const {
    std::vector<HapticType> played;
    played.reserve(events_.size());
    for (const HapticEvent& event : events_) {
        played.push_back(event.type);
    }
    return played;
}

} // namespace engine
