/*
 * Keeps the window's size and mode between runs as one line of text in PlayerPrefs. ToText writes
 * the form that ParseWindowState reads, so the two must change together. Stored text that does not
 * parse is logged and replaced by the caller's fallback.
 */
#include "app/WindowState.h"

#include "engine/prefs/PlayerPrefs.h"

#include <charconv>
#include <spdlog/spdlog.h>

namespace app {

namespace {

constexpr const char* WINDOW_STATE_KEY = "WindowState";
constexpr int MIN_SIDE = 16;
constexpr int MAX_SIDE = 8192;

// from_chars stops at the first character that is not a digit, so the end is compared too: 540px
// is refused, as are empty text and numbers too large for int.
std::optional<int> ReadSide(const std::string_view text) {
    int side = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), side);
    if (problem != std::errc() || end != text.data() + text.size() || side < MIN_SIDE ||
        side > MAX_SIDE) {
        return std::nullopt;
    }
    return side;
}

} // namespace

std::optional<WindowState> ParseWindowState(const std::string_view text) {
    const size_t cross = text.find('x');
    const size_t space = text.find(' ');
    // With the space after the cross, the height's length below cannot wrap around. In "540x1110
    // fullscreen" they are at 3 and 8, which leaves four characters, 1110.
    if (cross == std::string_view::npos || space == std::string_view::npos || space < cross) {
        return std::nullopt;
    }
    const std::optional<int> width = ReadSide(text.substr(0, cross));
    const std::optional<int> height = ReadSide(text.substr(cross + 1, space - cross - 1));
    const std::string_view mode = text.substr(space + 1);
    if (!width || !height || (mode != "windowed" && mode != "fullscreen")) {
        return std::nullopt;
    }
    return WindowState{*width, *height, mode == "fullscreen"};
}

std::string ToText(const WindowState& state) {
    return std::to_string(state.width) + "x" + std::to_string(state.height) +
           (state.fullscreen ? " fullscreen" : " windowed");
}

WindowState LoadWindowState(const WindowState& fallback) {
    if (!engine::PlayerPrefs::HasKey(WINDOW_STATE_KEY)) {
        return fallback;
    }
    const std::string stored = engine::PlayerPrefs::GetString(WINDOW_STATE_KEY);
    if (const std::optional<WindowState> state = ParseWindowState(stored)) {
        return *state;
    }
    spdlog::warn("stored window '{}' is not WxH windowed|fullscreen; opening the default "
                 "{} window",
                 stored, ToText(fallback));
    return fallback;
}

void SaveWindowState(const WindowState& state) {
    engine::PlayerPrefs::SetString(WINDOW_STATE_KEY, ToText(state));
}

} // namespace app
