// The stored window size and state, read back at every windowed start.
#include "FuzzInput.h"
#include "app/WindowState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto state = app::ParseWindowState(fuzz::Text(data, size));
    // A state that is read is a window that can open, and it is stored as it was read.
    if (state && (state->width < 16 || state->height < 16 || state->width > 8192 ||
                  state->height > 8192 || app::ParseWindowState(app::ToText(*state)) != state)) {
        __builtin_trap();
    }
    return 0;
}
