/*
 * Classifies single code points by fixed ranges, without state, so that text shaping can choose
 * between colour and plain glyphs and find where an emoji sequence ends.
 */
#include "engine/ui/text/EmojiSequences.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {

// The Basic Multilingual Plane's Emoji_Presentation code points, as inclusive ranges.
constexpr std::array<std::pair<char32_t, char32_t>, 33> BMP_EMOJI = {{
    {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3}, {0x25FD, 0x25FE},
    {0x2614, 0x2615}, {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693}, {0x26A1, 0x26A1},
    {0x26AA, 0x26AB}, {0x26BD, 0x26BE}, {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4},
    {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5}, {0x26FA, 0x26FA}, {0x26FD, 0x26FD},
    {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C}, {0x274E, 0x274E},
    {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55},
}};

} // namespace

bool IsEmojiPresentation(char32_t codepoint) {
    // This whole block counts as emoji, regional indicators and skin tones included; only lower
    // code points need the table.
    if (codepoint >= 0x1F000 && codepoint <= 0x1FAFF) {
        return true;
    }
    return std::any_of(BMP_EMOJI.begin(), BMP_EMOJI.end(), [codepoint](const auto& range) {
        return codepoint >= range.first && codepoint <= range.second;
    });
}

// These 26 code points stand for A to Z, and a pair spells a flag's region: U+1F1EB U+1F1F7 is FR.
bool IsRegionalIndicator(char32_t codepoint) {
    return codepoint >= 0x1F1E6 && codepoint <= 0x1F1FF;
}

bool IsZeroWidthJoiner(char32_t codepoint) {
    return codepoint == 0x200D;
}

bool IsVariationSelector(char32_t codepoint) {
    return codepoint == 0xFE0E || codepoint == 0xFE0F;
}

// The joiner U+200D is left out because it also takes in the code point after it, which the caller
// must handle.
bool ExtendsEmoji(char32_t codepoint) {
    return IsVariationSelector(codepoint) || (codepoint >= 0x1F3FB && codepoint <= 0x1F3FF) ||
           codepoint == 0x20E3 || (codepoint >= 0xE0020 && codepoint <= 0xE007F);
}

} // namespace engine
