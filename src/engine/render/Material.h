#pragma once

#include "engine/render/Texture.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// How a surface looks. Shared by every renderer that uses it; a renderer's `material()` is its
// own copy.
class Material {
public:
    explicit Material(std::string name = {}, glm::vec4 color = glm::vec4(1.0f));

    std::string name;
    glm::vec4 color{1.0f};
    glm::vec4 emissionColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool unlit = false;
    // 0 dull to 1 metal-like; tints and sharpens the highlight.
    float metallic = 0.0f;
    // 0 matte to 1 glossy; the size and strength of the highlight.
    float glossiness = 0.2f;
    std::shared_ptr<Texture> texture;
    glm::vec2 textureOffset{0.0f};
    glm::vec2 textureScale{1.0f};
    // Blended over what is behind, sorted back to front, without writing depth.
    bool transparent = false;
    // Adds the colours of what is behind instead of blending over it (glows, sparks).
    bool additive = false;
    bool receiveFog = true;

    // The property names materials are addressed by in content: "_Color", "_EmissionColor",
    // "_Metallic", "_Glossiness", "_MainTex". Unknown names log once and are ignored.
    void SetColor(std::string_view property, glm::vec4 value);
    glm::vec4 GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetTextureOffset(std::string_view property, glm::vec2 offset);
    glm::vec2 GetTextureOffset(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    bool drawsBlended() const { return transparent || additive; }
};

} // namespace engine
