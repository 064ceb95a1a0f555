/*
 * Turns a UTF-8 string into textured quads in three steps: shaping, line layout and drawing. The
 * first two are cached: SetText raises a revision number, and each cache compares it, along with
 * the settings its result depends on, before working again. Public fields such as the font or size
 * can therefore be changed directly. Populate brings the layout up to date and then adds the
 * glyphs in up to three passes, which read the stored layout and drawn size.
 */
#include "engine/ui/Text.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiService.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Lets text that fills the box exactly still count as fitting despite rounding.
constexpr float FIT_TOLERANCE = 0.01f;
// Keeps an outline's threshold inside the field, where it still has an edge to find.
constexpr float MAX_FIELD_SHIFT = 0.45f;
// The field value at a glyph's true outline. A lower threshold draws the glyph wider.
constexpr float EDGE = 0.5f;

} // namespace

Text::Text() : font(Font::Default()) {}

void Text::SetText(std::string text) {
    // Setting the same text again keeps the revision, and with it both caches.
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    ++revision_;
}

const std::vector<ShapedGlyph>& Text::Shaped() {
    // Size is not part of this check: the shaped glyphs serve every font size, so best fit can try
    // many sizes without shaping again.
    if (font.get() != shapedFont_ || revision_ != shapedRevision_) {
        int malformed = 0;
        shaped_ = font ? font->Shape(DecodeUtf8(text_, &malformed)) : std::vector<ShapedGlyph>{};
        // Both warnings share one flag that is not reset, so a label logs at most one of them,
        // once.
        if (!font && !text_.empty() && !problemReported_) {
            spdlog::warn("text on '{}' has no font; it draws nothing", gameObject().name);
            problemReported_ = true;
        }
        if (malformed > 0 && !problemReported_) {
            spdlog::warn("text on '{}': {} bytes are not UTF-8; shown as U+FFFD", gameObject().name,
                         malformed);
            problemReported_ = true;
        }
        shapedFont_ = font.get();
        shapedRevision_ = revision_;
    }
    return shaped_;
}

// Leaves the stored layout and drawn size alone, so it can also be used for trial sizes and
// measuring.
TextLayoutResult Text::LayoutAt(float size, glm::vec2 box, bool wrapLines) {
    if (!font) {
        return {};
    }
    TextLayoutSettings settings;
    settings.fontSize = size;
    settings.alignment = alignment;
    settings.wrap = wrapLines;
    settings.lineSpacing = lineSpacing;
    settings.box = box;
    return LayoutText(*font, Shaped(), settings);
}

const TextLayoutResult& Text::layout() {
    const RectTransform* rectTransform = this->rectTransform();
    const glm::vec2 box = rectTransform != nullptr ? rectTransform->rect().size() : glm::vec2(0);
    // Holds every input of the layout, so a new setting that affects it must be added here or
    // changes to it will go unnoticed. A default key has revision 0 while revision_ starts at 1,
    // so the first call always lays out.
    const LayoutKey key{font.get(),  revision_, fontSize, alignment,  wrap,
                        lineSpacing, box,       bestFit,  minFontSize};
    if (key == layoutKey_) {
        return layout_;
    }
    layoutKey_ = key;
    float size = std::max(0.0f, fontSize);
    if (bestFit && size > 0.0f) {
        const auto fits = [&](float candidate) {
            const TextLayoutResult trial = LayoutAt(candidate, box, wrap);
            // With wrapping on, only the height decides, since the lines are already broken to the
            // box's width.
            return trial.size.y <= box.y + FIT_TOLERANCE &&
                   (wrap || trial.size.x <= box.x + FIT_TOLERANCE);
        };
        if (!fits(size)) {
            // The largest whole size that fits, searched between the two bounds.
            int low = static_cast<int>(std::ceil(std::min(minFontSize, size)));
            int high = static_cast<int>(std::floor(size));
            // Remains the lower bound if no size tried fits, so the text may still run past the
            // box.
            int best = low;
            // Halves the range each time. Between 10 and 40, where 25 is the largest that fits, it
            // tries 25, 33, 29, 27 and 26 and ends with 25.
            while (low <= high) {
                const int middle = (low + high) / 2;
                if (fits(static_cast<float>(middle))) {
                    best = middle;
                    low = middle + 1;
                } else {
                    high = middle - 1;
                }
            }
            // Keeps the size at 1 or more when minFontSize is zero or negative.
            size = static_cast<float>(std::max(best, 1));
        }
    }
    drawnSize_ = size;
    layout_ = LayoutAt(size, box, wrap);
    return layout_;
}

float Text::drawnFontSize() {
    // Called for its effect: it brings drawnSize_ up to date.
    layout();
    return drawnSize_;
}

int Text::missingGlyphs() {
    return layout().missingGlyphs;
}

glm::vec2 Text::preferredSize() {
    const RectTransform* rectTransform = this->rectTransform();
    const float width = rectTransform != nullptr ? rectTransform->rect().width : 0.0f;
    // Height and best fit are left out, as the measurement uses neither and a change to them need
    // not repeat it.
    const LayoutKey key{font.get(),  revision_,     fontSize, alignment, wrap,
                        lineSpacing, {width, 0.0f}, false,    0.0f};
    if (key != preferredKey_) {
        preferredKey_ = key;
        // Two layouts are needed: the width comes from unwrapped lines, the height from lines
        // wrapped at the current width.
        preferred_.x = LayoutAt(fontSize, glm::vec2(0.0f), false).size.x;
        preferred_.y = LayoutAt(fontSize, {width, 0.0f}, wrap).size.y;
    }
    return preferred_;
}

