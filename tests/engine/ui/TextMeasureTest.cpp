/*
 * Checks that the default font finds a glyph for each sample script in the face meant to draw it,
 * and that layout agrees with the shaped advances. Each case is decoded and shaped once; the same
 * glyphs are checked one by one and then laid out on a single line.
 */
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Utf8.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::Font;
using engine::ShapedGlyph;

struct ScriptCase {
    const char* name;
    const char* text;
    // A word from the family name of the face that must draw it.
    const char* faceFamily;
};

class TextMeasure : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(TextMeasure, EveryGlyphFoundInTheExpectedFace) {
    Font& font = *Font::Default();
    const ScriptCase& script = GetParam();
    const auto shaped = font.Shape(engine::DecodeUtf8(script.text));
    // An empty result would skip the loop and check no glyph at all.
    ASSERT_FALSE(shaped.empty());
    float width = 0.0f;
    for (const ShapedGlyph& glyph : shaped) {
        EXPECT_FALSE(glyph.missing) << "U+" << std::hex << static_cast<unsigned>(glyph.codepoint);
        width += glyph.advance;
        // A space draws nothing, so which face supplies it doesn't matter. Its advance is already
        // counted.
        if (glyph.codepoint == ' ') {
            continue;
        }
        const engine::FontFace* face = font.FaceOf(glyph);
        // Stops here, since the next check reads the face's name through this pointer.
        ASSERT_NE(face, nullptr);
        EXPECT_NE(face->name().find(script.faceFamily), std::string::npos)
            << "U+" << std::hex << static_cast<unsigned>(glyph.codepoint) << " drawn by "
            << face->name();
    }
    engine::TextLayoutSettings settings;
    settings.fontSize = 100.0f;
    settings.wrap = false;
    const auto layout = engine::LayoutText(font, shaped, settings);
    EXPECT_EQ(layout.missingGlyphs, 0);
    EXPECT_EQ(layout.lineCount, 1);
    // Advances are per unit of font size: a sum of 5.2 must lay out 520 wide at size 100. The
    // tolerance is wider because rounding is scaled up as well.
    EXPECT_NEAR(layout.size.x, width * 100.0f, 0.01f);
    // Rules out advances that are all zero, which would pass the comparison above.
    EXPECT_GT(layout.size.x, 30.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, TextMeasure,
    ::testing::Values(ScriptCase{"Latin", "Level Complete!", "M PLUS 1"},
                      ScriptCase{"Cyrillic", "Уровень пройден", "Noto Sans"},
                      ScriptCase{"Japanese", "ステージクリア", "M PLUS 1"},
                      ScriptCase{"Korean", "레벨 완료", "CJK"},
                      ScriptCase{"Emoji", "🪙🔑🧰⭐🥇👋🔥😠😂😅", "Emoji"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
