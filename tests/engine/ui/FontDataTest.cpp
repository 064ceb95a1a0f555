/*
 * Checks the data side of text: decoding UTF-8, parsing ligatures from a font table, packing glyph
 * images into an atlas, and falling back along a chain of fonts. The ligature tests build their
 * own table bytes with LigatureGsub, so expected glyph numbers are known exactly, and run glyph
 * lists through Applied. The atlas tests feed plain pixel buffers, while the font tests use real
 * font files, shape strings and look at the resulting glyphs, layout and rendered bitmap.
 */
#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/LigatureTable.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Utf8.h"
#include "support/LogCapture.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace {

// One decoding sample. `name` becomes part of the test's name, so it has to be unique and made of
// characters a test name allows.
struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u32string codepoints;
    // Expected number of bytes rejected; each one yields its own U+FFFD.
    int malformed;
};

class Utf8Decoding : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decoding, DecodesOrReplacesEveryByte) {
    const Utf8Case& sample = GetParam();
    // Starts at a value no sample expects, so a decoder that never writes the count fails.
    int malformed = -1;
    EXPECT_EQ(engine::DecodeUtf8(sample.bytes, &malformed), sample.codepoints);
    EXPECT_EQ(malformed, sample.malformed);
}

// Bad input is replaced byte by byte and decoding resumes at the next byte. In Truncated the lead
// byte announces three bytes but two are there: the `a` survives and both leftovers are replaced.
// In StrayContinuation the `z` after the bad byte is kept.
INSTANTIATE_TEST_SUITE_P(
    Samples, Utf8Decoding,
    ::testing::Values(Utf8Case{"Ascii", "Go!", U"Go!", 0},
                      Utf8Case{"TwoThreeFourBytes", "Ж日🪙", U"Ж日🪙", 0},
                      Utf8Case{"Overlong", "\xC0\xAF", U"\uFFFD\uFFFD", 2},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", 3},
                      Utf8Case{"Truncated", "a\xE6\x97", U"a\uFFFD\uFFFD", 2},
                      Utf8Case{"StrayContinuation", "\x80z", U"\uFFFDz", 1},
                      Utf8Case{"BeyondUnicode", "\xF5\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD",
                               4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8, EncodingRoundTripsAndDropsWholeCodePoints) {
    EXPECT_EQ(engine::EncodeUtf8(U"Ж日🪙"), "Ж日🪙");
    // The emoji is four bytes long, so cutting a single byte would leave broken text; an empty
    // string stays empty.
    EXPECT_EQ(engine::DropLastCodepoint("ab🪙"), "ab");
    EXPECT_EQ(engine::DropLastCodepoint(""), "");
    EXPECT_EQ(engine::CountCodepoints("Юки🔥"), 4);
}

// A GSUB table with one ligature lookup for first glyph 10: 10 11 12 → 100, 10 11 → 101,
// optionally wrapped in an extension lookup, with a coverage table of format 1 or 2.
std::vector<std::uint8_t> LigatureGsub(bool extension, bool rangeCoverage) {
    std::vector<std::uint8_t> bytes;
    // Font tables are big-endian, so the high byte goes first: 300 is written as 01 2C.
    const auto u16 = [&](unsigned value) {
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
        bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    };
    // Version 1.0, then zero offsets for the script and feature lists. These five values fill 10
    // bytes, which is why the lookup list starts at 10.
    u16(1);
    u16(0);
    u16(0);
    u16(0);
    u16(10); // lookup list
    u16(1);  // one lookup
    u16(4);  // at lookup list + 4
    // Type 7 is an extension that points to the real subtable, type 4 a ligature substitution.
    // Type, flag, subtable count and one offset take 8 bytes, hence the offset of 8 below.
    u16(extension ? 7 : 4);
    u16(0);
    u16(1);
    u16(8); // the subtable at lookup + 8
    if (extension) {
        // Format 1, wrapped type 4, then a 32-bit offset written as two halves.
        u16(1);
        u16(4);
        u16(0);
        u16(8); // the ligature subtable 8 bytes on
    }
    // Five values for a range table, three for a glyph list. The ligature set follows the
    // coverage, so its offset is 8 + 10 = 18 or 8 + 6 = 14.
    const unsigned coverageSize = rangeCoverage ? 10 : 6;
    u16(1);
    u16(8);
    u16(1);
    u16(8 + coverageSize);
    if (rangeCoverage) {
        // One range from glyph 10 to 12, starting at coverage index 0. It also covers 11 and 12,
        // though there is a set only for index 0, so the parser has to cope with indices beyond
        // the sets.
        u16(2);
        u16(1);
        u16(10);
        u16(12);
        u16(0);
    } else {
        u16(1);
        u16(1);
        u16(10);
    }
    u16(2); // two ligatures in the set
    // Offsets count from the start of the set: the count and two offsets take 6 bytes, and the
    // first ligature another 6, which puts the second at 12.
    u16(6); // the shorter one first in the file
    u16(12);
    u16(101);
    // The component count includes the first glyph, which is not stored: 2 here means 10 followed
    // by 11.
    u16(2);
    u16(11);
    u16(100);
    u16(3);
    u16(11);
    u16(12);
    return bytes;
}

std::vector<std::uint32_t> Applied(const engine::LigatureTable& table,
                                   std::vector<std::uint32_t> glyphs) {
    // Apply edits the list in place; taking it by value lets tests pass literals.
    table.Apply(glyphs);
    return glyphs;
}

class LigatureParsing : public ::testing::TestWithParam<std::pair<bool, bool>> {};

TEST_P(LigatureParsing, LongestMatchWins) {
    const auto [extension, ranges] = GetParam();
    const auto table = engine::LigatureTable::Parse(LigatureGsub(extension, ranges));
    using Glyphs = std::vector<std::uint32_t>;
    // The shorter ligature comes first in the table, so taking the first match would give 101 12
    // instead of 100.
    EXPECT_EQ(Applied(table, {10, 11, 12}), Glyphs{100});
    // Glyph 13 does not complete the longer ligature, so the shorter one applies and the
    // neighbours stay.
    EXPECT_EQ(Applied(table, {9, 10, 11, 13}), (Glyphs{9, 101, 13}));
    EXPECT_EQ(Applied(table, {10}), Glyphs{10});
    EXPECT_EQ(Applied(table, {11, 12}), (Glyphs{11, 12}));
}

INSTANTIATE_TEST_SUITE_P(Layouts, LigatureParsing,
                         ::testing::Values(std::pair{false, false}, std::pair{true, false},
                                           std::pair{false, true}));

TEST(LigatureTable, TruncatedTablesKeepOnlyWholeLigatures) {
    const std::vector<std::uint8_t> full = LigatureGsub(true, false);
    using Glyphs = std::vector<std::uint32_t>;
    for (size_t length = 0; length < full.size(); ++length) {
        const auto table = engine::LigatureTable::Parse({full.data(), length});
        const Glyphs result = Applied(table, {10, 11, 12});
        // The longer ligature fills the table's last 8 bytes, so every cut damages it and 100 must
        // not appear. The shorter one is complete from 56 of the 64 bytes on.
        EXPECT_TRUE(result == Glyphs({10, 11, 12}) || result == Glyphs({101, 12}))
            << "cut at " << length;
    }
}

TEST(GlyphAtlas, GrowsKeepingWhatItHolds) {
    engine::GlyphAtlas atlas;
    const std::vector<std::uint8_t> red(64 * 64 * 4, 0);
    std::vector<std::uint8_t> marked = red;
    marked[0] = 255; // the top-left pixel of the first image
    const auto first = atlas.Add(64, 64, marked.data());
    ASSERT_TRUE(first.has_value());
    std::vector<engine::AtlasRegion> regions{*first};
    // With the first image this makes 301 × 4096 = 1,232,896 pixels, more than a side of 1024
    // holds (1,048,576), so the side must reach 2048.
    for (int i = 0; i < 300; ++i) {
        const auto region = atlas.Add(64, 64, red.data());
        ASSERT_TRUE(region.has_value());
        regions.push_back(*region);
    }
    EXPECT_EQ(atlas.side(), 2048);
    EXPECT_EQ(atlas.texture()->width(), 2048);
    // The image's top row is the region's highest.
    EXPECT_EQ(atlas.texture()->GetPixel(first->x, first->y + 63).x, 1.0f);
    for (size_t i = 1; i < regions.size(); ++i) {
        const auto& a = regions[i - 1];
        const auto& b = regions[i];
        // Two regions are apart if they are separated along either axis; sharing an edge is
        // allowed.
        const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                           b.y + b.height <= a.y;
        EXPECT_TRUE(apart) << "regions " << i - 1 << " and " << i << " overlap";
    }
}

TEST(GlyphAtlas, RefusesImagesOnceFull) {
    engine::GlyphAtlas atlas;
    const std::vector<std::uint8_t> big(2000 * 2000 * 4, 128);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(atlas.Add(2000, 2000, big.data()).has_value()) << i;
    }
    EXPECT_FALSE(atlas.Add(2000, 2000, big.data()).has_value());
    EXPECT_EQ(atlas.side(), engine::GlyphAtlas::MAX_SIDE);
    // The buffer is still large enough for this shape: 5000 × 10 × 4 = 200,000 of its 16,000,000
    // bytes.
    EXPECT_FALSE(atlas.Add(5000, 10, big.data()).has_value());
}

TEST(FontChain, MissingOrBrokenFilesFallThroughToTheNext) {
    const auto broken = std::filesystem::temp_directory_path() / "slapstreet-not-a-font.ttf";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // font looks for it.
    std::ofstream(broken) << "this is not a font";
    const testing_support::LogCapture log;
    engine::Font font(std::vector<engine::FontSource>{
        {"no-such-font.otf", ""}, {broken.string(), ""}, {"NotoSans-Bold.ttf", ""}});
    const auto shaped = font.Shape(U"Ж");
    ASSERT_EQ(shaped.size(), 1u);
    // The face index counts the sources that failed too: the third entry is 2.
    EXPECT_EQ(shaped[0].face, 2);
    EXPECT_FALSE(shaped[0].missing);
    // Whoever sees the fallback's glyphs can tell from the log which font is missing.
    EXPECT_NE(log.LineWith({"warning", "'no-such-font.otf' is not installed"}), "");
    EXPECT_NE(log.LineWith({"warning", "slapstreet-not-a-font.ttf", "skipped"}), "");
    std::filesystem::remove(broken);
}

TEST(FontChain, WithNoFontAtAllEverythingIsMissingButMeasurable) {
    engine::Font font(std::vector<engine::FontSource>{{"no-such-font.otf", ""}});
    const auto shaped = font.Shape(U"Hi");
    engine::TextLayoutSettings settings;
    settings.fontSize = 10;
    const auto layout = engine::LayoutText(font, shaped, settings);
    // Both letters are counted as missing and none is drawn, yet the layout still has a height.
    EXPECT_EQ(layout.missingGlyphs, 2);
    EXPECT_TRUE(layout.glyphs.empty());
    EXPECT_GT(layout.size.y, 0.0f);
}

TEST(FontChain, EmojiSequencesBecomeOnePicture) {
    engine::Font& font = *engine::Font::Default();
    // Each sequence has several code points, up to five in the family with its two joiners, and
    // must shape to a single colour glyph.
    for (const char32_t* sequence : {U"🇯🇵", U"👋🏽", U"❤️", U"👨‍👩‍👧"}) {
        const auto shaped = font.Shape(sequence);
        ASSERT_EQ(shaped.size(), 1u) << engine::EncodeUtf8(sequence);
        EXPECT_TRUE(shaped[0].color);
    }
    // Two different flags are two different pictures.
    EXPECT_NE(font.Shape(U"🇯🇵")[0].glyph, font.Shape(U"🇧🇷")[0].glyph);
}

TEST(FontChain, DistanceFieldEdgeIsHalfWay) {
    engine::Font& font = *engine::Font::Default();
    // A plain upright stem, so a row through the middle enters and leaves the shape once.
    const auto shaped = font.Shape(U"l");
    const engine::FontFace* face = font.FaceOf(shaped[0]);
    const auto bitmap = face->Render(shaped[0].glyph);
    ASSERT_TRUE(bitmap.has_value());
    // Across the stem's middle row the field rises to a ridge and falls, crossing the edge
    // value twice, a stem's width apart.
    const int row = bitmap->height / 2;
    std::vector<int> crossings;
    for (int x = 1; x < bitmap->width; ++x) {
        // The distance is in the fourth byte of each pixel. The loop starts at 1 because every
        // pixel is compared with the one to its left.
        const int before = bitmap->rgba[static_cast<size_t>((row * bitmap->width + x - 1) * 4 + 3)];
        const int here = bitmap->rgba[static_cast<size_t>((row * bitmap->width + x) * 4 + 3)];
        if ((before < 128) != (here < 128)) {
            crossings.push_back(x);
        }
    }
    ASSERT_EQ(crossings.size(), 2u);
    // Turns pixels into ems: at 0.02 em a pixel, for example, crossings at 10 and 18 give 0.16.
    const float stemEm = static_cast<float>(crossings[1] - crossings[0]) * bitmap->pixelEm;
    EXPECT_GT(stemEm, 0.1f);
    EXPECT_LT(stemEm, 0.3f);
}

} // namespace
