// The player's stored name, shown on the leaderboard.
#include "FuzzInput.h"
#include "game/meta/PlayerName.h"

#include <string>

namespace {

// Counts code points, or -1 when the text is not valid UTF-8 or holds a control character.
int PlainCodePoints(const std::string& text) {
    int count = 0;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80             ? 1
                              : (lead & 0xE0) == 0xC0 ? 2
                              : (lead & 0xF0) == 0xE0 ? 3
                              : (lead & 0xF8) == 0xF0 ? 4
                                                      : 0;
        if (length == 0 || at + length > text.size() || (length == 1 && lead < 0x20) ||
            lead == 0x7F) {
            return -1;
        }
        for (size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
                return -1;
            }
        }
        at += length;
        ++count;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name = game::SanitizedPlayerName(fuzz::Text(data, size));
    const int codePoints = PlainCodePoints(name);
    // Whatever was stored, the board shows a plain, non-empty name that fits its box, without
    // spaces at its ends; and showing it again changes nothing.
    if (codePoints < 1 || codePoints > game::PLAYER_NAME_LIMIT || name.front() == ' ' ||
        name.back() == ' ' || game::SanitizedPlayerName(name) != name) {
        __builtin_trap();
    }
    return 0;
}
