#pragma once

#include "app/replay/ReplayFile.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace engine {
class Input;
}

namespace app::replay {

// Writes a run to a replay file as it is played: the start when opened, then each finger
// and key action, frame time, focus change and screen size as it happens, and the end line
// once the run is over. A file without its end line is refused when played.
class ReplayRecorder {
public:
    // Creates or truncates `path`; null with `error` set when it cannot be written.
    static std::unique_ptr<ReplayRecorder> Open(const std::filesystem::path& path,
                                                const ReplayStart& start, std::string& error);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Hears every action `input` applies from now on.
    void Listen(engine::Input& input);
    void FrameTime(int frame, float seconds);
    void Focus(int frame, bool away);
    void ScreenSize(int frame, int width, int height);
    // The end line: how many frames ran.
    void Finish(int frames);

private:
    ReplayRecorder(std::filesystem::path path, std::ofstream file)
        : path_(std::move(path)), file_(std::move(file)) {}
    void WriteEvent(const std::string& line);
    void WriteLine(const std::string& line);

    std::filesystem::path path_;
    std::ofstream file_;
    engine::Input* input_ = nullptr;
    int events_ = 0;
    bool failed_ = false;
    bool finished_ = false;
};

} // namespace app::replay
