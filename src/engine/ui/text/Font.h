#pragma once

#include "engine/ui/text/GlyphAtlas.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;

namespace engine {

class FontFace;

// A font file of the fallback chain, by file name in the system font folders (or a path).
struct FontSource {
    std::string file;
    // In a collection, the face whose family name ends with this (".ttc" files hold several).
    std::string familySuffix;
};

// A glyph of one face of the chain, with its advance and the text it came from.
struct ShapedGlyph {
    static constexpr std::uint8_t NO_FACE = 0xFF;

    std::uint8_t face = NO_FACE;
    std::uint32_t glyph = 0;
    float advance = 0.0f; // em
    // The first code point of the cluster (for line breaking); '\n' for a line break.
    char32_t codepoint = 0;
    // False for the later glyphs of a cluster that did not join into one picture.
    bool clusterStart = true;
    bool missing = false;
    bool color = false;
};

// How a glyph is drawn: where its image sits in the atlas and where around the pen, in em.
struct GlyphImage {
    bool empty = true;
    bool color = false;
    AtlasRegion region;
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// A fallback chain of font faces over one glyph atlas. Each code point takes the first face
// that has it (colour faces first for emoji); faces open on first use. Text measures without a
// GL context: glyph images are rasterised into the atlas's pixels only when first drawn.
class Font {
public:
    explicit Font(std::vector<FontSource> chain);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The game's chain: a heavy rounded Latin face that also covers Japanese, a bold face for
    // Cyrillic and the rest, a CJK face for Chinese and Korean, colour emoji last. Shared by
    // every text that sets no font of its own.
    static const std::shared_ptr<Font>& Default();

    std::vector<ShapedGlyph> Shape(std::u32string_view text);
    const GlyphImage& Image(const ShapedGlyph& glyph, float pixelsPerEm);

    // Of the first face that opened, in em.
    float ascender();
    float descender();
    float lineHeight();
    // How much the distance field's value changes per em from the edge.
    static float DistanceFieldPerEm();

    // The face that draws a glyph; null for missing glyphs.
    const FontFace* FaceOf(const ShapedGlyph& glyph);
    int faceCount() const { return static_cast<int>(chain_.size()); }
    GlyphAtlas& atlas() { return atlas_; }

private:
    struct Resolved {
        std::uint8_t face = ShapedGlyph::NO_FACE;
        std::uint32_t glyph = 0;
    };

    FontFace* FaceAt(int index);
    FontFace* PrimaryFace();
    Resolved Resolve(char32_t codepoint, bool preferColor);
    void ShapeEmojiCluster(std::u32string_view text, size_t& at, std::uint8_t face,
                           std::vector<ShapedGlyph>& into);
    void AddGlyph(std::uint8_t face, std::uint32_t glyph, char32_t codepoint, bool clusterStart,
                  std::vector<ShapedGlyph>& into);
    GlyphImage Rasterise(const ShapedGlyph& glyph, int bucket);

    FT_LibraryRec_* library_ = nullptr;
    std::vector<FontSource> chain_;
    std::vector<std::unique_ptr<FontFace>> faces_;
    std::vector<bool> tried_;
    std::unordered_map<char32_t, Resolved> resolved_;
    std::unordered_map<std::uint64_t, GlyphImage> images_;
    GlyphAtlas atlas_;
};

} // namespace engine
