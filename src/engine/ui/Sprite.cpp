/*
 * Builds small value objects that describe a shape, a part of a texture or an emoji glyph for
 * drawing. Each factory fills in the fields its kind needs, and a texture or emoji that can't be
 * used gives a sprite marked empty instead of an error. A texture sprite stores its region once,
 * while an emoji sprite keeps the font and glyph and asks the font for the region at the size
 * wanted.
 */
#include "engine/ui/Sprite.h"

#include "engine/render/Texture.h"
#include "engine/ui/text/Utf8.h"

#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Large enough that the shader clamps it to half the rectangle's shorter side.
constexpr float ROUND_AS_POSSIBLE = 1.0e6f;
// Emoji count as drawn at the colour font's own strike size: that is their native size, and
// asking for it picks the full-size image.
constexpr float EMOJI_NATIVE_PIXELS_PER_EM = 109.0f;

} // namespace

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, std::optional<Rect> pixels) {
    Sprite sprite;
    sprite.kind_ = Kind::Texture;
    if (!texture || texture->width() <= 0 || texture->height() <= 0) {
        spdlog::warn("sprite: no texture given; it draws nothing");
        sprite.empty_ = true;
        return sprite;
    }
    const glm::vec2 size(static_cast<float>(texture->width()),
                         static_cast<float>(texture->height()));
    Rect part = pixels.value_or(Rect{0.0f, 0.0f, size.x, size.y});
    if (part.width <= 0.0f || part.height <= 0.0f) {
        spdlog::warn("sprite: an empty part of a texture; using all of it");
        part = {0.0f, 0.0f, size.x, size.y};
    }
    sprite.texture_ = std::move(texture);
    // A part 64 pixels wide at x 128 of a texture 256 wide becomes 0.5 with a width of 0.25. The
    // size in pixels is kept separately for aspect and nativeSize.
    sprite.uv_ = {part.x / size.x, part.y / size.y, part.width / size.x, part.height / size.y};
    sprite.pixelSize_ = part.size();
    return sprite;
}

Sprite Sprite::Emoji(std::string_view utf8, const std::shared_ptr<Font>& font) {
    Sprite sprite;
    sprite.kind_ = Kind::Emoji;
    sprite.font_ = font;
    // Stays empty until a colour glyph turns up, so the early returns need no further handling.
    sprite.empty_ = true;
    if (!font) {
        spdlog::warn("sprite: no font for emoji '{}'", utf8);
        return sprite;
    }
    for (const ShapedGlyph& glyph : font->Shape(DecodeUtf8(utf8))) {
        // The first match ends the search, so any later emoji in the string is ignored.
        if (glyph.color && glyph.clusterStart) {
            sprite.glyph_ = glyph;
            sprite.empty_ = false;
            break;
        }
    }
    if (sprite.empty_) {
        spdlog::warn("sprite: no colour emoji for '{}'; it draws nothing", utf8);
        return sprite;
    }
    const GlyphImage& image = font->Image(sprite.glyph_, EMOJI_NATIVE_PIXELS_PER_EM * 2.0f);
    if (image.empty) {
        sprite.empty_ = true;
        return sprite;
    }
    // The image's width and height are in em, so a glyph 1.2 em wide counts as 130.8 pixels.
    // emojiHeightEm divides by the same constant to get the em back.
    sprite.pixelSize_ = glm::vec2(image.width, image.height) * EMOJI_NATIVE_PIXELS_PER_EM;
    return sprite;
}

Sprite Sprite::RoundedRect(float cornerRadius) {
    Sprite sprite;
    // The kind stays at its default, Shape, and a negative radius gives square corners.
    sprite.cornerRadius_ = std::max(0.0f, cornerRadius);
    return sprite;
}

Sprite Sprite::Circle() {
    return RoundedRect(ROUND_AS_POSSIBLE);
}

Sprite Sprite::Ring(float width) {
    // A ring is a circle with a band width set, so it takes the same largest radius.
    Sprite sprite = Circle();
    sprite.ringWidth_ = std::max(0.0f, width);
    return sprite;
}

Texture* Sprite::texture() const {
    if (kind_ == Kind::Emoji) {
        // Emoji live in the font's atlas, so the texture is looked up there and texture_ stays
        // unset.
        return font_ ? font_->atlas().texture().get() : nullptr;
    }
    return texture_.get();
}

Rect Sprite::TextureRect(float pixelsPerEm) const {
    if (kind_ != Kind::Emoji) {
        return uv_;
    }
    if (empty_ || !font_) {
        return {};
    }
    // Looked up on each call, because the image depends on the size asked for.
    const GlyphImage& image = font_->Image(glyph_, pixelsPerEm);
    return {static_cast<float>(image.region.x), static_cast<float>(image.region.y),
            static_cast<float>(image.region.width), static_cast<float>(image.region.height)};
}

float Sprite::aspect() const {
    // Shapes and empty sprites have no height, and give 0 instead of a division by zero.
    return pixelSize_.y > 0.0f ? pixelSize_.x / pixelSize_.y : 0.0f;
}

glm::vec2 Sprite::nativeSize() const {
    return pixelSize_;
}

float Sprite::emojiHeightEm() const {
    return pixelSize_.y / EMOJI_NATIVE_PIXELS_PER_EM;
}

} // namespace engine
