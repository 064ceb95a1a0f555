#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// The window as the player left it: its size when not in full screen, and whether it was.
struct WindowState {
    int width = 540;
    int height = 1110;
    bool fullscreen = false;

    bool operator==(const WindowState&) const = default;
};

// "540x1110 windowed" or "540x1110 fullscreen"; empty for anything else, or a side outside
// what a window can have.
std::optional<WindowState> ParseWindowState(std::string_view text);
std::string ToText(const WindowState& state);

// The stored state; `fallback` when none is stored, and after a log line when the stored
// one is unreadable.
WindowState LoadWindowState(const WindowState& fallback);
void SaveWindowState(const WindowState& state);

} // namespace app
