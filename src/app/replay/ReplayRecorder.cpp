/*
 * Writes a replay while the run goes on: Open puts down the start line, Listen and the window
 * methods add events, and Finish closes with the frame and event counts. A recording that does not
 * reach Finish has no end line, so ParseReplay refuses it. After a failed write, further lines are
 * dropped.
 */
#include "app/replay/ReplayRecorder.h"

#include "engine/input/Input.h"

#include <cerrno>
#include <cstring>
#include <spdlog/spdlog.h>

namespace app::replay {

std::unique_ptr<ReplayRecorder> ReplayRecorder::Open(const std::filesystem::path& path,
                                                     const ReplayStart& start, std::string& error) {
    std::ofstream file(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!file) {
        error = "cannot write '" + path.string() + "': " + std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<ReplayRecorder> recorder(new ReplayRecorder(path, std::move(file)));
    recorder->WriteLine(StartLine(start));
    if (recorder->failed_) {
        error = "cannot write '" + path.string() + "'";
        return nullptr;
    }
    return recorder;
}

// The callback set in Listen holds `this`, so it is removed before the recorder goes. The Input
// must therefore outlive the recorder.
ReplayRecorder::~ReplayRecorder() {
    if (input_ != nullptr) {
        input_->SetRecorder(nullptr);
    }
}

void ReplayRecorder::Listen(engine::Input& input) {
    input_ = &input;
    input.SetRecorder(
        [this](const engine::ScriptedInput::Step& step) { WriteEvent(InputLine(step)); });
}

void ReplayRecorder::FrameTime(const int frame, const float seconds) {
    // The values follow WindowEvent's member order: kind, frame, frameTime.
    WriteEvent(WindowLine({WindowEvent::Kind::FrameTime, frame, seconds}));
}

void ReplayRecorder::Focus(const int frame, const bool away) {
    WindowEvent event{WindowEvent::Kind::Focus, frame};
    event.away = away;
    WriteEvent(WindowLine(event));
}

void ReplayRecorder::ScreenSize(const int frame, const int width, const int height) {
    WindowEvent event{WindowEvent::Kind::Screen, frame};
    event.width = width;
    event.height = height;
    WriteEvent(WindowLine(event));
}

void ReplayRecorder::Finish(const int frames) {
    if (finished_) {
        return;
    }
    // Set before the end line is written: later events are ignored, since a line after the end
    // would make the replay refused, and a second Finish does nothing.
    finished_ = true;
    WriteLine(EndLine(frames, events_));
    file_.flush();
    if (!failed_) {
        spdlog::info("replay of {} frames and {} events written to '{}'", frames, events_,
                     path_.string());
    }
}

void ReplayRecorder::WriteEvent(const std::string& line) {
    if (finished_) {
        return;
    }
    // Counted here and not in WriteLine, which also writes the start and end lines.
    ++events_;
    WriteLine(line);
}

void ReplayRecorder::WriteLine(const std::string& line) {
    if (failed_) {
        return;
    }
    file_ << line << '\n';
    if (!file_) {
        failed_ = true;
        spdlog::error("the replay '{}' could not be written on; it will be refused when played",
                      path_.string());
    }
}

} // namespace app::replay
