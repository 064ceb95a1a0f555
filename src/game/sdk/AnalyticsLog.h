#pragma once

#include "game/sdk/AnalyticsProperties.h"

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

namespace game {

// Appends one JSON object per line to a file, creating its folder when needed.
class AnalyticsLog {
public:
    explicit AnalyticsLog(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }
    void Append(const nlohmann::json& record);

    static nlohmann::json ToJson(const AnalyticsProperties& properties);

private:
    std::filesystem::path file_;
    bool failureReported_ = false;
};

} // namespace game
