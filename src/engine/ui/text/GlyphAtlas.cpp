/*
 * Packs glyph images into shelves of one texture, doubling its side when nothing fits. Add asks
 * Place for a spot, calls Grow and retries as needed, then writes the pixels. Placement is tracked
 * apart from the texture, so side_ must match the texture's real size.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>
#include <spdlog/spdlog.h>
#include <vector>

namespace engine {

GlyphAtlas::GlyphAtlas()
    : texture_(std::make_shared<Texture>(
          START_SIDE, START_SIDE,
          std::vector<std::uint8_t>(static_cast<size_t>(START_SIDE) * START_SIDE * 4, 0))) {
    texture_->wrap = TextureWrap::Clamp;
}

std::optional<AtlasRegion> GlyphAtlas::Place(int width, int height) {
    // The first shelf tall enough, and not so tall that the image would waste most of it.
    for (Shelf& shelf : shelves_) {
        // A shelf 40 high takes images 20 to 40 high. The padding keeps neighbours apart so that
        // filtered sampling does not mix them.
        if (height <= shelf.height && height * 2 >= shelf.height &&
            shelf.x + width + PADDING <= side_) {
            const AtlasRegion region{shelf.x, shelf.y, width, height};
            shelf.x += width + PADDING;
            return region;
        }
    }
    if (nextShelfY_ + height + PADDING > side_ || PADDING + width + PADDING > side_) {
        return std::nullopt;
    }
    // With a padding of 2, a first image of 20×40 sits at (2, 2); the shelf's next image goes to x
    // 24 and the next shelf to y 44.
    shelves_.push_back({nextShelfY_, height, PADDING + width + PADDING});
    nextShelfY_ += height + PADDING;
    return AtlasRegion{PADDING, shelves_.back().y, width, height};
}

std::optional<AtlasRegion> GlyphAtlas::Add(int width, int height, const std::uint8_t* rgba) {
    // An image too big for the largest atlas is refused here, before it could force growth that
    // would not help.
    if (width <= 0 || height <= 0 || rgba == nullptr || width + 2 * PADDING > MAX_SIDE ||
        height + 2 * PADDING > MAX_SIDE) {
        return std::nullopt;
    }
    std::optional<AtlasRegion> region = Place(width, height);
    while (!region) {
        if (!Grow()) {
            // Logged once, since each later glyph that does not fit would repeat it.
            if (!fullReported_) {
                spdlog::error("glyph atlas: full at {0}×{0}; further glyphs are not drawn", side_);
                fullReported_ = true;
            }
            return std::nullopt;
        }
        region = Place(width, height);
    }
    // The texture's rows run bottom up; the image's top row goes to the region's top.
    std::vector<std::uint8_t> flipped(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int row = 0; row < height; ++row) {
        std::memcpy(flipped.data() + static_cast<size_t>(height - 1 - row) * rowBytes,
                    rgba + static_cast<size_t>(row) * rowBytes, rowBytes);
    }
    texture_->SetPixelRegion(region->x, region->y, width, height, flipped.data());
    return region;
}

bool GlyphAtlas::Grow() {
    if (side_ >= MAX_SIDE) {
        return false;
    }
    const int grown = side_ * 2;
    std::vector<std::uint8_t> pixels(static_cast<size_t>(grown) * static_cast<size_t>(grown) * 4,
                                     0);
    const std::vector<std::uint8_t>& old = texture_->pixels();
    const size_t oldRow = static_cast<size_t>(side_) * 4;
    for (int row = 0; row < side_; ++row) {
        // Old rows keep their row number and start at column 0, so pixel regions still hold.
        // Coordinates divided by the side do change and must be worked out from the new one.
        std::memcpy(pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(grown) * 4,
                    old.data() + static_cast<size_t>(row) * oldRow, oldRow);
    }
    // Must follow the copy, because `old` refers to the texture's own pixels.
    texture_->SetPixels(grown, grown, std::move(pixels));
    side_ = grown;
    return true;
}

} // namespace engine
