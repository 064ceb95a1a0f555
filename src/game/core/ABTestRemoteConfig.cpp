/*
 * Moves the remote flags between the struct, JSON and "Name=value" text. One table pairs each
 * switch's name with its member, and reading, writing, lookup and messages all go through it,
 * while the cohort name is text and is handled apart. JSON is taken field by field, so one bad
 * field costs only itself; a text assignment is checked in full before anything is written.
 */
#include "game/core/ABTestRemoteConfig.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <spdlog/spdlog.h>

namespace game {

namespace {

constexpr const char* COHORT_NAME = "ABTestGAName";

struct Switch {
    const char* name;
    bool ABTestRemoteConfig::*member;
};

// A switch added to the struct is neither read, written nor listed until it has a row here. The
// size must equal the number of rows: spare rows would hold a null name, which FindSwitch cannot
// compare.
constexpr std::array<Switch, 18> SWITCHES{{
    {"Incremental", &ABTestRemoteConfig::Incremental},
    {"TapEnding", &ABTestRemoteConfig::TapEnding},
    {"StartRV", &ABTestRemoteConfig::StartRV},
    {"ShopSkinProgression", &ABTestRemoteConfig::ShopSkinProgression},
    {"ShopSkinCurrency", &ABTestRemoteConfig::ShopSkinCurrency},
    {"AdaptiveDifficulty", &ABTestRemoteConfig::AdaptiveDifficulty},
    {"ChestRoom", &ABTestRemoteConfig::ChestRoom},
    {"BossLevel", &ABTestRemoteConfig::BossLevel},
    {"BonusLevel", &ABTestRemoteConfig::BonusLevel},
    {"Ramp", &ABTestRemoteConfig::Ramp},
    {"Cardboard", &ABTestRemoteConfig::Cardboard},
    {"CardboardTapTap", &ABTestRemoteConfig::CardboardTapTap},
    {"CardboardRelease", &ABTestRemoteConfig::CardboardRelease},
    {"FreezeRV", &ABTestRemoteConfig::FreezeRV},
    {"SawDontKill", &ABTestRemoteConfig::SawDontKill},
    {"BossLevelSkipFS", &ABTestRemoteConfig::BossLevelSkipFS},
    {"EnemyLevelVariety", &ABTestRemoteConfig::EnemyLevelVariety},
    {"BossBonusEnd", &ABTestRemoteConfig::BossBonusEnd},
}};

const Switch* FindSwitch(std::string_view name) {
    for (const Switch& candidate : SWITCHES) {
        if (name == candidate.name) {
            return &candidate;
        }
    }
    return nullptr;
}

// Matching is exact, so "True" or an empty text gives no value, which is not the same as a parsed
// false.
std::optional<bool> ParseSwitchValue(std::string_view text) {
    if (text == "true" || text == "1") {
        return true;
    }
    if (text == "false" || text == "0") {
        return false;
    }
    return std::nullopt;
}

} // namespace

nlohmann::json ABTestRemoteConfig::ToJson() const {
    nlohmann::json document = nlohmann::json::object();
    document[COHORT_NAME] = ABTestGAName;
    for (const Switch& field : SWITCHES) {
        document[field.name] = this->*field.member;
    }
    return document;
}

ABTestRemoteConfig ABTestRemoteConfig::FromJson(const nlohmann::json& document,
                                                std::string_view source) {
    ABTestRemoteConfig config;
    if (!document.is_object()) {
        spdlog::error("remote flags from {}: expected a JSON object, got {}; using the defaults",
                      source, document.type_name());
        return config;
    }
    for (const auto& [name, value] : document.items()) {
        if (name == COHORT_NAME) {
            if (value.is_string()) {
                config.ABTestGAName = value.get<std::string>();
            } else {
                spdlog::error("remote flags from {}: '{}' must be a string, got {}; keeping '{}'",
                              source, name, value.type_name(), config.ABTestGAName);
            }
            // The cohort name is not in the table; without this it would go on to be reported as
            // an unknown flag.
            continue;
        }
        const Switch* field = FindSwitch(name);
        if (field == nullptr) {
            spdlog::warn("remote flags from {}: unknown flag '{}' ignored; the flags are {}",
                         source, name, KnownFlagNames());
        } else if (!value.is_boolean()) {
            // JSON switches must be real booleans: the number 1 or the string "true" is refused
            // here, although ApplyFlag takes both as text.
            spdlog::error("remote flags from {}: '{}' must be true or false, got {}; keeping {}",
                          source, name, value.type_name(), config.*field->member);
        } else {
            config.*field->member = value.get<bool>();
        }
    }
    return config;
}

std::string ABTestRemoteConfig::KnownFlagNames() {
    std::string names = COHORT_NAME;
    for (const Switch& field : SWITCHES) {
        names += ", ";
        names += field.name;
    }
    return names;
}

std::string ABTestRemoteConfig::ProblemWithFlag(std::string_view assignment) {
    // Splits at the first '=', so "ABTestGAName=a=b" gives the cohort name "a=b", while "=1" has
    // its '=' at 0 and is refused for having no name.
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        return "expected Name=value";
    }
    const std::string_view name = assignment.substr(0, equals);
    // Any text will do for the cohort name, even none.
    if (name == COHORT_NAME) {
        return {};
    }
    if (FindSwitch(name) == nullptr) {
        return fmt::format("unknown flag '{}'; the flags are {}", name, KnownFlagNames());
    }
    const std::string_view text = assignment.substr(equals + 1);
    if (!ParseSwitchValue(text)) {
        return fmt::format("'{}' takes true, false, 1 or 0, got '{}'", name, text);
    }
    return {};
}

bool ABTestRemoteConfig::ApplyFlag(std::string_view assignment) {
    if (const std::string problem = ProblemWithFlag(assignment); !problem.empty()) {
        spdlog::error("--flag '{}': {}; ignored", assignment, problem);
        return false;
    }
    const size_t equals = assignment.find('=');
    const std::string_view name = assignment.substr(0, equals);
    const std::string_view text = assignment.substr(equals + 1);
    if (name == COHORT_NAME) {
        ABTestGAName = std::string(text);
    } else {
        // ProblemWithFlag has already found the name and parsed the value, so the pointer is not
        // null and the fallback is not reached. The two methods must keep accepting the same
        // input.
        this->*FindSwitch(name)->member = ParseSwitchValue(text).value_or(false);
    }
    return true;
}

} // namespace game
