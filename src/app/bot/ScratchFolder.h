#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace app::bot {

// A fresh, private folder under the system's temporary folder, removed with everything in it
// when this goes. An autoplay run keeps its store here unless told otherwise, so each run starts
// from the same empty progress and leaves the player's own alone.
class ScratchFolder {
public:
    // Null with `error` set when no folder could be made.
    static std::unique_ptr<ScratchFolder> Create(std::string& error);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    explicit ScratchFolder(std::filesystem::path path) : path_(std::move(path)) {}

    std::filesystem::path path_;
};

} // namespace app::bot
