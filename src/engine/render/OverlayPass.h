#pragma once

namespace engine {

// Something drawn over the 3D scene after every camera, such as the UI canvas or a developer
// overlay. The renderer calls every registered pass in order of `order`, lowest first.
class OverlayPass {
public:
    virtual ~OverlayPass() = default;
    virtual int order() const { return 0; }
    // Drawn into the current framebuffer of `width` × `height` pixels with GL state reset to
    // blending on, depth test off.
    virtual void DrawOverlay(int width, int height) = 0;
};

} // namespace engine
