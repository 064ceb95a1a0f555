/*
 * Owns the off-screen buffers of a frame and copies the result to the window. Ensure must succeed
 * before drawing; the scene then goes into drawFramebuffer(), Resolve averages the samples into
 * the plain buffer, and one of the blits puts that on the window. Without multisampling the scene
 * is drawn straight into the plain buffer and Resolve does nothing. The GL names are 0 while
 * absent.
 */
#include "engine/render/FrameTarget.h"

#include "engine/render/Gl.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace engine {

// Deleting makes GL calls, so the context that owns the buffers must still be current here.
FrameTarget::~FrameTarget() {
    Release();
}

void FrameTarget::Release() {
    // GL ignores the name 0 in these calls, so a half-built target can be released too.
    glDeleteFramebuffers(1, &resolved_);
    glDeleteTextures(1, &resolvedColor_);
    glDeleteRenderbuffers(1, &resolvedDepth_);
    glDeleteFramebuffers(1, &multisampled_);
    glDeleteRenderbuffers(1, &multisampledColor_);
    glDeleteRenderbuffers(1, &multisampledDepth_);
    resolved_ = resolvedColor_ = resolvedDepth_ = 0;
    multisampled_ = multisampledColor_ = multisampledDepth_ = 0;
}

bool FrameTarget::CreateResolved() {
    glGenTextures(1, &resolvedColor_);
    glBindTexture(GL_TEXTURE_2D, resolvedColor_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    // The default minifying filter expects mipmaps; with only level 0 present, the texture would
    // be incomplete for sampling.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenRenderbuffers(1, &resolvedDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolvedDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glGenFramebuffers(1, &resolved_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolvedColor_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              resolvedDepth_);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool FrameTarget::CreateMultisampled(int samples) {
    glGenRenderbuffers(1, &multisampledColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, multisampledColor_);
    // Colour and depth need the same sample count, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width_, height_);
    glGenRenderbuffers(1, &multisampledDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, multisampledDepth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width_,
                                     height_);
    glGenFramebuffers(1, &multisampled_);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              multisampledColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              multisampledDepth_);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool FrameTarget::Ensure(int width, int height, int samples) {
    // Compares the count asked for, not the one in use: where 8 is cut to 4, comparing with 4
    // would rebuild the buffers on every call.
    if (width == width_ && height == height_ && samples == requestedSamples_ && resolved_ != 0) {
        return true;
    }
    Release();
    // A minimized window can report a size of 0, which would leave the attachments without storage
    // and the framebuffer incomplete.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    requestedSamples_ = samples;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // GL refuses storage with more samples than its maximum.
    samples_ = std::clamp(samples, 0, static_cast<int>(maxSamples));
    if (!CreateResolved()) {
        spdlog::error("frame buffer of {}×{} is incomplete", width_, height_);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Zeroes resolved_, so the next Ensure fails the early test and tries again.
        Release();
        return false;
    }
    // Not fatal: with samples_ set to 0, drawFramebuffer() hands out the plain buffer, which is
    // already complete.
    if (samples_ > 0 && !CreateMultisampled(samples_)) {
        spdlog::warn("{}× multisampling is not available; edges stay hard", samples_);
        glDeleteFramebuffers(1, &multisampled_);
        glDeleteRenderbuffers(1, &multisampledColor_);
        glDeleteRenderbuffers(1, &multisampledDepth_);
        multisampled_ = multisampledColor_ = multisampledDepth_ = 0;
        samples_ = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

void FrameTarget::Resolve() const {
    if (samples_ == 0) {
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    // A multisampled blit needs source and destination of equal size. Only colour is copied, so
    // the scene's depth does not reach the plain buffer, and that buffer stays bound for drawing.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void FrameTarget::BlitToWindow(int windowWidth, int windowHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The window may differ in size from the frame, so the image is stretched with linear
    // filtering.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTarget::BlitToWindowArea(int x, int y, int width, int height) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A scissor left on would limit both the clear and the blit to its rectangle. It stays off
    // afterwards.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The target is given by two corners, not a size: y = 60 with height 720 fills rows 60 to 779,
    // counted from the bottom of the window.
    glBlitFramebuffer(0, 0, width_, height_, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace engine