void Text::OnEnable() {
    world().GetService<UiService>().Register(*this);
}

void Text::OnDisable() {
    world().GetService<UiService>().Unregister(*this);
}

void Text::Populate(const UiDrawContext& context) {
    const RectTransform* rectTransform = this->rectTransform();
    // The call to layout() also refreshes layout_ and drawnSize_, which the code below and
    // AddGlyphs read directly, so it must come first.
    if (!font || layout().glyphs.empty()) {
        return;
    }
    glm::vec4 color = drawColor();
    color.w *= context.groupAlpha;
    if (color.w <= 0.0f) {
        return;
    }
    // Without a rectangle the block is aligned on the origin (see layout()).
    const Rect rect = rectTransform != nullptr ? rectTransform->rect() : Rect{};
    // The top left corner, as y points up and rect.y is the bottom edge. Glyph positions are
    // relative to it.
    const glm::vec2 origin(rect.x, rect.y + rect.height);
    // Turns the outline's width into a change of threshold: a width of 2 at size 40 is 0.05 em,
    // multiplied by how much the field changes per em. The lower limit on the size avoids a
    // division by zero.
    const float shift =
        std::min(MAX_FIELD_SHIFT, std::max(0.0f, outlineWidth) / std::max(drawnSize_, 1e-3f) *
                                      Font::DistanceFieldPerEm());
    if (shadowColor.w > 0.0f && shadowOffset != glm::vec2(0.0f)) {
        glm::vec4 shadow = shadowColor;
        // The shadow fades with the text: an alpha of 0.5 on text at 0.5 gives 0.25.
        shadow.w *= color.w;
        // Added first so that the outline and fill lie over it. It uses the outline's threshold,
        // so the shadow is as wide as the outlined text.
        AddGlyphs(context, origin + shadowOffset, Pass::Shadow, shadow, EDGE - shift);
    }
    if (outlineWidth > 0.0f && outlineColor.w > 0.0f) {
        glm::vec4 outline = outlineColor;
        outline.w *= color.w;
        AddGlyphs(context, origin, Pass::Outline, outline, EDGE - shift);
    }
    AddGlyphs(context, origin, Pass::Fill, color, EDGE);
}

void Text::AddGlyphs(const UiDrawContext& context, glm::vec2 origin, Pass pass, glm::vec4 color,
                     float threshold) {
    const float size = drawnSize_;
    const float pixelsPerEm = size * context.pixelsPerUnit;
    Texture* atlas = font->atlas().texture().get();
    for (const PlacedGlyph& placed : layout_.glyphs) {
        const GlyphImage& image = font->Image(placed.glyph, pixelsPerEm);
        // Colour glyphs take no outline, as their images are not drawn as a distance field.
        if (image.empty || (image.color && pass == Pass::Outline)) {
            continue;
        }
        UiVertex base;
        if (image.color) {
            // The fill shows a colour glyph's own colours, so white is passed and only the text's
            // alpha applies. The shadow is a silhouette in the shadow's colour.
            base.mode = static_cast<float>(pass == Pass::Fill ? UiDrawMode::PremultipliedTexture
                                                              : UiDrawMode::Silhouette);
            base.color =
                PackColor(pass == Pass::Fill ? glm::vec4(1.0f, 1.0f, 1.0f, color.w) : color);
        } else {
            base.mode = static_cast<float>(UiDrawMode::DistanceField);
            base.color = PackColor(color);
            base.shape = {threshold, 0.0f, 0.0f, 0.0f};
        }
        // The image's offsets and extent are in em and are scaled by the font size; the pen
        // position is already in canvas units.
        const glm::vec2 topLeft = origin + placed.pen + glm::vec2(image.left, image.top) * size;
        const glm::vec2 extent = glm::vec2(image.width, image.height) * size;
        const AtlasRegion& region = image.region;
        const glm::vec2 texelLow(static_cast<float>(region.x), static_cast<float>(region.y));
        const glm::vec2 texelHigh = texelLow + glm::vec2(static_cast<float>(region.width),
                                                         static_cast<float>(region.height));
        // The copies share mode, colour and shape. The corners run bottom left, top left, top
        // right, bottom right, with the region's low texel row at the bottom.
        UiVertex quad[4] = {base, base, base, base};
        quad[0].position = {topLeft.x, topLeft.y - extent.y};
        quad[0].uv = texelLow;
        quad[1].position = topLeft;
        quad[1].uv = {texelLow.x, texelHigh.y};
        quad[2].position = {topLeft.x + extent.x, topLeft.y};
        quad[2].uv = texelHigh;
        quad[3].position = {topLeft.x + extent.x, topLeft.y - extent.y};
        quad[3].uv = {texelHigh.x, texelLow.y};
        context.Add(quad, atlas);
    }
}

} // namespace engine
