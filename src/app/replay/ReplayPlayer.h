#pragma once

#include "app/replay/ReplayFile.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class ScriptedInput;
class World;
} // namespace engine

namespace app::replay {

// Reads a replay file (the path as given); empty with `error` set when it cannot be read or
// is refused.
std::optional<Replay> LoadReplay(const std::filesystem::path& path, std::string_view version,
                                 std::string& error);

// Plays a replay back: its finger and keys through the world's scripted input, its focus
// changes and screen sizes on their frames, and its frame times.
class ReplayPlayer {
public:
    explicit ReplayPlayer(Replay replay);

    // Takes over the world's input with the recorded actions.
    void Install(engine::World& world);
    // Before frame `frame`: what the window did then.
    void BeforeFrame(engine::World& world, int frame);
    // The time frame `frame` stepped; empty for a fixed frame time.
    std::optional<float> FrameTime(int frame) const;
    int frames() const { return replay_.frames; }
    const ReplayStart& start() const { return replay_.start; }

private:
    Replay replay_;
    std::shared_ptr<engine::ScriptedInput> script_;
    std::vector<float> frameTimes_;
    size_t nextWindowEvent_ = 0;
};

} // namespace app::replay
