#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

// How the canvas shader colours a vertex's polygon.
enum class UiDrawMode : std::uint8_t {
    Solid,                // the colour, cut to the shape
    Texture,              // a straight-alpha texture times the colour, cut to the shape
    PremultipliedTexture, // a premultiplied texture (colour emoji) times the colour
    DistanceField,        // a glyph's distance field, filled up to a threshold
    Silhouette,           // a premultiplied texture's alpha in the colour (emoji shadows)
};

// One vertex of the canvas mesh. Shapes are cut in the fragment shader from a rounded box
// around `local`: `shape` holds the box's half size, its corner radius (negative: no cut)
// and a ring width (0: filled). Distance-field glyphs keep their fill threshold in shape.x.
struct UiVertex {
    glm::vec2 position{0.0f}; // screen pixels, origin bottom left
    glm::vec2 uv{0.0f};       // 0..1, or atlas texels for the glyph modes
    glm::u8vec4 color{255};   // straight alpha
    glm::vec2 local{0.0f};    // the shape's own units, from its centre
    glm::vec4 shape{0.0f, 0.0f, -1.0f, 0.0f};
    float mode = 0.0f;
};

inline glm::u8vec4 PackColor(glm::vec4 color) {
    const glm::vec4 scaled = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return glm::u8vec4(scaled);
}

inline glm::vec4 UnpackColor(glm::u8vec4 color) {
    return glm::vec4(color) / 255.0f;
}

} // namespace engine
