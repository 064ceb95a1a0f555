/*
 * Writes analytics records to a file as one JSON line each, opening it anew for every Append, and
 * turns typed properties into a JSON object.
 */
#include "game/sdk/AnalyticsLog.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <system_error>

namespace game {

AnalyticsLog::AnalyticsLog(std::filesystem::path file) : file_(std::move(file)) {}

void AnalyticsLog::Append(const nlohmann::json& record) {
    std::error_code error;
    if (file_.has_parent_path()) {
        std::filesystem::create_directories(file_.parent_path(), error);
    }
    std::ofstream out(file_, std::ios::app);
    if (out) {
        // Replace keeps a line valid JSON even if a property holds broken UTF-8.
        out << record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    }
    // Only the first failure is logged, so a file that can't be written doesn't flood the log;
    // later calls still try to write.
    if (!out && !failureReported_) {
        failureReported_ = true;
        spdlog::error("analytics: cannot write '{}'{}; events are not recorded", file_.string(),
                      error ? " (" + error.message() + ")" : std::string());
    }
}

nlohmann::json AnalyticsLog::ToJson(const AnalyticsProperties& properties) {
    // Starting from an object makes empty properties come out as {} rather than null.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [name, value] : properties) {
        std::visit([&object, &key = name](const auto& held) { object[key] = held; }, value);
    }
    return object;
}

} // namespace game
