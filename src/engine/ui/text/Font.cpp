/*
 * Turns text into glyphs by searching a chain of fonts, and glyphs into images packed in an atlas.
 * Shape resolves each code point to the first suitable face and hands colour faces to the emoji
 * cluster code; Image later rasterises a shaped glyph when it is first asked for. Faces, resolved
 * code points and images are all kept after first use, failures included, so a font that could not
 * be opened is not tried again. A glyph refers to its face by its index in this font's chain, so
 * it must be passed back to the same font.
 */
#include "engine/ui/text/Font.h"

#include "engine/ui/text/EmojiSequences.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/FontFiles.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Unicode ends at U+10FFFF, so the top bit is free to keep the two preferences apart in one cache
// key.
constexpr char32_t PREFER_COLOR_FLAG = 0x80000000u;
constexpr float MISSING_ADVANCE = 0.5f;
constexpr int TAB_SPACES = 4;
// Colour glyphs are kept at these heights besides their own, so small emoji are not
// minified several times over by the texture sampler.
constexpr int SMALL_BUCKET = 32;
constexpr int MEDIUM_BUCKET = 64;
// About how tall a colour glyph is, in em, to turn a text size into its height in pixels.
constexpr float COLOR_GLYPH_HEIGHT_EM = 1.2f;

// Names the characters that take no room when met on their own; line breaks and tabs are excepted
// because Shape handles them.
bool IsSkipped(char32_t codepoint) {
    return (codepoint < 0x20 && codepoint != '\n' && codepoint != '\t') || codepoint == 0x7F ||
           codepoint == 0xFEFF || IsZeroWidthJoiner(codepoint) || IsVariationSelector(codepoint);
}

// Packs the bucket into the low 8 bits, the glyph into the next 32 and the face above them.
// Buckets must therefore stay below 256, or they would run into the glyph's bits.
std::uint64_t ImageKey(const ShapedGlyph& glyph, int bucket) {
    return (static_cast<std::uint64_t>(glyph.face) << 40) |
           (static_cast<std::uint64_t>(glyph.glyph) << 8) | static_cast<std::uint64_t>(bucket);
}

} // namespace

Font::Font(std::vector<FontSource> chain) : chain_(std::move(chain)) {
    // Resolve stores a face's index in one byte and NO_FACE stands for none, so no real index may
    // reach that value.
    if (chain_.size() >= ShapedGlyph::NO_FACE) {
        spdlog::warn("font: a chain of {} faces is too long; the rest are ignored", chain_.size());
        chain_.resize(ShapedGlyph::NO_FACE - 1);
    }
    faces_.resize(chain_.size());
    tried_.assign(chain_.size(), false);
    if (FT_Init_FreeType(&library_) != 0) {
        spdlog::error("font: FreeType did not start; text draws nothing");
        // With no library FaceAt returns null for every index, so shaping still works and marks
        // the characters as missing.
        library_ = nullptr;
        return;
    }
    // Gives FreeType's distance-field renderer the same spread that DistanceFieldPerEm calculates
    // with.
    FT_Int spread = FontFace::SDF_SPREAD;
    FT_Property_Set(library_, "sdf", "spread", &spread);
}

Font::~Font() {
    // Faces must close before the library: shutting FreeType down frees the faces it still owns,
    // and closing them afterwards would touch freed memory.
    faces_.clear();
    if (library_ != nullptr) {
        FT_Done_FreeType(library_);
    }
}

// Made on the first call and shared from then on. The order is the order of fallback: plain text
// takes the first face that has the glyph, so the emoji font comes last and does not supply
// ordinary digits that an earlier font has.
const std::shared_ptr<Font>& Font::Default() {
    static const std::shared_ptr<Font> font = std::make_shared<Font>(std::vector<FontSource>{
        {"Mplus1-Black.otf", ""},
        {"NotoSans-Bold.ttf", ""},
        {"NotoSansCJK-Bold.ttc", "SC"},
        {"DejaVuSans-Bold.ttf", ""},
        {"NotoColorEmoji.ttf", ""},
    });
    return font;
}

// The field's full range covers twice the spread in pixels, so this is how much of that range one
// em would cross. A pixel size of 64 with a spread of 8, for instance, would give 4.
float Font::DistanceFieldPerEm() {
    return static_cast<float>(FontFace::SDF_PIXEL_SIZE) /
           (2.0f * static_cast<float>(FontFace::SDF_SPREAD));
}

