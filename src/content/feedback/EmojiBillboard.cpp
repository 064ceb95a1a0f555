/*
 * Turns an emoji into a textured quad that can stand in the 3D world. The emoji's rectangle is
 * copied out of the font atlas into a small texture, which is kept by emoji so that later requests
 * reuse it. The billboard builder puts that texture on an unlit, transparent quad with a
 * FaceCamera and returns the object inactive, for its user to switch on.
 */
#include "content/feedback/EmojiBillboard.h"

#include "content/feedback/FaceCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <map>
#include <spdlog/spdlog.h>
#include <string>

namespace content::feedback {

namespace {

// Sharp enough for a reaction that fills a good part of a phone screen.
constexpr float PIXELS_PER_EM = 128.0f;

// Copies row by row, because a row of the region is followed in the atlas by pixels that don't
// belong to it. The rectangle must lie inside the atlas and is cut to whole pixels.
std::shared_ptr<engine::Texture> CopyRegion(const engine::Texture& atlas, const engine::Rect& at) {
    const int width = static_cast<int>(at.width);
    const int height = static_cast<int>(at.height);
    const int left = static_cast<int>(at.x);
    const int bottom = static_cast<int>(at.y);
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    const std::vector<std::uint8_t>& source = atlas.pixels();
    for (int row = 0; row < height; ++row) {
        // Four bytes per pixel: with an atlas 1024 wide, left 10 and bottom 20, row 2 starts at
        // (22 * 1024 + 10) * 4 = 90152.
        const size_t from = (static_cast<size_t>(bottom + row) * atlas.width() + left) * 4;
        const size_t to = static_cast<size_t>(row) * width * 4;
        std::copy_n(source.begin() + static_cast<std::ptrdiff_t>(from), width * 4,
                    pixels.begin() + static_cast<std::ptrdiff_t>(to));
    }
    auto texture = std::make_shared<engine::Texture>(width, height, std::move(pixels));
    // Clamping keeps filtering at one edge from picking up pixels of the opposite edge.
    texture->wrap = engine::TextureWrap::Clamp;
    return texture;
}

std::shared_ptr<engine::Texture> Picture(std::string_view emoji) {
    const engine::Sprite sprite = engine::Sprite::Emoji(emoji);
    const engine::Texture* atlas = sprite.texture();
    const engine::Rect region = sprite.TextureRect(PIXELS_PER_EM);
    // The null test comes first because the later terms read the atlas size.
    const bool inside = atlas != nullptr && region.width >= 1.0f && region.height >= 1.0f &&
                        region.x + region.width <= static_cast<float>(atlas->width()) &&
                        region.y + region.height <= static_cast<float>(atlas->height());
    if (sprite.empty() || !inside) {
        spdlog::warn("emoji '{}' has no picture; its billboard stays clear", emoji);
        return std::make_shared<engine::Texture>(1, 1, std::vector<std::uint8_t>(4, 0));
    }
    return CopyRegion(*atlas, region);
}

} // namespace

std::shared_ptr<engine::Texture> EmojiTexture(std::string_view emoji) {
    // The transparent comparator lets find take the string_view without building a string. The
    // clear fallback is stored too, so a missing emoji warns once and not on each request.
    static std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> made;
    const auto found = made.find(emoji);
    if (found != made.end()) {
        return found->second;
    }
    return made.emplace(std::string(emoji), Picture(emoji)).first->second;
}

engine::GameObject& BuildEmojiBillboard(engine::Transform& parent, std::string_view emoji,
                                        float size) {
    engine::GameObject* billboard =
        parent.gameObject().world().CreateGameObject(std::string(emoji), &parent);
    // Switched off before the renderer is added, so the reaction doesn't show until something
    // activates it.
    billboard->SetActive(false);
    const std::shared_ptr<engine::Texture> picture = EmojiTexture(emoji);
    // A picture 96 wide and 128 high gives 0.75, so at size 1.1 the quad is 0.825 wide and 1.1
    // high.
    const float aspect = picture->height() > 0 ? static_cast<float>(picture->width()) /
                                                     static_cast<float>(picture->height())
                                               : 1.0f;
    billboard->transform().SetLocalScale({size * aspect, size, 1.0f});
    auto material = std::make_shared<engine::Material>("Reaction " + std::string(emoji));
    material->texture = picture;
    material->unlit = true;
    material->transparent = true;
    material->receiveFog = false;
    billboard->AddComponent<engine::MeshFilter>(engine::Primitives::Quad());
    billboard->AddComponent<engine::MeshRenderer>(std::move(material))->castShadows = false;
    billboard->AddComponent<FaceCamera>();
    return *billboard;
}

} // namespace content::feedback
