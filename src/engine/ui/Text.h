#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/text/TextLayout.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

// A label: UTF-8 text in a font's fallback chain (any script the installed fonts cover, colour
// emoji included), wrapped to its rectangle and aligned in it, with an optional outline and
// drop shadow. Sizes are canvas units.
//
// On an object with no canvas above it the text is drawn in the 3D scene instead, depth-tested
// and blended: it lies in the object's local x-y plane (x right, y up, read from the −z side),
// follows the object's whole world matrix, and each size unit (fontSize, outlineWidth,
// shadowOffset) is WORLD_UNITS_PER_SIZE_UNIT local units, so fontSize 100 is one unit per em.
// It is not wrapped; `alignment` places the block on the object's origin (MiddleCenter
// centres it there, UpperLeft hangs it below and to the right).
class Text : public Graphic {
public:
    static constexpr float WORLD_UNITS_PER_SIZE_UNIT = 0.01f;

    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    std::shared_ptr<Font> font;
    float fontSize = 40.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Wrap at the rectangle's width; otherwise lines run past it.
    bool wrap = true;
    float lineSpacing = 1.0f;
    // Shrinks the text (down to `minFontSize`, never above `fontSize`) until it fits.
    bool bestFit = false;
    float minFontSize = 10.0f;

    // The outline's width is bounded by the glyph field's reach (about a fifth of an em).
    float outlineWidth = 0.0f;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec2 shadowOffset{0.0f};
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.5f};

    // The text as laid out in the current rectangle.
    const TextLayoutResult& layout();
    // The size actually drawn at (below `fontSize` when best fit shrank it).
    float drawnFontSize();
    // Code points no font of the chain has.
    int missingGlyphs();
    // Unwrapped width of the widest line; height at the current width.
    glm::vec2 preferredSize() override;

    void Populate(const UiDrawContext& context) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct LayoutKey {
        const Font* font = nullptr;
        std::uint64_t revision = 0;
        float fontSize = 0.0f;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = true;
        float lineSpacing = 1.0f;
        glm::vec2 box{0.0f};
        bool bestFit = false;
        float minFontSize = 0.0f;
        bool operator==(const LayoutKey&) const = default;
    };

    const std::vector<ShapedGlyph>& Shaped();
    TextLayoutResult LayoutAt(float size, glm::vec2 box, bool wrapLines);
    enum class Pass { Shadow, Outline, Fill };
    void AddGlyphs(const UiDrawContext& context, glm::vec2 origin, Pass pass, glm::vec4 color,
                   float threshold);

    std::string text_;
    std::uint64_t revision_ = 1;
    std::vector<ShapedGlyph> shaped_;
    const Font* shapedFont_ = nullptr;
    std::uint64_t shapedRevision_ = 0;
    LayoutKey layoutKey_;
    TextLayoutResult layout_;
    float drawnSize_ = 0.0f;
    LayoutKey preferredKey_;
    glm::vec2 preferred_{0.0f};
    bool problemReported_ = false;
};

} // namespace engine
