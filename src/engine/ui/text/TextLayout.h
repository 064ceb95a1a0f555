#pragma once

#include "engine/ui/TextAnchor.h"
#include "engine/ui/text/Font.h"

#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace engine {

struct TextLayoutSettings {
    float fontSize = 40.0f; // units per em
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    // The box the text is wrapped to (width) and aligned in.
    glm::vec2 box{0.0f};
};

// A glyph with its pen position on the baseline, relative to the box's top-left corner
// (x to the right, y up, so lines below the top have negative y).
struct PlacedGlyph {
    ShapedGlyph glyph;
    glm::vec2 pen{0.0f};
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    // The extent of the text: the widest line and the height of every line.
    glm::vec2 size{0.0f};
    int lineCount = 0;
    int missingGlyphs = 0;
};

// Breaks shaped text into lines (at spaces, between CJK characters and around emoji, and
// inside a word only when the word alone is wider than the box) and aligns it in the box.
TextLayoutResult LayoutText(Font& font, std::span<const ShapedGlyph> shaped,
                            const TextLayoutSettings& settings);

} // namespace engine
