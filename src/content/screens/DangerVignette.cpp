/*
 * Computes a small white texture pixel by pixel, with opacity that depends on the distance from
 * the centre.
 */
#include "content/screens/DangerVignette.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace content {

namespace {

constexpr int WIDTH = 32;
constexpr int HEIGHT = 64;
// Distance from the centre, as a share of the half screen, where the tint starts and where it
// is full.
constexpr float CLEAR_UNTIL = 0.55f;
constexpr float FULL_AT = 1.25f;

// Takes coordinates from -1 to 1 and eases smoothly between the two limits. A distance of 0.9 is
// halfway and gives 0.5; the middle of an edge, at 1.0, gives about 0.71, so full opacity is
// reached only towards the corners.
float EdgeAlpha(float x, float y) {
    const float distance = std::sqrt(x * x + y * y);
    const float t = std::clamp((distance - CLEAR_UNTIL) / (FULL_AT - CLEAR_UNTIL), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

std::shared_ptr<engine::Texture> DangerVignette() {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(WIDTH * HEIGHT * 4));
    for (int row = 0; row < HEIGHT; ++row) {
        for (int column = 0; column < WIDTH; ++column) {
            // The added half samples pixel centres, which keeps both sides symmetric: column 0
            // gives -0.96875 and column 31 gives 0.96875.
            const float x = (static_cast<float>(column) + 0.5f) / WIDTH * 2.0f - 1.0f;
            const float y = (static_cast<float>(row) + 0.5f) / HEIGHT * 2.0f - 1.0f;
            const auto alpha = static_cast<std::uint8_t>(std::lround(255.0f * EdgeAlpha(x, y)));
            rgba.insert(rgba.end(), {255, 255, 255, alpha});
        }
    }
    auto texture = std::make_shared<engine::Texture>(WIDTH, HEIGHT, std::move(rgba));
    texture->wrap = engine::TextureWrap::Clamp;
    return texture;
}

} // namespace content
