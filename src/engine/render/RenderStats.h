#pragma once

namespace engine {

// What the last frame drew.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int instances = 0;
    int particles = 0;
    int cameras = 0;
};

} // namespace engine
