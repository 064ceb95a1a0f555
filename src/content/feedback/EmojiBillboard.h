#pragma once

#include <memory>
#include <string_view>

namespace engine {
class GameObject;
class Texture;
class Transform;
} // namespace engine

namespace content::feedback {

// The picture of one emoji as a texture of its own, made once per emoji; a 1×1 clear texture
// when the font has no such emoji.
std::shared_ptr<engine::Texture> EmojiTexture(std::string_view emoji);

// A hidden child of `parent`: a camera-facing square `size` high showing the emoji.
engine::GameObject& BuildEmojiBillboard(engine::Transform& parent, std::string_view emoji,
                                        float size);

} // namespace content::feedback
