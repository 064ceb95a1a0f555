#pragma once

#include "engine/input/Touch.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// The fingers on the screen, whatever moves them (device fingers, the mouse, a script), turned
// into the touches of a frame with their phases.
class FingerTracker {
public:
    // Sources tell apart what presses: the mouse, each device finger, each scripted finger.
    static constexpr std::int64_t MOUSE_SOURCE = -1;
    static std::int64_t DeviceSource(std::int64_t sdlFingerId) { return (sdlFingerId << 1) | 1; }
    static std::int64_t ScriptSource(int finger) { return static_cast<std::int64_t>(finger) << 1; }

    // Drops the fingers that ended last frame and plays releases held over from it.
    void BeginFrame();
    // Pressing a source that is already down moves it.
    void Press(std::int64_t source, glm::vec2 position);
    void Move(std::int64_t source, glm::vec2 position);
    void Release(std::int64_t source, bool canceled);
    void CancelAll();

    std::vector<Touch> Touches() const;
    bool anyDown() const;
    // The position of the oldest finger still down, if any.
    bool PrimaryPosition(glm::vec2& position) const;

private:
    struct Finger {
        std::int64_t source = 0;
        int id = 0;
        glm::vec2 position{0.0f};
        glm::vec2 frameStart{0.0f};
        bool began = false;
        bool ended = false;
        bool canceled = false;
        bool releasePending = false;
        bool cancelPending = false;
    };

    Finger* FindDown(std::int64_t source);
    int FreeId() const;

    std::vector<Finger> fingers_;
};

} // namespace engine
