/*
 * Shrinks a glyph bitmap with a box filter: each target pixel is the rounded mean of the block of
 * source pixels it covers. It only ever reduces; other requests get an unchanged copy.
 */
#include "engine/ui/text/GlyphBitmap.h"

#include <algorithm>
#include <cmath>

namespace engine {

GlyphBitmap Downscale(const GlyphBitmap& source, int targetHeight) {
    if (targetHeight <= 0 || targetHeight >= source.height || source.width <= 0) {
        return source;
    }
    GlyphBitmap scaled = source;
    scaled.height = targetHeight;
    // Larger pixels keep the glyph's height in em: 128 rows of 1/128 em become 32 rows of 1/32 em.
    // The pen offsets are in em already and stay as copied.
    scaled.pixelEm =
        source.pixelEm * static_cast<float>(source.height) / static_cast<float>(targetHeight);
    scaled.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(source.width) *
                                                            static_cast<float>(targetHeight) /
                                                            static_cast<float>(source.height))));
    scaled.rgba.assign(static_cast<size_t>(scaled.width) * static_cast<size_t>(scaled.height) * 4,
                       0);
    for (int ty = 0; ty < scaled.height; ++ty) {
        // Integer division makes the blocks meet without gaps or overlap: going from 100 rows to
        // 40, row 0 averages source rows 0 and 1, and row 1 averages 2 to 4. The max keeps a block
        // from being empty, so the count below is not zero.
        const int y0 = ty * source.height / scaled.height;
        const int y1 = std::max(y0 + 1, (ty + 1) * source.height / scaled.height);
        for (int tx = 0; tx < scaled.width; ++tx) {
            const int x0 = tx * source.width / scaled.width;
            const int x1 = std::max(x0 + 1, (tx + 1) * source.width / scaled.width);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const std::uint8_t* pixel =
                        &source.rgba[(static_cast<size_t>(y) * static_cast<size_t>(source.width) +
                                      static_cast<size_t>(x)) *
                                     4];
                    for (int c = 0; c < 4; ++c) {
                        sum[c] += pixel[c];
                    }
                }
            }
            const unsigned count = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            std::uint8_t* target =
                &scaled.rgba[(static_cast<size_t>(ty) * static_cast<size_t>(scaled.width) +
                              static_cast<size_t>(tx)) *
                             4];
            for (int c = 0; c < 4; ++c) {
                // Adding half the count rounds to nearest: a sum of 7 over 4 pixels gives 2, not
                // 1.
                target[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
            }
        }
    }
    return scaled;
}

} // namespace engine
