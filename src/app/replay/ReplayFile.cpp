/*
 * Turns a run's start settings, input steps and window events into single lines of JSON and reads
 * such lines back into a Replay. Reading goes line by line through ParseReplay: ParseStart takes
 * the first line that is not blank, ParseEvent the events after it, and the end line supplies the
 * frame total and an event count to check against. Events must come in frame order, and
 * FramesAgree runs last because it needs that total. A writer and its reader share field names, so
 * a change to one must be made to the other.
 */
#include "app/replay/ReplayFile.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

namespace app::replay {

namespace {

using Json = nlohmann::json;
using Action = engine::ScriptedInput::Action;

// Listed in the order of engine::Key starting at Space, since KeyName uses the distance from Space
// as the index: Space + 2 gives "Escape". A key inserted into that stretch of the enum needs its
// name at the same place here.
constexpr std::array<const char*, 11> NAMED_KEYS{
    "Space",      "Return",  "Escape",    "Backspace", "Tab",    "LeftArrow",
    "RightArrow", "UpArrow", "DownArrow", "Shift",     "Control"};

// A float widens to a double without change and is dumped with enough digits to read back as the
// same float, so a position survives the trip through the file exactly.
Json Point(const glm::vec2 at) {
    return Json::array({at.x, at.y});
}

// Gives rows of key, kind and value, such as ["coins", 0, 25], the shape ReadPrefs expects.
Json PrefsToJson(const std::vector<engine::StoredValue>& prefs) {
    Json rows = Json::array();
    for (const engine::StoredValue& row : prefs) {
        Json value;
        // The visit assigns whichever type the variant holds, so an int, a float or a string
        // becomes the matching JSON type, which ReadPrefs checks against the kind.
        std::visit([&value](const auto& held) { value = held; }, row.value);
        rows.push_back(Json::array({row.key, row.kind, value}));
    }
    return rows;
}

// Returns false so that a caller can set the message and leave in one statement.
bool Fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

// Copies a field into `into` if it is present and has the JSON type that T calls for. On false,
// `into` keeps what it held, which lets callers try one field after another or keep a default.
template <class T> bool Read(const Json& object, const char* key, T& into) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return false;
    }
    // The bool case has to come before the unsigned one: std::is_unsigned_v<bool> is true, so true
    // and false would otherwise be refused as not being numbers.
    if constexpr (std::is_same_v<T, bool>) {
        if (!found->is_boolean()) {
            return false;
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!found->is_string()) {
            return false;
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        // Whole numbers pass too, so 1 is as good as 1.0 for a float.
        if (!found->is_number()) {
            return false;
        }
    } else if constexpr (std::is_unsigned_v<T>) {
        // The parser stores a whole number without a minus sign as unsigned, so -1 is refused
        // here. The upper bound stops 4294967296 from wrapping round to 0 in a 32-bit unsigned.
        if (!found->is_number_unsigned() || found->get<std::uint64_t>() > 0xffffffffu) {
            return false;
        }
    } else {
        // Serves the signed types, int and std::int64_t; 1.5 is refused rather than cut to 1.
        if (!found->is_number_integer()) {
            return false;
        }
    }
    into = found->get<T>();
    return true;
}

// Appends as it goes, so a list that fails halfway leaves its earlier items in `into`; ParseReplay
// then drops the whole replay.
bool ReadStrings(const Json& object, const char* key, std::vector<std::string>& into) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array()) {
        return false;
    }
    for (const Json& item : *found) {
        if (!item.is_string()) {
            return false;
        }
        into.push_back(item.get<std::string>());
    }
    return true;
}

bool ReadPoint(const Json& value, glm::vec2& into) {
    // The size is tested before the elements are looked at, because indexing a const JSON array
    // past its end is undefined.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        return false;
    }
    into = {value[0].get<float>(), value[1].get<float>()};
    // A number such as 1e39 is valid as a double but becomes infinity as a float, so finiteness is
    // tested after the conversion.
    return std::isfinite(into.x) && std::isfinite(into.y);
}

// The kind decides which type the third element must have: 0 for an int, 1 for a float, 2 for a
// string. A mismatch or another kind refuses the whole list, so the store is not rebuilt with
// entries left out.
bool ReadPrefs(const Json& object, std::vector<engine::StoredValue>& into) {
    const auto found = object.find("prefs");
    if (found == object.end() || !found->is_array()) {
        return false;
    }
    for (const Json& row : *found) {
        if (!row.is_array() || row.size() != 3 || !row[0].is_string() ||
            !row[1].is_number_integer()) {
            return false;
        }
        engine::StoredValue value{row[0].get<std::string>(), row[1].get<int>(), 0};
        if (value.kind == 0 && row[2].is_number_integer()) {
            value.value = row[2].get<int>();
        } else if (value.kind == 1 && row[2].is_number() && std::isfinite(row[2].get<float>())) {
            // A number past a float's range would be stored as infinity and never written back.
            value.value = row[2].get<float>();
        } else if (value.kind == 2 && row[2].is_string()) {
            value.value = row[2].get<std::string>();
        } else {
            return false;
        }
        into.push_back(std::move(value));
    }
    return true;
}

