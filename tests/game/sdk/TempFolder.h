/*
 * Gives a test its own directory on disk and ties the open preferences store to the same lifetime.
 */
#pragma once

#include "engine/prefs/PlayerPrefs.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace testing_support {

// A fresh folder for one test, with the key-value store opened inside it. Removed after.
class TempFolder {
public:
    TempFolder() {
        // The process id separates test programs running side by side, and the counter separates
        // folders within one.
        static std::atomic<int> counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("slapstreet-game-test-" + std::to_string(::getpid()) + "-" +
                 std::to_string(counter++));
        // Clears what an earlier process with the same id may have left.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        engine::PlayerPrefs::Open(path_ / "prefs.db");
    }
    ~TempFolder() {
        // The store lives in the folder, so it is closed before the files go.
        engine::PlayerPrefs::Close();
        // Keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = path_ / name;
        std::ofstream(file) << text;
        return file;
    }

private:
    std::filesystem::path path_;
};

} // namespace testing_support
