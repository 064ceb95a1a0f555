#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Texture;

// A region of the atlas in pixels; rows count from the bottom, as the texture stores them.
struct AtlasRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Packs glyph images into one RGBA texture, in shelves (rows of images of about one height),
// growing the texture (up to a limit) instead of failing; regions stay valid as it grows, and
// every shelf gets the new width.
class GlyphAtlas {
public:
    static constexpr int START_SIDE = 1024;
    static constexpr int MAX_SIDE = 4096;

    GlyphAtlas();

    // `rgba` holds width × height pixels, rows top to bottom. Empty when the atlas is full.
    std::optional<AtlasRegion> Add(int width, int height, const std::uint8_t* rgba);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    int side() const { return side_; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0; // where the next image goes
    };

    std::optional<AtlasRegion> Place(int width, int height);
    bool Grow();

    static constexpr int PADDING = 2;

    std::shared_ptr<Texture> texture_;
    int side_ = START_SIDE;
    std::vector<Shelf> shelves_;
    int nextShelfY_ = PADDING;
    bool fullReported_ = false;
};

} // namespace engine
