/*
 * Checks line breaking, alignment, missing glyphs and best-fit sizing of text. Text is decoded,
 * shaped by the default font and laid out, and the helpers turn the result back into strings or a
 * width. Expected widths are measured with the same font, so the tests don't depend on its exact
 * metrics. The later tests go through a Text component, which must give its layout as soon as it
 * is asked, with no frame in between.
 */
#include "engine/ui/text/TextLayout.h"

#include "UiFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Utf8.h"

#include <string>
#include <vector>

namespace {

using engine::Font;
using engine::TextAnchor;
using engine::TextLayoutResult;
using engine::TextLayoutSettings;

// The text of each laid-out line, rebuilt from the glyphs' pens.
std::vector<std::string> Lines(const TextLayoutResult& layout) {
    std::vector<std::string> lines;
    float baseline = 1.0f;
    for (const engine::PlacedGlyph& placed : layout.glyphs) {
        // A new line starts whenever the pen's y changes. The comparison is exact, so glyphs on
        // one line must share the very same baseline. The first glyph opens a line through the
        // empty check, whatever baseline starts as.
        if (lines.empty() || placed.pen.y != baseline) {
            lines.emplace_back();
            baseline = placed.pen.y;
        }
        engine::AppendUtf8(lines.back(), placed.glyph.codepoint);
    }
    return lines;
}

TextLayoutResult Layout(const char* text, TextLayoutSettings settings) {
    Font& font = *Font::Default();
    return engine::LayoutText(font, font.Shape(engine::DecodeUtf8(text)), settings);
}

// Measures the text on a single line. Wrapping is off so that no box can shorten the result.
float Width(const char* text, float size) {
    TextLayoutSettings settings;
    settings.fontSize = size;
    settings.wrap = false;
    return Layout(text, settings).size.x;
}

TEST(TextLayout, WrapsAtSpacesAndBreaksOverlongWords) {
    TextLayoutSettings settings;
    settings.fontSize = 40;
    // The extra unit keeps rounding from pushing the last letter off the line. The space at the
    // break is not among the placed glyphs, so the first line reads "Slap the" without it.
    settings.box = {Width("Slap the", 40) + 1.0f, 0};
    EXPECT_EQ(Lines(Layout("Slap the crowd", settings)),
              (std::vector<std::string>{"Slap the", "crowd"}));
    // With no space to break at, the word is cut wherever the next letter would no longer fit.
    settings.box.x = Width("Slap", 40) + 1.0f;
    EXPECT_EQ(Lines(Layout("Slapstreet", settings)),
              (std::vector<std::string>{"Slap", "stre", "et"}));
}

TEST(TextLayout, BreaksJapaneseBetweenCharactersButNotBeforeClosingMarks) {
    TextLayoutSettings settings;
    settings.fontSize = 40;
    settings.box = {Width("ステージ", 40) + 1.0f, 0};
    EXPECT_EQ(Lines(Layout("ステージクリア", settings)),
              (std::vector<std::string>{"ステージ", "クリア"}));
    // The closing mark stays with the character before it.
    settings.box = {Width("クリア", 40) + 1.0f, 0};
    // Three characters would fit, but the full stop would then open the second line, so the
    // character before it moves down too.
    EXPECT_EQ(Lines(Layout("クリア。", settings)), (std::vector<std::string>{"クリ", "ア。"}));
}

TEST(TextLayout, LineBreaksAndAlignmentPlaceTheLines) {
    TextLayoutSettings settings;
    settings.fontSize = 50;
    settings.wrap = false;
    settings.box = {1000, 600};
    settings.alignment = TextAnchor::LowerRight;
    const TextLayoutResult layout = Layout("Go\nGo go", settings);
    // Guards the glyph indexes below, which count on two lines.
    ASSERT_EQ(layout.lineCount, 2);
    Font& font = *Font::Default();
    const float lineHeight = font.lineHeight() * 50;
    EXPECT_NEAR(layout.size.y, 2 * lineHeight, 1e-3f);
    // Right-aligned: each line ends at the box's right edge.
    EXPECT_NEAR(layout.glyphs.front().pen.x, 1000 - Width("Go", 50), 1e-3f);
    // The line break leaves no glyph, so index 2 is the "G" that opens the second line.
    EXPECT_NEAR(layout.glyphs[2].pen.x, 1000 - Width("Go go", 50), 1e-3f);
    // Bottom-aligned: the last baseline sits the descender above the bottom.
    EXPECT_NEAR(layout.glyphs.back().pen.y, -600 - font.descender() * 50, 1e-3f);
}

TEST(TextLayout, CountsCodePointsNoFontHas) {
    TextLayoutSettings settings;
    // U+0378 is unassigned; U+E000 is private use.
    EXPECT_EQ(Layout("a\u0378b\ue000", settings).missingGlyphs, 2);
    // Empty text still takes up one line.
    EXPECT_EQ(Layout("", settings).lineCount, 1);
}

using uitest::UiTest;

TEST_F(UiTest, BestFitShrinksTheTextUntilItFits) {
    engine::RectTransform& box = AddRect(root(), {0, 0}, {300, 60});
    auto* label = box.gameObject().AddComponent<engine::Text>();
    label->SetText("CLAIM REWARD");
    label->fontSize = 80;
    // On a single line the text can't fit by wrapping, only by getting smaller.
    label->wrap = false;
    label->bestFit = true;
    label->minFontSize = 10;
    const float size = label->drawnFontSize();
    EXPECT_LT(size, 80.0f);
    EXPECT_LE(label->layout().size.x, 300.0f);
    // One size larger would not fit.
    EXPECT_GT(Width("CLAIM REWARD", size + 1.0f), 300.0f);
    // With ample room the size goes back to fontSize and no higher, so the fit has to be worked
    // out again when the box changes.
    box.SetSizeDelta({3000, 600});
    EXPECT_EQ(label->drawnFontSize(), 80.0f);
}

TEST_F(UiTest, MalformedUtf8ShowsReplacementCharacters) {
    auto* label = AddRect(root(), {0, 0}, {600, 100}).gameObject().AddComponent<engine::Text>();
    label->SetText("ok\xff\xfe!");
    const auto& glyphs = label->layout().glyphs;
    // Each of the two invalid bytes becomes its own replacement character, which makes five
    // glyphs: o, k, two replacements and the exclamation mark.
    ASSERT_EQ(glyphs.size(), 5u);
    EXPECT_EQ(glyphs[2].glyph.codepoint, 0xFFFDu);
    EXPECT_EQ(glyphs[4].glyph.codepoint, U'!');
}

TEST_F(UiTest, PreferredSizeIsTheUnwrappedWidth) {
    auto* label = AddRect(root(), {0, 0}, {100, 100}).gameObject().AddComponent<engine::Text>();
    label->SetText("Leaderboard");
    label->fontSize = 60;
    // The width ignores the 100-unit box, while the height checked below does take wrapping to it
    // into account.
    EXPECT_NEAR(label->preferredSize().x, Width("Leaderboard", 60), 1e-3f);
    // Wrapped to 100 units, the word breaks into several lines.
    EXPECT_GT(label->preferredSize().y, 2 * Font::Default()->lineHeight() * 60 - 1e-3f);
}

} // namespace
