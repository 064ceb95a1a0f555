#pragma once

#include "engine/render/Texture.h"

namespace engine {

// A colour texture with a depth buffer that a camera renders into. Its pixels live on the GPU;
// `ReadPixels` copies them back.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    unsigned glTexture() override;
    // Creates the framebuffer on first use; 0 without a GL context or when GL refuses it.
    unsigned glFramebuffer();
    // RGBA8, rows bottom to top; empty without a GL context.
    std::vector<std::uint8_t> ReadPixels();

private:
    bool EnsureCreated();
    void Release();

    unsigned framebuffer_ = 0;
    unsigned depthBuffer_ = 0;
    unsigned framebufferContext_ = 0;
    bool failed_ = false;
};

} // namespace engine