// Opens a face when it is first needed. Null means that the index is out of range, FreeType is not
// running or the font could not be opened, and callers go on to the next face.
FontFace* Font::FaceAt(int index) {
    if (index < 0 || index >= static_cast<int>(chain_.size()) || library_ == nullptr) {
        return nullptr;
    }
    const auto slot = static_cast<size_t>(index);
    if (!tried_[slot]) {
        // Set before the attempt, so a font that is not installed is looked up and warned about
        // once.
        tried_[slot] = true;
        const FontSource& source = chain_[slot];
        std::optional<std::filesystem::path> path;
        // A name with a slash is used as a path; a bare file name is searched for.
        if (source.file.find('/') != std::string::npos) {
            path = std::filesystem::path(source.file);
        } else {
            path = FontFiles::Find(source.file);
        }
        if (!path) {
            spdlog::warn("font: '{}' is not installed; its glyphs fall back to the next font",
                         source.file);
        } else {
            faces_[slot] = FontFace::Open(library_, *path, source.familySuffix);
        }
    }
    return faces_[slot].get();
}

// Gives the line metrics to the first usable face that is not a colour font, so an emoji font does
// not set the line height.
FontFace* Font::PrimaryFace() {
    for (int i = 0; i < faceCount(); ++i) {
        if (FontFace* face = FaceAt(i); face != nullptr && !face->color()) {
            return face;
        }
    }
    return nullptr;
}

float Font::ascender() {
    const FontFace* face = PrimaryFace();
    return face != nullptr ? face->ascender() : 0.8f;
}

// Measured from the baseline with up as positive, so it is negative; the fallback of -0.2 and the
// ascender's 0.8 make one em.
float Font::descender() {
    const FontFace* face = PrimaryFace();
    return face != nullptr ? face->descender() : -0.2f;
}

float Font::lineHeight() {
    const FontFace* face = PrimaryFace();
    return face != nullptr ? face->lineHeight() : 1.2f;
}

const FontFace* Font::FaceOf(const ShapedGlyph& glyph) {
    return glyph.face == ShapedGlyph::NO_FACE ? nullptr : FaceAt(glyph.face);
}

Font::Resolved Font::Resolve(char32_t codepoint, bool preferColor) {
    const char32_t key = codepoint | (preferColor ? PREFER_COLOR_FLAG : 0u);
    if (const auto cached = resolved_.find(key); cached != resolved_.end()) {
        return cached->second;
    }
    Resolved found;
    // Two passes when colour is preferred: colour faces, then the rest.
    for (int pass = preferColor ? 0 : 1; pass < 2 && found.face == ShapedGlyph::NO_FACE; ++pass) {
        for (int i = 0; i < faceCount(); ++i) {
            FontFace* face = FaceAt(i);
            // The second pass takes any face, colour ones too, so an emoji asked for as plain text
            // is still drawn in colour if no other font has it.
            if (face == nullptr || (pass == 0 && !face->color())) {
                continue;
            }
            // Glyph 0 is a font's mark for a character it lacks.
            if (const std::uint32_t glyph = face->GlyphIndex(codepoint); glyph != 0) {
                found = {static_cast<std::uint8_t>(i), glyph};
                break;
            }
        }
    }
    // Misses are stored as well, so an unsupported character does not search the whole chain each
    // time.
    resolved_.emplace(key, found);
    return found;
}

void Font::AddGlyph(std::uint8_t face, std::uint32_t glyph, char32_t codepoint, bool clusterStart,
                    std::vector<ShapedGlyph>& into) {
    ShapedGlyph shaped;
    shaped.face = face;
    shaped.glyph = glyph;
    shaped.codepoint = codepoint;
    shaped.clusterStart = clusterStart;
    const FontFace* owner = FaceAt(face);
    shaped.advance = owner != nullptr ? owner->Advance(glyph) : 0.0f;
    shaped.color = owner != nullptr && owner->color();
    into.push_back(shaped);
}