// Accepts sides from 1 to 16384. Both sides are stored before the range test, so after a false
// result they may hold the refused numbers.
bool ReadScreen(const Json& value, int& width, int& height) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() ||
        !value[1].is_number_integer()) {
        return false;
    }
    width = value[0].get<int>();
    height = value[1].get<int>();
    return width > 0 && height > 0 && width <= 16384 && height <= 16384;
}

// Checks the layout, then the version, then the settings, so that a file from elsewhere is
// reported as such and not as damaged: with "replay" set to 2 the message names layout 2, whatever
// the other fields hold.
bool ParseStart(const Json& line, std::string_view version, ReplayStart& start,
                std::string& error) {
    int format = 0;
    // A line that is not valid JSON arrives as a discarded value, which is not an object, and gets
    // this same message.
    if (!line.is_object() || !Read(line, "replay", format)) {
        return Fail(error, "this is not a replay file (its first line does not start one)");
    }
    if (format != FORMAT) {
        return Fail(error, "the replay file is of layout " + std::to_string(format) +
                               "; this program reads layout " + std::to_string(FORMAT));
    }
    if (!Read(line, "version", start.version)) {
        return Fail(error, "the replay file does not say which version made it");
    }
    if (start.version != version) {
        return Fail(error, "the replay was recorded with version " + start.version +
                               " and this is version " + std::string(version) +
                               "; it would not play the same");
    }
    // The result is ignored, so a missing commit leaves the field empty and does not refuse the
    // file.
    Read(line, "commit", start.commit);
    const auto screen = line.find("screen");
    // The chain stops at the first setting that fails, and `screen` is compared with end() before
    // it is dereferenced. A setting added to StartLine must be read here as well, or playback
    // would run with its default.
    const bool complete =
        Read(line, "seed", start.seed) && Read(line, "fixedFrameTime", start.fixedFrameTime) &&
        screen != line.end() && ReadScreen(*screen, start.screenWidth, start.screenHeight) &&
        Read(line, "screenShake", start.screenShake) && ReadStrings(line, "flags", start.flags) &&
        Read(line, "ads", start.ads) && Read(line, "platform", start.platform) &&
        Read(line, "offline", start.offline) && Read(line, "language", start.language) &&
        Read(line, "scene", start.scene) && Read(line, "clock", start.clockMilliseconds) &&
        Read(line, "utcOffset", start.utcOffsetSeconds) && ReadPrefs(line, start.prefs) &&
        ReadStrings(line, "commandLine", start.commandLine);
    if (!complete) {
        return Fail(error, "the replay's first line is damaged: a setting is missing or of the "
                           "wrong type");
    }
    return true;
}

// The field that is present names the action. The step joins the replay after the last check, so a
// refused line adds nothing.
bool ParseInput(const Json& line, const int frame, Replay& replay) {
    engine::ScriptedInput::Step step;
    step.frame = frame;
    int finger = 0;
    std::string key;
    // Presence alone picks the branch: a "press" with a bad point fails the line here and is not
    // tried as another action.
    if (const auto press = line.find("press"); press != line.end()) {
        step.action = Action::Press;
        if (!ReadPoint(*press, step.position) || !Read(line, "finger", finger)) {
            return false;
        }
    } else if (const auto move = line.find("move"); move != line.end()) {
        step.action = Action::Move;
        if (!ReadPoint(*move, step.position) || !Read(line, "finger", finger)) {
            return false;
        }
    } else if (const auto point = line.find("point"); point != line.end()) {
        step.action = Action::Point;
        if (!ReadPoint(*point, step.position)) {
            return false;
        }
    } else if (Read(line, "release", finger)) {
        step.action = Action::Release;
    } else if (Read(line, "cancel", finger)) {
        step.action = Action::Cancel;
    } else if (Read(line, "keyDown", key) || Read(line, "keyUp", key)) {
        // Both fields read into the same `key`, so the line is asked again which of the two it
        // has.
        step.action = line.contains("keyDown") ? Action::KeyDown : Action::KeyUp;
        step.key = KeyFromName(key);
        if (step.key == engine::Key::None) {
            return false;
        }
    } else {
        return false;
    }
    // Fingers are numbered from 0 as they touch; a handful is all a hand has.
    if (finger < 0 || finger > 32) {
        return false;
    }
    step.finger = finger;
    replay.input.push_back(step);
    return true;
}

