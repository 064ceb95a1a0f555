// A replay file: the user's own argument, so any text at all may come in.
#include "FuzzInput.h"
#include "app/replay/ReplayFile.h"

#include <algorithm>
#include <utility>

namespace {

// What was read, written out again with its events in frame order.
std::string WrittenAgain(const app::replay::Replay& replay) {
    std::vector<std::pair<int, std::string>> events;
    for (const auto& step : replay.input) {
        events.emplace_back(*step.frame, app::replay::InputLine(step));
    }
    for (const auto& event : replay.window) {
        events.emplace_back(event.frame, app::replay::WindowLine(event));
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text = app::replay::StartLine(replay.start) + "\n";
    for (const auto& [frame, line] : events) {
        text += line + "\n";
    }
    return text + app::replay::EndLine(replay.frames, static_cast<int>(events.size())) + "\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto replay = app::replay::ParseReplay(fuzz::Text(data, size), "0.1.0", error);
    // A refusal always says why.
    if (!replay) {
        if (error.empty()) {
            __builtin_trap();
        }
        return 0;
    }
    for (const auto& step : replay->input) {
        if (!step.frame || *step.frame < 0 || *step.frame >= replay->frames) {
            __builtin_trap();
        }
    }
    // What the game reads, it can write and read again the same.
    std::string again;
    const auto reread = app::replay::ParseReplay(WrittenAgain(*replay), "0.1.0", again);
    if (!reread || reread->input.size() != replay->input.size() ||
        reread->window.size() != replay->window.size() || reread->frames != replay->frames) {
        __builtin_trap();
    }
    return 0;
}
