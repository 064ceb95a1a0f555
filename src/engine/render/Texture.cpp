/*
 * Keeps an image in memory and brings its GL copy up to date on demand. Edits change only the
 * pixels and raise version_; glTexture compares that with uploadedVersion_ and uploads when they
 * differ. The GL name is stored with the id of the context that made it, so a texture can outlive
 * a context and be uploaded again in the next one.
 */
#include "engine/render/Texture.h"

#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"

#include <algorithm>
#include <cstring>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

constexpr int MAX_SIDE = 8192;

// The product is taken in size_t, and the side limit is tested before it, so the byte count cannot
// overflow.
bool ValidSize(int width, int height, size_t bytes) {
    return width > 0 && height > 0 && width <= MAX_SIDE && height <= MAX_SIDE &&
           bytes == static_cast<size_t>(width) * static_cast<size_t>(height) * 4u;
}

std::vector<std::uint8_t> WhitePixel() {
    return {255, 255, 255, 255};
}

} // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba) {
    SetPixels(width, height, std::move(rgba));
}

Texture::~Texture() {
    ReleaseGl();
}

std::shared_ptr<Texture> Texture::SolidColor(glm::vec4 color) {
    // Adding 0.5 makes the cast below round to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives
    // 255.5, which is cut to 255.
    const glm::vec4 clamped = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    std::vector<std::uint8_t> pixel = {
        static_cast<std::uint8_t>(clamped.x), static_cast<std::uint8_t>(clamped.y),
        static_cast<std::uint8_t>(clamped.z), static_cast<std::uint8_t>(clamped.w)};
    return std::make_shared<Texture>(1, 1, std::move(pixel));
}

void Texture::SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    if (!ValidSize(width, height, rgba.size())) {
        spdlog::error("texture: {}×{} with {} bytes is not RGBA8 of that size; using 1×1 white",
                      width, height, rgba.size());
        width = 1;
        height = 1;
        rgba = WhitePixel();
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    ++version_;
}

void Texture::SetPixelRegion(int x, int y, int width, int height, const std::uint8_t* rgba) {
    if (rgba == nullptr || width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > width_ ||
        y + height > height_) {
        spdlog::error("texture: region {}×{} at ({}, {}) is outside the {}×{} texture; ignored",
                      width, height, x, y, width_, height_);
        return;
    }
    const size_t rowBytes = static_cast<size_t>(width) * 4u;
    for (int row = 0; row < height; ++row) {
        // Byte offset of the row's first pixel: in a texture 8 wide, x = 2 on row 1 starts at (8 +
        // 2) × 4 = 40.
        const size_t target =
            (static_cast<size_t>(y + row) * static_cast<size_t>(width_) + static_cast<size_t>(x)) *
            4u;
        std::memcpy(pixels_.data() + target, rgba + static_cast<size_t>(row) * rowBytes, rowBytes);
    }
    ++version_;
}

glm::vec4 Texture::GetPixel(int x, int y) const {
    if (pixels_.empty()) {
        return glm::vec4(0.0f);
    }
    // Coordinates outside the image read the nearest edge pixel, whatever the wrap mode.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const size_t at =
        (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4u;
    return glm::vec4(pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]) / 255.0f;
}

bool Texture::ownsLiveGlName() const {
    return glName_ != 0 && glContext_ == GlContext::currentId();
}

// A name from another context is not deleted, since the same number may belong to an unrelated
// texture in the current one.
void Texture::ReleaseGl() {
    if (ownsLiveGlName()) {
        glDeleteTextures(1, &glName_);
    }
    glName_ = 0;
    glContext_ = 0;
    uploadedVersion_ = 0;
}

unsigned Texture::glTexture() {
    if (!GlContext::current()) {
        return 0;
    }
    if (!ownsLiveGlName()) {
        glName_ = 0;
        glGenTextures(1, &glName_);
        glContext_ = GlContext::currentId();
        uploadedVersion_ = 0;
        uploadedWidth_ = 0;
        uploadedHeight_ = 0;
    }
    glBindTexture(GL_TEXTURE_2D, glName_);
    // version_ starts at 1 and uploadedVersion_ at 0, so a new name gets its first upload here.
    if (uploadedVersion_ != version_) {
        if (pixels_.empty()) {
            SetPixels(1, 1, WhitePixel());
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // An unchanged size can reuse the existing storage; a new name has an uploaded size of 0×0
        // and so takes the glTexImage2D path.
        if (uploadedWidth_ == width_ && uploadedHeight_ == height_) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE,
                            pixels_.data());
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         pixels_.data());
        }
        uploadedVersion_ = version_;
        uploadedWidth_ = width_;
        uploadedHeight_ = height_;
    }
    // Set on every call because filter and wrap are public fields that change without raising
    // version_. Only level 0 is uploaded, so the minifying filter must not be a mipmap one.
    const bool linear = filter == TextureFilter::Linear;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    const GLint wrapMode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
    return glName_;
}

} // namespace engine
