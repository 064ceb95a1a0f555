/*
 * Builds the flag record in two layers: ReadBaseConfig picks the base, and ReadRemoteConfig
 * applies the overrides to it in list order. A base file that cannot be read or parsed comes back
 * from ReadJsonFile as no document and becomes a default record, so the overrides still apply.
 * Nothing is cached here, so a call that needs the file reads it again.
 */
#include "game/sdk/RemoteConfigSource.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <spdlog/spdlog.h>

namespace game {

namespace {

constexpr const char* DEFAULTS_REQUEST = "defaults";

// The checks report failure through `error` instead of throwing, and a parse error is caught here,
// so an empty file gives nothing, just as a missing one does.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        spdlog::error("remote flags: file '{}' not found; using the defaults", file.string());
        return std::nullopt;
    }
    if (std::filesystem::is_directory(file, error)) {
        spdlog::error("remote flags: '{}' is a folder, not a file; using the defaults",
                      file.string());
        return std::nullopt;
    }
    std::ifstream in(file);
    if (!in) {
        spdlog::error("remote flags: cannot read '{}'; using the defaults", file.string());
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& problem) {
        spdlog::error("remote flags: '{}' is not valid JSON ({}); using the defaults",
                      file.string(), problem.what());
        return std::nullopt;
    }
}

ABTestRemoteConfig ReadBaseConfig(const std::string& flagsFile) {
    // The word is compared before any path is built, so a file of that name has to be given as
    // ./defaults.
    if (flagsFile == DEFAULTS_REQUEST) {
        spdlog::info("remote flags: the record's defaults");
        return {};
    }
    const std::filesystem::path file =
        flagsFile.empty() ? ShippedRemoteConfigFile() : std::filesystem::path(flagsFile);
    const std::optional<nlohmann::json> document = ReadJsonFile(file);
    if (!document) {
        return {};
    }
    spdlog::info("remote flags: values from '{}'", file.string());
    return ABTestRemoteConfig::FromJson(*document, file.string());
}

} // namespace

std::filesystem::path ShippedRemoteConfigFile() {
    return std::filesystem::path(SLAPSTREET_ASSETS_DIR) / "data" / "remote_config.json";
}

ABTestRemoteConfig ReadRemoteConfig(const KelvariSettings& settings) {
    ABTestRemoteConfig config = ReadBaseConfig(settings.flagsFile);
    for (const std::string& assignment : settings.flagOverrides) {
        config.ApplyFlag(assignment);
    }
    return config;
}

} // namespace game
