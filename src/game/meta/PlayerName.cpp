/*
 * Turns arbitrary bytes into a name fit for display. SanitizedPlayerName walks the text, DecodeOne
 * validates one UTF-8 sequence at a time, and each decoded code point is then dropped, turned into
 * a plain space or copied with its original bytes.
 */
#include "game/meta/PlayerName.h"

#include <cstdint>
#include <optional>

namespace game {

namespace {

struct Decoded {
    char32_t codePoint = 0;
    size_t length = 1;
};

// The code point at the start of `text`, or none for a byte that starts no valid sequence.
std::optional<Decoded> DecodeOne(const std::string_view text) {
    // Needs at least one byte, which the caller's loop condition guarantees.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return Decoded{lead, 1};
    }
    size_t length = 0;
    char32_t value = 0;
    char32_t lowest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        lowest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) {
        return std::nullopt;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        // Each continuation byte adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        value = (value << 6) | (next & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // `lowest` refuses sequences longer than needed: C0 AF decodes to 0x2F, below 0x80.
    if (value < lowest || value > 0x10FFFF || surrogate) {
        return std::nullopt;
    }
    return Decoded{value, length};
}

// Besides the control ranges this covers Unicode's line and paragraph separators, which would
// break a one-line name.
bool IsControl(const char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F) || codePoint == 0x2028 ||
           codePoint == 0x2029;
}

bool IsSpace(const char32_t codePoint) {
    return codePoint == U' ' || codePoint == 0xA0 || codePoint == 0x3000;
}

// Testing for the plain space is enough, because the caller has already replaced the other kinds.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::string SanitizedPlayerName(const std::string_view text) {
    std::string kept;
    int codePoints = 0;
    size_t at = 0;
    while (at < text.size() && codePoints < PLAYER_NAME_LIMIT) {
        const std::optional<Decoded> decoded = DecodeOne(text.substr(at));
        if (!decoded) {
            // Skips a single byte, so a valid character right after a broken one survives.
            ++at;
            continue;
        }
        const std::string_view bytes = text.substr(at, decoded->length);
        at += decoded->length;
        if (IsControl(decoded->codePoint)) {
            continue;
        }
        // Leading spaces are dropped before counting and use up none of the limit.
        const bool leadingSpace = kept.empty() && IsSpace(decoded->codePoint);
        if (leadingSpace) {
            continue;
        }
        kept += IsSpace(decoded->codePoint) ? std::string_view(" ") : bytes;
        ++codePoints;
    }
    // Trailing spaces did count: fifteen letters, a space and another word leave just the fifteen
    // letters.
    const std::string_view name = Trimmed(kept);
    return name.empty() ? std::string(PLAYER_NAME_FALLBACK) : std::string(name);
}

} // namespace game
