// The stored date of the player's last visit, which time away is counted from.
#include "FuzzInput.h"
#include "game/economy/OfflineDate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto ticks = game::OfflineDate::Decode(fuzz::Text(data, size));
    // Whatever the text, a date that is read lies between year 1 and the end of year 9999.
    if (ticks && (*ticks < 0 || *ticks > game::OfflineDate::MAX_TICKS)) {
        __builtin_trap();
    }
    return 0;
}
