/*
 * Converts between UTF-8 bytes and code points, replacing whatever is not valid instead of
 * failing. DecodeUtf8 steps through the bytes with DecodeOne, and EncodeUtf8 builds its result
 * through AppendUtf8. Counting and dropping code points go through a full decode, so they treat
 * malformed bytes just as DecodeUtf8 does.
 */
#include "engine/ui/text/Utf8.h"

namespace engine {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

// The length a lead byte announces, or 0 for a byte that cannot start a sequence.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80u) {
        return 1;
    }
    if (lead >= 0xC2u && lead <= 0xDFu) {
        return 2;
    }
    if (lead >= 0xE0u && lead <= 0xEFu) {
        return 3;
    }
    if (lead >= 0xF0u && lead <= 0xF4u) {
        return 4;
    }
    return 0;
}

// Decodes the sequence at `at`; returns its length, or 0 when it is malformed.
int DecodeOne(std::string_view text, size_t at, char32_t& codepoint) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = SequenceLength(lead);
    // The length check comes before the continuation bytes are read, so a sequence cut off by the
    // end of the text is never read past it.
    if (length == 0 || at + static_cast<size_t>(length) > text.size()) {
        return 0;
    }
    if (length == 1) {
        codepoint = lead;
        return 1;
    }
    // The shift leaves just the payload bits of the lead: 0x1F, 0x0F or 0x07 for lengths 2, 3 and
    // 4. For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
    char32_t value = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + static_cast<size_t>(i)]);
        if (!IsContinuation(byte)) {
            return 0;
        }
        value = (value << 6) | (byte & 0x3Fu);
    }
    // Indexed by length; the smallest value that needs that many bytes. E0 80 80 decodes to 0,
    // below 0x800, so it is refused as overlong.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    codepoint = value;
    return length;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text, int* malformedBytes) {
    std::u32string decoded;
    // Each code point uses up at least one byte, so the byte count is enough room.
    decoded.reserve(text.size());
    int malformed = 0;
    size_t at = 0;
    while (at < text.size()) {
        char32_t codepoint = 0;
        const int length = DecodeOne(text, at, codepoint);
        if (length == 0) {
            decoded.push_back(REPLACEMENT);
            ++malformed;
            // Moving on by one byte, not by the announced length, keeps valid text after a bad
            // lead: E2 41 gives U+FFFD and then 'A'. A cut-off E2 82 gives two replacements and
            // counts as two malformed bytes.
            ++at;
            continue;
        }
        decoded.push_back(codepoint);
        at += static_cast<size_t>(length);
    }
    if (malformedBytes != nullptr) {
        *malformedBytes = malformed;
    }
    return decoded;
}

// Surrogates and values past 0x10FFFF are written as U+FFFD, so the appended bytes always decode
// again. U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, and its low six bits are 0x29.
void AppendUtf8(std::string& into, char32_t codepoint) {
    if (codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF)) {
        codepoint = REPLACEMENT;
    }
    if (codepoint < 0x80) {
        into.push_back(static_cast<char>(codepoint));
    } else if (codepoint < 0x800) {
        into.push_back(static_cast<char>(0xC0 | (codepoint >> 6)));
        into.push_back(static_cast<char>(0x80 | (codepoint & 0x3F)));
    } else if (codepoint < 0x10000) {
        into.push_back(static_cast<char>(0xE0 | (codepoint >> 12)));
        into.push_back(static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F)));
        into.push_back(static_cast<char>(0x80 | (codepoint & 0x3F)));
    } else {
        into.push_back(static_cast<char>(0xF0 | (codepoint >> 18)));
        into.push_back(static_cast<char>(0x80 | ((codepoint >> 12) & 0x3F)));
        into.push_back(static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F)));
        into.push_back(static_cast<char>(0x80 | (codepoint & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view codepoints) {
    std::string encoded;
    encoded.reserve(codepoints.size());
    for (const char32_t codepoint : codepoints) {
        AppendUtf8(encoded, codepoint);
    }
    return encoded;
}

// Counts code points, not visible characters: a letter followed by a combining mark counts as two.
int CountCodepoints(std::string_view text) {
    return static_cast<int>(DecodeUtf8(text).size());
}

// Removes one code point, so an emoji built from several loses only its last part. Empty text
// stays empty.
std::string DropLastCodepoint(std::string_view text) {
    std::u32string decoded = DecodeUtf8(text);
    if (!decoded.empty()) {
        decoded.pop_back();
    }
    return EncodeUtf8(decoded);
}

} // namespace engine