// Moves `at` past the whole cluster and adds its glyphs. The face must be one that FaceAt can
// open, as it is used here without a null test; Shape has already made sure of that.
void Font::ShapeEmojiCluster(std::u32string_view text, size_t& at, std::uint8_t face,
                             std::vector<ShapedGlyph>& into) {
    const char32_t first = text[at];
    std::u32string sequence(1, first);
    ++at;
    // Takes two indicators at most, so four in a row become two flags.
    if (IsRegionalIndicator(first) && at < text.size() && IsRegionalIndicator(text[at])) {
        sequence.push_back(text[at++]);
    }
    while (at < text.size()) {
        if (ExtendsEmoji(text[at])) {
            // The joiner takes the next code point with it, whatever that is. One at the very end
            // of the text has nothing to join and is left for Shape to skip.
            sequence.push_back(text[at++]);
        } else if (IsZeroWidthJoiner(text[at]) && at + 1 < text.size()) {
            sequence.push_back(text[at++]);
            sequence.push_back(text[at++]);
        } else {
            break;
        }
    }
    const FontFace* owner = FaceAt(face);
    std::vector<std::uint32_t> glyphs;
    // Code points unknown to the face are dropped before the ligatures are applied.
    for (const char32_t codepoint : sequence) {
        if (const std::uint32_t glyph = owner->GlyphIndex(codepoint); glyph != 0) {
            glyphs.push_back(glyph);
        }
    }
    owner->ligatures().Apply(glyphs);
    // Only the first visible glyph starts the cluster, so a sequence the font cannot merge, drawn
    // as several pictures, still counts as one.
    bool clusterStart = true;
    for (const std::uint32_t glyph : glyphs) {
        // Joiners and selectors left over from an unknown sequence draw nothing.
        if (owner->Advance(glyph) <= 0.0f) {
            continue;
        }
        AddGlyph(face, glyph, first, clusterStart, into);
        clusterStart = false;
    }
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) {
    std::vector<ShapedGlyph> shaped;
    shaped.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const char32_t codepoint = text[at];
        if (codepoint == '\n') {
            ShapedGlyph lineBreak;
            lineBreak.codepoint = '\n';
            shaped.push_back(lineBreak);
            ++at;
            continue;
        }
        if (IsSkipped(codepoint) && codepoint != '\t') {
            ++at;
            continue;
        }
        const char32_t drawn = codepoint == '\t' ? U' ' : codepoint;
        // Zero at the end of the text matches none of the tests below.
        const char32_t next = at + 1 < text.size() ? text[at + 1] : 0;
        // U+FE0E after a character forces plain text, while U+FE0F or the keycap mark asks for
        // colour. So U+26A1 alone is drawn in colour, and a digit only when one of those two
        // follows it.
        const bool preferColor =
            next != 0xFE0E && (IsEmojiPresentation(drawn) || next == 0xFE0F || next == 0x20E3);
        const Resolved resolved = Resolve(drawn, preferColor);
        // An unknown character keeps half an em of room and is flagged, so the text after it does
        // not close up.
        if (resolved.face == ShapedGlyph::NO_FACE) {
            ShapedGlyph missing;
            missing.codepoint = drawn;
            missing.missing = true;
            missing.advance = MISSING_ADVANCE;
            shaped.push_back(missing);
            ++at;
            continue;
        }
        // Depends on the face found, not on the preference, since a colour face may be the only
        // one with the glyph.
        if (FaceAt(resolved.face)->color()) {
            ShapeEmojiCluster(text, at, resolved.face, shaped);
            continue;
        }
        AddGlyph(resolved.face, resolved.glyph, drawn, true, shaped);
        if (codepoint == '\t') {
            // A tab is a fixed width, not a stop: a space of 0.25 em makes it 1 em.
            shaped.back().advance *= TAB_SPACES;
        }
        ++at;
    }
    return shaped;
}

const GlyphImage& Font::Image(const ShapedGlyph& glyph, float pixelsPerEm) {
    static const GlyphImage nothing;
    if (glyph.face == ShapedGlyph::NO_FACE) {
        return nothing;
    }
    int bucket = 0;
    // Colour glyphs take the smallest bucket that covers their height on screen: 20 pixels per em
    // gives 24 and bucket 32, 40 gives 48 and bucket 64, and 100 gives 120, which keeps the full
    // size as bucket 0. Distance fields stay at bucket 0, so one image serves all sizes.
    if (glyph.color) {
        const float pixelHeight = pixelsPerEm * COLOR_GLYPH_HEIGHT_EM;
        if (pixelHeight <= static_cast<float>(SMALL_BUCKET)) {
            bucket = SMALL_BUCKET;
        } else if (pixelHeight <= static_cast<float>(MEDIUM_BUCKET)) {
            bucket = MEDIUM_BUCKET;
        }
    }
    const std::uint64_t key = ImageKey(glyph, bucket);
    if (const auto cached = images_.find(key); cached != images_.end()) {
        return cached->second;
    }
    // An image that came out empty is stored too, so glyphs with nothing to draw are not rendered
    // again.
    return images_.emplace(key, Rasterise(glyph, bucket)).first->second;
}

GlyphImage Font::Rasterise(const ShapedGlyph& glyph, int bucket) {
    GlyphImage image;
    const FontFace* face = FaceOf(glyph);
    if (face == nullptr) {
        return image;
    }
    std::optional<GlyphBitmap> bitmap = face->Render(glyph.glyph);
    if (!bitmap) {
        return image;
    }
    image.left = bitmap->left;
    image.top = bitmap->top;
    // Measured in em before any shrinking, so the drawn quad has the same size whichever bucket
    // supplies its pixels.
    image.width = static_cast<float>(bitmap->width) * bitmap->pixelEm;
    image.height = static_cast<float>(bitmap->height) * bitmap->pixelEm;
    image.color = bitmap->color;
    // Only shrinks; a glyph no taller than the bucket keeps its own pixels.
    if (bucket > 0 && bitmap->height > bucket) {
        bitmap = Downscale(*bitmap, bucket);
    }
    const auto region = atlas_.Add(bitmap->width, bitmap->height, bitmap->rgba.data());
    // Without room in the atlas the image keeps its measurements but stays marked as empty.
    if (!region) {
        return image;
    }
    image.region = *region;
    image.empty = false;
    return image;
}

} // namespace engine
