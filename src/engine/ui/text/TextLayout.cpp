/*
 * Cuts a run of shaped glyphs into lines and gives the glyphs pen positions inside a box.
 * LayoutText converts the box width to ems, BreakLines greedily splits the run into index ranges,
 * and MakeLine trims and measures each range. Breaking works in ems throughout, so the font size
 * matters only for the wrap width and when LayoutText scales the lines back to box units.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

bool IsSpace(char32_t codepoint) {
    return codepoint == ' ' || codepoint == 0x3000 || codepoint == 0x200B;
}

bool IsCjk(char32_t codepoint) {
    return (codepoint >= 0x2E80 && codepoint <= 0x9FFF) ||
           (codepoint >= 0xF900 && codepoint <= 0xFAFF) ||
           (codepoint >= 0xFF00 && codepoint <= 0xFFEF) ||
           (codepoint >= 0x20000 && codepoint <= 0x3FFFF);
}

// Closing marks that must not begin a line.
bool IsClosingMark(char32_t codepoint) {
    switch (codepoint) {
    case U'、':
    case U'。':
    case U'，':
    case U'．':
    case U'！':
    case U'？':
    case U'」':
    case U'』':
    case U'）':
    case U'ー':
    case U'…':
    case U'!':
    case U'?':
    case U'.':
    case U',':
    case U')':
        return true;
    default:
        return false;
    }
}

// The refusals come first because they must win over the permissions below: 'ー' lies inside the
// CJK range and would otherwise be free to start a line. A space never starts a line either, so it
// stays with the text before it and MakeLine can trim it.
bool CanBreakBefore(std::span<const ShapedGlyph> glyphs, size_t at) {
    if (at == 0 || !glyphs[at].clusterStart) {
        return false;
    }
    const ShapedGlyph& before = glyphs[at - 1];
    const ShapedGlyph& here = glyphs[at];
    if (IsClosingMark(here.codepoint) || IsSpace(here.codepoint)) {
        return false;
    }
    if (IsSpace(before.codepoint) || before.codepoint == '-') {
        return true;
    }
    return IsCjk(here.codepoint) || IsCjk(before.codepoint) || here.color || before.color;
}

// The glyphs of one line, without its trailing spaces (they hang past the edge unseen).
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.0f; // em
};

// Trimming before measuring keeps trailing spaces from pushing centred or right-aligned text
// sideways. A range of spaces alone becomes an empty line of width 0.
Line MakeLine(std::span<const ShapedGlyph> glyphs, size_t begin, size_t end) {
    while (end > begin && IsSpace(glyphs[end - 1].codepoint)) {
        --end;
    }
    float width = 0.0f;
    for (size_t i = begin; i < end; ++i) {
        width += glyphs[i].advance;
    }
    return {begin, end, width};
}

// With "ab cd" at 1 em per glyph and a width of 3, the 'c' at index 3 sets lastBreak to 3 and then
// overflows (4 > 3). The first line is cut at 3 and trimmed to "ab", and the scan restarts at 'c'.
// A width of 0 breaks at newlines only.
std::vector<Line> BreakLines(std::span<const ShapedGlyph> glyphs, float wrapWidthEm) {
    std::vector<Line> lines;
    size_t begin = 0;
    size_t at = 0;
    float pen = 0.0f;
    size_t lastBreak = 0;
    const auto finish = [&](size_t end, size_t next) {
        lines.push_back(MakeLine(glyphs, begin, end));
        begin = next;
        at = next;
        pen = 0.0f;
        // Zero means no break found yet, since a break counts only when it lies after begin.
        lastBreak = 0;
    };
    while (at < glyphs.size()) {
        const ShapedGlyph& glyph = glyphs[at];
        if (glyph.codepoint == '\n') {
            finish(at, at + 1);
            continue;
        }
        if (at > begin && CanBreakBefore(glyphs, at)) {
            lastBreak = at;
        }
        // The small tolerance keeps rounding in the summed advances from wrapping text that fits
        // exactly.
        const bool overflows = wrapWidthEm > 0.0f && !IsSpace(glyph.codepoint) &&
                               pen + glyph.advance > wrapWidthEm + 1e-4f && at > begin;
        if (overflows) {
            size_t end = lastBreak > begin ? lastBreak : at;
            // Keep clusters whole when breaking inside a word.
            while (end > begin + 1 && !glyphs[end].clusterStart) {
                --end;
            }
            size_t next = end;
            while (next < glyphs.size() && IsSpace(glyphs[next].codepoint)) {
                ++next;
            }
            finish(end, next);
            continue;
        }
        pen += glyph.advance;
        ++at;
    }
    // Empty text and text ending in a newline both get a last, empty line. The lines.empty() test
    // also keeps back() from being called on an empty span.
    if (begin < glyphs.size() || lines.empty() || glyphs.back().codepoint == '\n') {
        lines.push_back(MakeLine(glyphs, begin, glyphs.size()));
    }
    return lines;
}

} // namespace

TextLayoutResult LayoutText(Font& font, std::span<const ShapedGlyph> shaped,
                            const TextLayoutSettings& settings) {
    TextLayoutResult result;
    const float size = std::max(0.0f, settings.fontSize);
    if (size <= 0.0f) {
        return result;
    }
    const float wrapWidthEm = settings.wrap ? std::max(0.0f, settings.box.x) / size : 0.0f;
    const std::vector<Line> lines = BreakLines(shaped, settings.wrap ? wrapWidthEm : 0.0f);
    const float lineAdvance = font.lineHeight() * size * settings.lineSpacing;
    // BreakLines returns at least one line, so size() - 1 cannot wrap around. Line spacing
    // stretches only the steps between lines: at size 40, line height 1.2 and spacing 1.5, two
    // lines take 48 + 72 = 120.
    const float blockHeight =
        font.lineHeight() * size + static_cast<float>(lines.size() - 1) * lineAdvance;
    const glm::vec2 fraction = AnchorFraction(settings.alignment);
    // With a box 200 high and a block of 120, a y fraction of 1 gives a top of 0 and a fraction of
    // 0 gives -80.
    const float top = -(settings.box.y - blockHeight) * (1.0f - fraction.y);
    float widest = 0.0f;
    for (size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        const float width = line.width * size;
        widest = std::max(widest, width);
        float pen = (settings.box.x - width) * fraction.x;
        const float baseline =
            top - font.ascender() * size - static_cast<float>(index) * lineAdvance;
        for (size_t i = line.begin; i < line.end; ++i) {
            const ShapedGlyph& glyph = shaped[i];
            if (glyph.missing) {
                ++result.missingGlyphs;
            }
            // A glyph without a face is not placed, but its advance below still keeps its room in
            // the line.
            if (glyph.face != ShapedGlyph::NO_FACE) {
                result.glyphs.push_back({glyph, {pen, baseline}});
            }
            pen += glyph.advance * size;
        }
    }
    result.size = {widest, blockHeight};
    result.lineCount = static_cast<int>(lines.size());
    return result;
}

} // namespace engine
