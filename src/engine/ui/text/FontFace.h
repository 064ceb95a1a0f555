#pragma once

#include "engine/ui/text/GlyphBitmap.h"
#include "engine/ui/text/LigatureTable.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

// One FreeType face of a font file. Measures in em, so every text size shares one cache.
class FontFace {
public:
    // Outline glyphs are rasterised once at this size and scaled; the field reaches this many
    // pixels either side of the edge, which bounds how wide an outline can be.
    static constexpr int SDF_PIXEL_SIZE = 48;
    static constexpr int SDF_SPREAD = 10;

    // Null, with a logged reason, when the file is missing or not a font. In a collection
    // the face whose family name ends with `familySuffix` is taken (the first otherwise).
    static std::unique_ptr<FontFace> Open(FT_LibraryRec_* library,
                                          const std::filesystem::path& file,
                                          std::string_view familySuffix = {});
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& name() const { return name_; }
    bool color() const { return color_; }
    float ascender() const { return ascender_; }
    float descender() const { return descender_; }
    float lineHeight() const { return lineHeight_; }

    // 0 when the face has no glyph for the code point.
    std::uint32_t GlyphIndex(char32_t codepoint) const;
    float Advance(std::uint32_t glyph) const;
    std::optional<GlyphBitmap> Render(std::uint32_t glyph) const;
    const LigatureTable& ligatures() const { return ligatures_; }

private:
    FontFace() = default;
    std::optional<GlyphBitmap> RenderDistanceField(std::uint32_t glyph) const;
    std::optional<GlyphBitmap> RenderColor(std::uint32_t glyph) const;
    void ReadLigatures();

    FT_FaceRec_* face_ = nullptr;
    std::string name_;
    bool color_ = false;
    float ascender_ = 0.8f;
    float descender_ = -0.2f;
    float lineHeight_ = 1.2f;
    float strikePixels_ = 0.0f;
    LigatureTable ligatures_;
    mutable std::unordered_map<std::uint32_t, float> advances_;
};

} // namespace engine
