#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One rasterised glyph, rows top to bottom, RGBA8. Outline glyphs are signed distance fields
// (white, with the field in alpha: 0.5 on the edge, rising inwards); colour glyphs are
// premultiplied colour bitmaps.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    // From the pen on the baseline to the bitmap's top-left corner, in em.
    float left = 0.0f;
    float top = 0.0f;
    // The size of one bitmap pixel in em.
    float pixelEm = 0.0f;
    bool color = false;
    std::vector<std::uint8_t> rgba;
};

// The bitmap scaled down to `height` rows (keeping its aspect) by averaging the pixels under
// each new one; exact for premultiplied colour, which is what colour glyphs are.
GlyphBitmap Downscale(const GlyphBitmap& source, int height);

} // namespace engine