bool ParseWindow(const Json& line, const int frame, Replay& replay) {
    WindowEvent event;
    event.frame = frame;
    // The recorded seconds must lie between 0 and 1: 0.016 passes, while 1.5 or -0.1 fails the
    // line.
    if (Read(line, "dt", event.frameTime)) {
        event.kind = WindowEvent::Kind::FrameTime;
        if (!std::isfinite(event.frameTime) || event.frameTime < 0.0f || event.frameTime > 1.0f) {
            return false;
        }
    } else if (Read(line, "away", event.away)) {
        event.kind = WindowEvent::Kind::Focus;
    } else if (const auto screen = line.find("screen"); screen != line.end()) {
        event.kind = WindowEvent::Kind::Screen;
        if (!ReadScreen(*screen, event.width, event.height)) {
            return false;
        }
    } else {
        return false;
    }
    replay.window.push_back(event);
    return true;
}

bool ParseEvent(const Json& line, Replay& replay, int& lastFrame) {
    int frame = 0;
    // Equal frames are allowed, since one frame can have several events: 4, 4, 5 passes and 5, 4
    // does not. As lastFrame starts at 0, a negative frame is refused too.
    if (!line.is_object() || !Read(line, "frame", frame) || frame < lastFrame) {
        return false;
    }
    lastFrame = frame;
    // ParseWindow stores an event just when it succeeds, so its failure leaves nothing behind when
    // the line goes on to ParseInput.
    return ParseWindow(line, frame, replay) || ParseInput(line, frame, replay);
}

// Every frame of a windowed run has its time, each frame once, and nothing lies past the end.
bool FramesAgree(const Replay& replay, std::string& error) {
    // ParseInput gives each step its frame, so the optional holds a value here. Frames count from
    // 0: with 3 frames, 2 is the last one allowed.
    for (const auto& step : replay.input) {
        if (*step.frame >= replay.frames) {
            return Fail(error, "the replay is damaged: an event comes after its last frame");
        }
    }
    // Serves as both the count of frame times so far and the next frame expected. Times for frames
    // 0, 1 and 3 stop at 3 while this is 2, so the message names frame 2; a repeated frame fails
    // the same test.
    int timed = 0;
    for (const WindowEvent& event : replay.window) {
        if (event.frame >= replay.frames) {
            return Fail(error, "the replay is damaged: an event comes after its last frame");
        }
        if (event.kind == WindowEvent::Kind::FrameTime) {
            if (event.frame != timed) {
                return Fail(error, "the replay is damaged: frame " + std::to_string(timed) +
                                       " has no frame time");
            }
            ++timed;
        }
    }
    // Catches times missing at the tail, which the loop cannot notice: 5 frames with times for 0
    // to 3 leave `timed` at 4. A fixed frame time needs no such lines.
    if (!replay.start.fixedFrameTime && timed != replay.frames) {
        return Fail(error,
                    "the replay is damaged: frame " + std::to_string(timed) + " has no frame time");
    }
    return true;
}

} // namespace

// Works by distance within runs of the enum, so A to Z, Alpha0 to Alpha9 and F1 to F12 must stay
// consecutive. F1 + 10 gives "F11", Alpha0 + 3 gives "Alpha3".
std::string KeyName(const engine::Key key) {
    const int index = static_cast<int>(key);
    if (key >= engine::Key::A && key <= engine::Key::Z) {
        return std::string(1, static_cast<char>('A' + index - static_cast<int>(engine::Key::A)));
    }
    if (key >= engine::Key::Alpha0 && key <= engine::Key::Alpha9) {
        return "Alpha" + std::to_string(index - static_cast<int>(engine::Key::Alpha0));
    }
    if (key >= engine::Key::F1 && key <= engine::Key::F12) {
        return "F" + std::to_string(1 + index - static_cast<int>(engine::Key::F1));
    }
    // Negative for a key that stands before Space, which then falls through to "None".
    const int named = index - static_cast<int>(engine::Key::Space);
    if (named >= 0 && named < static_cast<int>(NAMED_KEYS.size())) {
        return NAMED_KEYS[static_cast<size_t>(named)];
    }
    return "None";
}

// Searches by calling KeyName on the keys from A up to Count, so the two directions cannot drift
// apart when a name changes.
engine::Key KeyFromName(const std::string_view name) {
    for (int index = static_cast<int>(engine::Key::A); index < static_cast<int>(engine::Key::Count);
         ++index) {
        if (KeyName(static_cast<engine::Key>(index)) == name) {
            return static_cast<engine::Key>(index);
        }
    }
    return engine::Key::None;
}

