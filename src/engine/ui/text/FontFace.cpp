/*
 * Opens one face of a font file through FreeType and turns its glyphs into advances in em and RGBA
 * bitmaps. Open settles whether the face is a fixed-strike colour face or an outline face, fixes
 * its pixel size and reads its ligatures; Advance and Render then branch on that choice. The size
 * set in Open must stay for the life of the face, since the render paths convert pixels to em by
 * it. Loading a glyph overwrites the face's single glyph slot, so results are copied out before
 * returning.
 */
#include "engine/ui/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <spdlog/spdlog.h>

namespace engine {

namespace {

std::string FaceName(FT_Face face) {
    std::string name = face->family_name != nullptr ? face->family_name : "unnamed";
    if (face->style_name != nullptr) {
        name += std::string(" ") + face->style_name;
    }
    return name;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The face of a collection whose family ends with `suffix`; 0 when none does.
FT_Long ChooseFaceIndex(FT_Library library, const std::string& file, std::string_view suffix) {
    FT_Face probe = nullptr;
    // Index -1 opens the file only to learn its face count. An unreadable file also yields 0,
    // which leaves the error for Open to meet and log.
    if (suffix.empty() || FT_New_Face(library, file.c_str(), -1, &probe) != 0) {
        return 0;
    }
    const FT_Long count = probe->num_faces;
    FT_Done_Face(probe);
    for (FT_Long index = 0; index < count; ++index) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), index, &face) != 0) {
            continue;
        }
        // With the suffix "JP", a family "Sample Sans JP" matches and "Sample Sans KR" does not;
        // the first match in file order wins.
        const bool match = face->family_name != nullptr && EndsWith(face->family_name, suffix);
        FT_Done_Face(face);
        if (match) {
            return index;
        }
    }
    return 0;
}

// The fixed strike closest to (and preferably above) the size colour glyphs are drawn at.
int ChooseStrike(FT_Face face) {
    int best = 0;
    for (int i = 1; i < face->num_fixed_sizes; ++i) {
        // The strict comparison ends on the largest strike and keeps the earlier of two equal
        // ones. Starting from strike 0 needs at least one to exist, which Open checks before
        // calling.
        if (face->available_sizes[i].y_ppem > face->available_sizes[best].y_ppem) {
            best = i;
        }
    }
    return best;
}

} // namespace

std::unique_ptr<FontFace> FontFace::Open(FT_LibraryRec_* library, const std::filesystem::path& file,
                                         std::string_view familySuffix) {
    const std::string path = file.string();
    const FT_Long index = ChooseFaceIndex(library, path, familySuffix);
    FT_Face face = nullptr;
    if (const FT_Error error = FT_New_Face(library, path.c_str(), index, &face); error != 0) {
        spdlog::warn("font: cannot open '{}' (FreeType error {}); skipped", path, error);
        return nullptr;
    }
    std::unique_ptr<FontFace> opened(new FontFace());
    // Handing the face to the object first lets its destructor release it on the early returns
    // below.
    opened->face_ = face;
    opened->name_ = FaceName(face);
    // A colour face that also has outlines counts as an outline face and goes through the distance
    // field.
    opened->color_ = FT_HAS_COLOR(face) && !FT_IS_SCALABLE(face);
    const float unitsPerEm = face->units_per_EM > 0 ? static_cast<float>(face->units_per_EM) : 0;
    // A face that reports no units per em keeps the class's default metrics. Otherwise an ascender
    // of 1900 in 2000 units becomes 0.95 em.
    if (unitsPerEm > 0.0f) {
        opened->ascender_ = static_cast<float>(face->ascender) / unitsPerEm;
        opened->descender_ = static_cast<float>(face->descender) / unitsPerEm;
        opened->lineHeight_ = static_cast<float>(face->height) / unitsPerEm;
    }
    if (opened->color_) {
        if (face->num_fixed_sizes <= 0 || FT_Select_Size(face, ChooseStrike(face)) != 0) {
            spdlog::warn("font: '{}' has no usable bitmap strike; skipped", opened->name_);
            return nullptr;
        }
        // Read after the strike is selected, since selecting it fills the size metrics. Advance
        // and RenderColor divide by this value.
        opened->strikePixels_ = static_cast<float>(face->size->metrics.y_ppem);
    } else if (FT_Set_Pixel_Sizes(face, 0, SDF_PIXEL_SIZE) != 0) {
        spdlog::warn("font: '{}' cannot be sized; skipped", opened->name_);
        return nullptr;
    }
    opened->ReadLigatures();
    return opened;
}

FontFace::~FontFace() {
    if (face_ != nullptr) {
        FT_Done_Face(face_);
    }
}

void FontFace::ReadLigatures() {
    FT_ULong length = 0;
    // A null buffer with length zero asks FreeType for the table's size alone; the second call
    // fills a buffer of that size. A face without the table keeps an empty ligature table.
    if (FT_Load_Sfnt_Table(face_, TTAG_GSUB, 0, nullptr, &length) != 0 || length == 0) {
        return;
    }
    std::vector<std::uint8_t> table(length);
    if (FT_Load_Sfnt_Table(face_, TTAG_GSUB, 0, table.data(), &length) != 0) {
        return;
    }
    ligatures_ = LigatureTable::Parse(table);
}

