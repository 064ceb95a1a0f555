#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Repeat, Clamp };

// An RGBA8 image kept on the CPU and uploaded to GL when first drawn or after a change.
// Rows run bottom to top, as GL reads them. Headless runs only keep the pixels.
class Texture {
public:
    Texture() = default;
    // `rgba` holds width × height × 4 bytes; anything else leaves a 1×1 white texture.
    Texture(int width, int height, std::vector<std::uint8_t> rgba);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> SolidColor(glm::vec4 color);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    void SetPixels(int width, int height, std::vector<std::uint8_t> rgba);
    // Replaces a rectangle of pixels (`rgba` is width × height × 4 bytes); for glyph atlases.
    void SetPixelRegion(int x, int y, int width, int height, const std::uint8_t* rgba);
    glm::vec4 GetPixel(int x, int y) const;

    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Repeat;

    // The GL texture name, uploading pending changes first. Needs a current GL context;
    // 0 when there is none.
    virtual unsigned glTexture();
    std::uint64_t version() const { return version_; }

protected:
    // Drops the GL name if it belongs to the current context; forgets it otherwise.
    void ReleaseGl();
    bool ownsLiveGlName() const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
    unsigned glName_ = 0;
    unsigned glContext_ = 0;
    std::uint64_t uploadedVersion_ = 0;
    int uploadedWidth_ = 0;
    int uploadedHeight_ = 0;
};

} // namespace engine
