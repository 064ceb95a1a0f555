#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/text/Font.h"

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class Texture;

// What an Image draws: a plain shape (a rectangle, rounded rectangle, circle or ring, cut
// cleanly at any size), part of a texture, or an emoji glyph, so screens need no image files.
class Sprite {
public:
    enum class Kind { Shape, Texture, Emoji };

    // A plain rectangle.
    Sprite() = default;

    // `pixels` is the part of the texture to draw (rows from the bottom); all of it by default.
    static Sprite FromTexture(std::shared_ptr<Texture> texture,
                              std::optional<Rect> pixels = std::nullopt);
    // The first picture of `utf8` in the font's colour face (a flag, a joined sequence or a
    // plain emoji). An emoji the font lacks gives an empty sprite, which draws nothing.
    static Sprite Emoji(std::string_view utf8, const std::shared_ptr<Font>& font = Font::Default());
    // Radii and widths are canvas units; circles and rings take the largest radius the
    // rectangle allows (a circle in a square, a pill in a longer rectangle).
    static Sprite RoundedRect(float cornerRadius);
    static Sprite Circle();
    static Sprite Ring(float width);

    Kind kind() const { return kind_; }
    bool empty() const { return empty_; }
    float cornerRadius() const { return cornerRadius_; }
    float ringWidth() const { return ringWidth_; }
    Texture* texture() const;
    // Texture sprites: the drawn part in 0..1. Emoji sprites: their atlas region in texels,
    // for `pixelsPerEm` on screen (rasterising it on first use); the atlas holds emoji with
    // premultiplied alpha.
    Rect TextureRect(float pixelsPerEm = 64.0f) const;
    // Width over height; 0 for shapes, which have no size of their own.
    float aspect() const;
    // Pixels for textures, and for emoji at their font's natural strike; 0 for shapes.
    glm::vec2 nativeSize() const;
    // Emoji: the glyph's height in em, to turn on-screen heights into pixels per em.
    float emojiHeightEm() const;

private:
    Kind kind_ = Kind::Shape;
    bool empty_ = false;
    float cornerRadius_ = 0.0f;
    float ringWidth_ = 0.0f;
    std::shared_ptr<Texture> texture_;
    Rect uv_{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec2 pixelSize_{0.0f};
    std::shared_ptr<Font> font_;
    ShapedGlyph glyph_;
};

} // namespace engine