std::uint32_t FontFace::GlyphIndex(char32_t codepoint) const {
    return FT_Get_Char_Index(face_, codepoint);
}

// Measures a glyph once and then answers from the cache; a failed measurement is stored as 0 and
// not tried again. Outline faces are read in unscaled font units, so the result carries no
// rounding from the pixel size.
float FontFace::Advance(std::uint32_t glyph) const {
    if (const auto cached = advances_.find(glyph); cached != advances_.end()) {
        return cached->second;
    }
    float em = 0.0f;
    if (color_) {
        // Bitmap glyphs have no outline to measure; their strike's metrics give the advance.
        if (FT_Load_Glyph(face_, glyph, FT_LOAD_COLOR | FT_LOAD_BITMAP_METRICS_ONLY) == 0) {
            // FreeType gives this advance in 1/64 pixel: 6400 is 100 pixels, which at an 80-pixel
            // strike makes 1.25 em.
            em = static_cast<float>(face_->glyph->advance.x) / 64.0f / strikePixels_;
        }
    } else if (FT_Fixed advance = 0;
               face_->units_per_EM > 0 &&
               FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &advance) == 0) {
        em = static_cast<float>(advance) / static_cast<float>(face_->units_per_EM);
    }
    advances_.emplace(glyph, em);
    return em;
}

std::optional<GlyphBitmap> FontFace::Render(std::uint32_t glyph) const {
    return color_ ? RenderColor(glyph) : RenderDistanceField(glyph);
}

std::optional<GlyphBitmap> FontFace::RenderDistanceField(std::uint32_t glyph) const {
    // Hinting would fit the outline to the pixel grid of this one size, while the field is drawn
    // at many. Embedded bitmaps are refused because the field is computed from an outline.
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return std::nullopt;
    }
    FT_GlyphSlot slot = face_->glyph;
    // A space has an outline without points, so it ends here with no bitmap, though its advance
    // still counts.
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) {
        return std::nullopt;
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
        return std::nullopt;
    }
    const FT_Bitmap& source = slot->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_GRAY || source.width == 0 || source.rows == 0) {
        return std::nullopt;
    }
    GlyphBitmap bitmap;
    bitmap.width = static_cast<int>(source.width);
    bitmap.height = static_cast<int>(source.rows);
    bitmap.pixelEm = 1.0f / static_cast<float>(SDF_PIXEL_SIZE);
    // At 48 pixels to the em, a bitmap_left of 6 becomes 0.125 em.
    bitmap.left = static_cast<float>(slot->bitmap_left) * bitmap.pixelEm;
    bitmap.top = static_cast<float>(slot->bitmap_top) * bitmap.pixelEm;
    bitmap.rgba.resize(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height) * 4);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are stepped by pitch, in bytes, because FreeType may pad them beyond the glyph's
        // width.
        const unsigned char* row = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
        for (int x = 0; x < bitmap.width; ++x) {
            std::uint8_t* pixel =
                &bitmap.rgba[(static_cast<size_t>(y) * static_cast<size_t>(bitmap.width) +
                              static_cast<size_t>(x)) *
                             4];
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = row[x];
        }
    }
    return bitmap;
}

std::optional<GlyphBitmap> FontFace::RenderColor(std::uint32_t glyph) const {
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_COLOR) != 0) {
        return std::nullopt;
    }
    FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& source = slot->bitmap;
    // The copy below reads four bytes a pixel, so other pixel formats are turned away, and the
    // strike size must be positive because it is a divisor.
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA || source.width == 0 || source.rows == 0 ||
        strikePixels_ <= 0.0f) {
        return std::nullopt;
    }
    GlyphBitmap bitmap;
    bitmap.color = true;
    bitmap.width = static_cast<int>(source.width);
    bitmap.height = static_cast<int>(source.rows);
    bitmap.pixelEm = 1.0f / strikePixels_;
    bitmap.left = static_cast<float>(slot->bitmap_left) * bitmap.pixelEm;
    bitmap.top = static_cast<float>(slot->bitmap_top) * bitmap.pixelEm;
    bitmap.rgba.resize(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height) * 4);
    for (int y = 0; y < bitmap.height; ++y) {
        const unsigned char* row = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
        for (int x = 0; x < bitmap.width; ++x) {
            const unsigned char* bgra = row + x * 4;
            std::uint8_t* pixel =
                &bitmap.rgba[(static_cast<size_t>(y) * static_cast<size_t>(bitmap.width) +
                              static_cast<size_t>(x)) *
                             4];
            // Swaps red and blue to get from BGRA to RGBA. The values stay premultiplied by alpha,
            // which Downscale's plain averaging relies on.
            pixel[0] = bgra[2];
            pixel[1] = bgra[1];
            pixel[2] = bgra[0];
            pixel[3] = bgra[3];
        }
    }
    return bitmap;
}

} // namespace engine
