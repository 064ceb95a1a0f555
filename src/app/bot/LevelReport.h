#pragma once

#include "app/bot/LevelRecord.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace app::bot {

// The record as one JSON object, its keys in a fixed order.
nlohmann::ordered_json ToJson(const LevelRecord& record);

// A JSON-lines file of level records, one line per attempt, flushed as each is written so an
// interrupted run keeps every finished attempt.
class LevelReport {
public:
    // Creates or truncates the file; null with `error` set when it cannot be opened.
    static std::unique_ptr<LevelReport> Open(const std::filesystem::path& path, std::string& error);

    // False, after logging why, when the line could not be written.
    bool Write(const LevelRecord& record);

    const std::filesystem::path& path() const { return path_; }
    // Also hands every line to `echo` as it is written.
    void SetEcho(std::function<void(const std::string&)> echo) { echo_ = std::move(echo); }

private:
    LevelReport(std::filesystem::path path, std::ofstream file)
        : path_(std::move(path)), file_(std::move(file)) {}

    std::filesystem::path path_;
    std::ofstream file_;
    std::function<void(const std::string&)> echo_;
};

} // namespace app::bot
