/*
 * Keeps a list of fingers in the order they were pressed and derives each frame's touches from
 * their flags. BeginFrame comes first, then presses, moves and releases, then Touches. A finger
 * that lifts stays listed until the next BeginFrame, so its last phase can be read.
 */
#include "engine/input/FingerTracker.h"

#include <algorithm>

namespace engine {

void FingerTracker::BeginFrame() {
    // Erase before the loop below marks held-over releases as ended, or those fingers would vanish
    // unreported. Erasing keeps the order, so the front stays the oldest.
    std::erase_if(fingers_, [](const Finger& finger) { return finger.ended || finger.canceled; });
    for (Finger& finger : fingers_) {
        finger.began = false;
        finger.frameStart = finger.position;
        if (finger.releasePending) {
            finger.releasePending = false;
            finger.ended = !finger.cancelPending;
            finger.canceled = finger.cancelPending;
        }
    }
}

FingerTracker::Finger* FingerTracker::FindDown(std::int64_t source) {
    for (Finger& finger : fingers_) {
        // A lifted finger no longer counts, so its source can press again in the same frame as a
        // new finger.
        if (finger.source == source && !finger.ended && !finger.canceled) {
            return &finger;
        }
    }
    return nullptr;
}

// Returns the lowest id not in the list. A finger that lifted this frame still holds its id: if 0
// lifts and another presses at once, the new one gets 1.
int FingerTracker::FreeId() const {
    for (int id = 0;; ++id) {
        const bool used = std::any_of(fingers_.begin(), fingers_.end(),
                                      [id](const Finger& finger) { return finger.id == id; });
        if (!used) {
            return id;
        }
    }
}

void FingerTracker::Press(std::int64_t source, glm::vec2 position) {
    if (Finger* existing = FindDown(source)) {
        existing->position = position;
        return;
    }
    Finger finger;
    finger.source = source;
    finger.id = FreeId();
    finger.position = position;
    finger.frameStart = position;
    finger.began = true;
    fingers_.push_back(finger);
}

void FingerTracker::Move(std::int64_t source, glm::vec2 position) {
    // A finger waiting to lift keeps the position it had at its release.
    if (Finger* finger = FindDown(source); finger != nullptr && !finger->releasePending) {
        finger->position = position;
    }
}

void FingerTracker::Release(std::int64_t source, bool canceled) {
    Finger* finger = FindDown(source);
    if (finger == nullptr || finger->releasePending) {
        return;
    }
    // A finger has one phase per frame, so a release in the frame of its press waits and Began is
    // seen first.
    if (finger->began) {
        finger->releasePending = true;
        finger->cancelPending = canceled;
        return;
    }
    finger->ended = !canceled;
    finger->canceled = canceled;
}

void FingerTracker::CancelAll() {
    for (Finger& finger : fingers_) {
        if (finger.ended || finger.canceled || finger.releasePending) {
            continue;
        }
        if (finger.began) {
            finger.releasePending = true;
            finger.cancelPending = true;
        } else {
            finger.canceled = true;
        }
    }
}

std::vector<Touch> FingerTracker::Touches() const {
    std::vector<Touch> touches;
    touches.reserve(fingers_.size());
    for (const Finger& finger : fingers_) {
        Touch touch;
        touch.fingerId = finger.id;
        touch.position = finger.position;
        // Movement is measured from the start of the frame: from x 100 to 130 gives 30. A new
        // finger reports zero even if it moved after its press.
        touch.deltaPosition = finger.began ? glm::vec2(0.0f) : finger.position - finger.frameStart;
        if (finger.began) {
            touch.phase = TouchPhase::Began;
        } else if (finger.ended) {
            // Ending wins over moving, but the delta still carries the last movement.
            touch.phase = TouchPhase::Ended;
        } else if (finger.canceled) {
            touch.phase = TouchPhase::Canceled;
        } else if (touch.deltaPosition != glm::vec2(0.0f)) {
            touch.phase = TouchPhase::Moved;
        } else {
            touch.phase = TouchPhase::Stationary;
        }
        touches.push_back(touch);
    }
    return touches;
}

bool FingerTracker::anyDown() const {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [](const Finger& finger) { return !finger.ended && !finger.canceled; });
}

bool FingerTracker::PrimaryPosition(glm::vec2& position) const {
    if (fingers_.empty()) {
        return false;
    }
    // The oldest finger, even in the frame it lifts, so the release reads where it happened.
    position = fingers_.front().position;
    return true;
}

} // namespace engine
