#pragma once

namespace engine {

// Code points that draw as colour emoji on their own, without a U+FE0F after them.
bool IsEmojiPresentation(char32_t codepoint);
bool IsRegionalIndicator(char32_t codepoint);
// Code points that join the emoji before them into one picture: variation selectors, skin
// tones, the keycap mark, tag characters; U+200D joins the next code point as well.
bool ExtendsEmoji(char32_t codepoint);
bool IsZeroWidthJoiner(char32_t codepoint);
bool IsVariationSelector(char32_t codepoint);

} // namespace engine
