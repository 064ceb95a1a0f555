#pragma once

namespace engine {

// The framebuffers a frame is drawn into before it reaches the window: multisampled for smooth
// edges, then resolved into a plain one that overlays draw over and screenshots read.
class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // (Re)creates the buffers when the size changes; false when GL refuses them.
    bool Ensure(int width, int height, int samples);
    unsigned drawFramebuffer() const { return samples_ > 0 ? multisampled_ : resolved_; }
    unsigned resolvedFramebuffer() const { return resolved_; }
    void Resolve() const;
    void BlitToWindow(int windowWidth, int windowHeight) const;
    // Into the part of the window at (x, y) of that size, the rest of the window cleared black.
    void BlitToWindowArea(int x, int y, int width, int height) const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Release();
    bool CreateResolved();
    bool CreateMultisampled(int samples);

    unsigned resolved_ = 0;
    unsigned resolvedColor_ = 0;
    unsigned resolvedDepth_ = 0;
    unsigned multisampled_ = 0;
    unsigned multisampledColor_ = 0;
    unsigned multisampledDepth_ = 0;
    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
    int requestedSamples_ = -1;
};

} // namespace engine
