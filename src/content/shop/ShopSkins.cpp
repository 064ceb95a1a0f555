/*
 * Paints small textures in memory from two colours and a yes-or-no pattern, then wraps each as a
 * shirt material and a shop swatch that share the same texture. The list is built on the first
 * call and kept, so later calls return the same vector and the same materials.
 */
#include "content/shop/ShopSkins.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>

namespace content::shop {

namespace {

// A multiple of 16, so stripes, checks, dots and zigzag, which repeat every 8 or 16 texels, meet
// without a seam when the texture tiles. A size such as 40 would cut the checks and dots at the
// edge.
constexpr int PATTERN_SIZE = 32;

using Pattern = std::function<bool(int x, int y)>;

// Adding 0.5 before the cast rounds to the nearest step: 0.84 gives 214.7 and so 214. The clamp
// keeps the result within 0 to 255, where the cast is well defined.
std::uint8_t Channel(const float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::shared_ptr<engine::Texture> Paint(const glm::vec4 base, const glm::vec4 mark,
                                       const Pattern& pattern) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(PATTERN_SIZE * PATTERN_SIZE * 4);
    for (int y = 0; y < PATTERN_SIZE; ++y) {
        for (int x = 0; x < PATTERN_SIZE; ++x) {
            // The pattern is tested before it is called, because calling an empty std::function
            // throws. Plain skins pass none and get the base colour everywhere.
            const glm::vec4 color = pattern && pattern(x, y) ? mark : base;
            for (int channel = 0; channel < 4; ++channel) {
                pixels.push_back(Channel(color[channel]));
            }
        }
    }
    auto texture = std::make_shared<engine::Texture>(PATTERN_SIZE, PATTERN_SIZE, std::move(pixels));
    texture->filter = engine::TextureFilter::Nearest;
    return texture;
}

SkinPaint Make(std::string name, const glm::vec4 base, const glm::vec4 mark = glm::vec4(0.0f),
               const Pattern& pattern = {}) {
    // White, so the paint's colour comes from the texture alone. The name is read here and moved
    // away only in the return.
    auto material = std::make_shared<engine::Material>("Skin " + name, glm::vec4(1.0f));
    material->glossiness = 0.25f;
    material->texture = Paint(base, mark, pattern);
    material->textureScale = glm::vec2(2.0f);
    return {std::move(name), material, engine::Sprite::FromTexture(material->texture)};
}

bool Stripes(const int /*x*/, const int y) {
    return (y / 4) % 2 == 0;
}
bool Checks(const int x, const int y) {
    return ((x / 8) + (y / 8)) % 2 == 0;
}
// One dot in each 16-texel cell, centred on 8, 8. The limit is strict: x = 11 gives 9 and is
// inside, x = 12 gives 16 and is not.
bool Dots(const int x, const int y) {
    const int dx = x % 16 - 8;
    const int dy = y % 16 - 8;
    return dx * dx + dy * dy < 16;
}
// Each row marks two distances from the cell's middle, which makes the arms two texels thick. Row
// 0 marks x = 7 to 9, row 7 marks x = 15, 0 and 1, and row 8 starts again.
bool Zigzag(const int x, const int y) {
    return std::abs((x % 16) - 8) == (y % 8) || std::abs((x % 16) - 8) == (y % 8) + 1;
}
bool Camo(const int x, const int y) {
    return ((x * 7 + y * 13) ^ (x * y)) % 5 < 2;
}
// Marks 4 of 23 remainders, about a sixth of the texels: x = 3, y = 0 gives 93 % 23 = 1 and is
// marked.
bool Spots(const int x, const int y) {
    return (x * 31 + y * 17) % 23 < 4;
}

} // namespace

const std::vector<SkinPaint>& SkinPaints() {
    static const std::vector<SkinPaint> paints{
        Make("Sunny", {1.0f, 0.84f, 0.16f, 1.0f}),
        Make("Fire Red", {0.92f, 0.16f, 0.18f, 1.0f}),
        Make("Ocean", {0.16f, 0.5f, 0.95f, 1.0f}),
        Make("Lime", {0.45f, 0.9f, 0.25f, 1.0f}),
        Make("Bubblegum", {1.0f, 0.45f, 0.75f, 1.0f}),
        Make("Grape", {0.55f, 0.28f, 0.9f, 1.0f}),
        Make("Tangerine", {1.0f, 0.55f, 0.1f, 1.0f}),
        Make("Midnight", {0.1f, 0.1f, 0.2f, 1.0f}),
        Make("Snow", {0.96f, 0.96f, 0.98f, 1.0f}),
        Make("Sailor", {0.96f, 0.96f, 0.98f, 1.0f}, {0.12f, 0.25f, 0.7f, 1.0f}, Stripes),
        Make("Racer", {0.95f, 0.95f, 0.95f, 1.0f}, {0.08f, 0.08f, 0.08f, 1.0f}, Checks),
        Make("Polka", {0.92f, 0.16f, 0.18f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, Dots),
        Make("Bee", {1.0f, 0.82f, 0.1f, 1.0f}, {0.1f, 0.08f, 0.05f, 1.0f}, Stripes),
        Make("Camo", {0.38f, 0.45f, 0.22f, 1.0f}, {0.22f, 0.28f, 0.12f, 1.0f}, Camo),
        Make("Leopard", {0.95f, 0.7f, 0.3f, 1.0f}, {0.35f, 0.2f, 0.08f, 1.0f}, Spots),
        Make("Zigzag", {0.2f, 0.8f, 0.85f, 1.0f}, {1.0f, 0.95f, 0.3f, 1.0f}, Zigzag),
        Make("Candy", {1.0f, 0.6f, 0.85f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, Stripes),
        Make("Gamer", {0.1f, 0.1f, 0.12f, 1.0f}, {0.2f, 1.0f, 0.35f, 1.0f}, Checks),
    };
    return paints;
}

} // namespace content::shop