std::string StartLine(const ReplayStart& start) {
    // The ordered type keeps fields in the order they are set, so "replay" opens the line. dump()
    // without an indent escapes line breaks inside strings, which keeps the record on one line.
    nlohmann::ordered_json line;
    line["replay"] = FORMAT;
    line["version"] = start.version;
    line["commit"] = start.commit;
    line["seed"] = start.seed;
    line["fixedFrameTime"] = start.fixedFrameTime;
    line["screen"] = Json::array({start.screenWidth, start.screenHeight});
    line["screenShake"] = start.screenShake;
    line["flags"] = start.flags;
    line["ads"] = start.ads;
    line["platform"] = start.platform;
    line["offline"] = start.offline;
    line["language"] = start.language;
    line["scene"] = start.scene;
    line["clock"] = start.clockMilliseconds;
    line["utcOffset"] = start.utcOffsetSeconds;
    line["prefs"] = PrefsToJson(start.prefs);
    line["commandLine"] = start.commandLine;
    return line.dump();
}

std::string InputLine(const engine::ScriptedInput::Step& step) {
    nlohmann::ordered_json line;
    // A step without a frame is written as belonging to frame 0.
    line["frame"] = step.frame.value_or(0);
    switch (step.action) {
    case Action::Press:
        line["press"] = Point(step.position);
        line["finger"] = step.finger;
        break;
    case Action::Move:
        line["move"] = Point(step.position);
        line["finger"] = step.finger;
        break;
    case Action::Release:
        line["release"] = step.finger;
        break;
    case Action::Cancel:
        line["cancel"] = step.finger;
        break;
    case Action::KeyDown:
        line["keyDown"] = KeyName(step.key);
        break;
    case Action::KeyUp:
        line["keyUp"] = KeyName(step.key);
        break;
    case Action::Point:
        line["point"] = Point(step.position);
        break;
    }
    return line.dump();
}

std::string WindowLine(const WindowEvent& event) {
    nlohmann::ordered_json line;
    line["frame"] = event.frame;
    switch (event.kind) {
    case WindowEvent::Kind::FrameTime:
        line["dt"] = event.frameTime;
        break;
    case WindowEvent::Kind::Focus:
        line["away"] = event.away;
        break;
    case WindowEvent::Kind::Screen:
        line["screen"] = Json::array({event.width, event.height});
        break;
    }
    return line.dump();
}

std::string EndLine(const int frames, const int events) {
    nlohmann::ordered_json line;
    // A list of pairs that start with a string becomes a JSON object, for example
    // {"end":{"frames":600,"events":42}}.
    line["end"] = {{"frames", frames}, {"events", events}};
    return line.dump();
}

std::optional<Replay> ParseReplay(const std::string_view text, const std::string_view version,
                                  std::string& error) {
    Replay replay;
    bool started = false;
    bool ended = false;
    int events = 0;
    int lastFrame = 0;
    int lineNumber = 0;
    size_t from = 0;
    while (from < text.size()) {
        const size_t newline = text.find('\n', from);
        // The last line may lack its newline; it then runs to the end of the text.
        const std::string_view raw = text.substr(
            from, newline == std::string_view::npos ? text.size() - from : newline - from);
        from = newline == std::string_view::npos ? text.size() : newline + 1;
        ++lineNumber;
        // Blank lines are skipped but still counted, so the line numbers in messages match the
        // file.
        if (raw.empty()) {
            continue;
        }
        // With exceptions turned off, broken JSON yields a discarded value that ParseStart and
        // ParseEvent refuse.
        const Json line = Json::parse(raw, nullptr, false);
        if (!started) {
            if (!ParseStart(line, version, replay.start, error)) {
                return std::nullopt;
            }
            started = true;
            continue;
        }
        if (ended) {
            error = "the replay is damaged: line " + std::to_string(lineNumber) +
                    " comes after its end";
            return std::nullopt;
        }
        if (line.is_object() && line.contains("end")) {
            const Json& end = line["end"];
            int listed = 0;
            if (!end.is_object() || !Read(end, "frames", replay.frames) ||
                !Read(end, "events", listed) || replay.frames < 0) {
                error = "the replay is damaged: its end line is unreadable";
                return std::nullopt;
            }
            // `events` counts the event lines alone, not the start or end line, as ReplayRecorder
            // does when writing.
            if (listed != events) {
                error = "the replay is damaged: it lists " + std::to_string(listed) +
                        " events and holds " + std::to_string(events);
                return std::nullopt;
            }
            ended = true;
            continue;
        }
        if (!ParseEvent(line, replay, lastFrame)) {
            error =
                "the replay is damaged: line " + std::to_string(lineNumber) + " is not an event";
            return std::nullopt;
        }
        ++events;
    }
    if (!started) {
        error = "the replay file is empty";
        return std::nullopt;
    }
    if (!ended) {
        error = "the replay's event list is cut short: the file ends before its end line";
        return std::nullopt;
    }
    if (!FramesAgree(replay, error)) {
        return std::nullopt;
    }
    return replay;
}

} // namespace app::replay
