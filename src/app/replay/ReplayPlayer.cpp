/*
 * Loads a replay and feeds it back to a world. The constructor splits the recording into an input
 * script and a list of frame times; Install hands the script to the world's Input, after which
 * BeforeFrame and FrameTime serve the frames by number. BeforeFrame moves through the window
 * events in one direction, so its frame numbers must not go back.
 */
#include "app/replay/ReplayPlayer.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"

#include <fstream>
#include <sstream>

namespace app::replay {

std::optional<Replay> LoadReplay(const std::filesystem::path& path, const std::string_view version,
                                 std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read '" + path.string() + "'";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return ParseReplay(text.str(), version, error);
}

ReplayPlayer::ReplayPlayer(Replay replay)
    : replay_(std::move(replay)), script_(std::make_shared<engine::ScriptedInput>()) {
    for (const engine::ScriptedInput::Step& step : replay_.input) {
        script_->AddStep(step);
    }
    for (const WindowEvent& event : replay_.window) {
        if (event.kind == WindowEvent::Kind::FrameTime) {
            // The index here equals the frame number, because ParseReplay refuses times with gaps
            // or repeats.
            frameTimes_.push_back(event.frameTime);
        }
    }
}

void ReplayPlayer::Install(engine::World& world) {
    world.GetService<engine::Input>().UseScript(script_);
}

void ReplayPlayer::BeforeFrame(engine::World& world, const int frame) {
    // With events on frames 3, 3 and 5, a call for 3 handles two and a call for 6 the last. Frame
    // times are passed over.
    while (nextWindowEvent_ < replay_.window.size() &&
           replay_.window[nextWindowEvent_].frame <= frame) {
        const WindowEvent& event = replay_.window[nextWindowEvent_++];
        if (event.kind == WindowEvent::Kind::Focus) {
            world.SendApplicationPause(event.away);
        } else if (event.kind == WindowEvent::Kind::Screen) {
            engine::Screen::SetSize(event.width, event.height);
        }
    }
}

std::optional<float> ReplayPlayer::FrameTime(const int frame) const {
    if (replay_.start.fixedFrameTime || frame < 0 ||
        frame >= static_cast<int>(frameTimes_.size())) {
        return std::nullopt;
    }
    return frameTimes_[static_cast<size_t>(frame)];
}

} // namespace app::replay
