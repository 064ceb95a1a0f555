#pragma once

#include "engine/input/ScriptedInput.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::replay {

// The replay file's own layout; a file of another layout is refused.
inline constexpr int FORMAT = 1;

// What a run started from: enough to build the same game again.
struct ReplayStart {
    std::string version;
    std::string commit;
    unsigned seed = 0;
    // Headless runs step a fixed frame time; a windowed run lists each frame's time.
    bool fixedFrameTime = true;
    int screenWidth = 540;
    int screenHeight = 1110;
    bool screenShake = false;
    // The remote flags in force, as "Name=value".
    std::vector<std::string> flags;
    std::string ads = "available";
    std::string platform;
    bool offline = false;
    std::string language;
    std::string scene;
    // The wall clock at the first frame: milliseconds since 1970 (UTC) and the local offset.
    std::int64_t clockMilliseconds = 0;
    std::int64_t utcOffsetSeconds = 0;
    // The store as the run found it.
    std::vector<engine::StoredValue> prefs;
    std::vector<std::string> commandLine;
};

// Something the window did on a frame, beside the finger and the keys.
struct WindowEvent {
    enum class Kind { FrameTime, Focus, Screen };
    Kind kind = Kind::FrameTime;
    int frame = 0;
    float frameTime = 0.0f;
    // For Focus: true when the window went away (lost focus, minimised).
    bool away = false;
    int width = 0;
    int height = 0;
};

struct Replay {
    ReplayStart start;
    // Finger and key steps, each with its frame, in file order.
    std::vector<engine::ScriptedInput::Step> input;
    std::vector<WindowEvent> window;
    int frames = 0;
};

// The file's lines: the start first, one line per event, and the end line, which says how
// many frames ran and how many events came before it.
std::string StartLine(const ReplayStart& start);
std::string InputLine(const engine::ScriptedInput::Step& step);
std::string WindowLine(const WindowEvent& event);
std::string EndLine(int frames, int events);

// Reads a whole replay file's text. A file of another layout or `version`, one without its
// end line (cut short), with a count that does not match or with a damaged line is refused:
// empty, with `error` saying why.
std::optional<Replay> ParseReplay(std::string_view text, std::string_view version,
                                  std::string& error);

// The key's name in replay files ("Escape", "A", "F11"), and back; Key::None for a name
// that is not a key.
std::string KeyName(engine::Key key);
engine::Key KeyFromName(std::string_view name);

} // namespace app::replay
