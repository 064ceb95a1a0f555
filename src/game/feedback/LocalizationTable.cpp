/*
 * Reads the translations file into memory and answers lookups by group and English text. Load
 * builds the table in one pass, and Shipped keeps a single loaded copy for the whole process.
 * Problems in the file are logged and cost just the part they touch, so lookups give an empty list
 * instead of failing.
 */
#include "game/feedback/LocalizationTable.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace game {

namespace {

using Json = nlohmann::json;

// Only strings count; anything else in a list is logged and skipped.
std::vector<std::string> Strings(const Json& list, std::string_view where) {
    std::vector<std::string> strings;
    if (!list.is_array()) {
        spdlog::warn("translations: '{}' is not a list of strings; left out", where);
        return strings;
    }
    for (const Json& entry : list) {
        if (!entry.is_string()) {
            spdlog::warn("translations: a value of '{}' is not a string; the list ends there",
                         where);
            // Ending the list keeps each position equal to its language index. With a bad value at
            // position 3, languages 0 to 2 keep their strings and the later ones have none;
            // dropping just that value would shift the later strings onto the wrong languages.
            break;
        }
        strings.push_back(entry.get<std::string>());
    }
    return strings;
}

} // namespace

LocalizationTable LocalizationTable::Load(const std::filesystem::path& file) {
    LocalizationTable table;
    std::ifstream in(file);
    if (!in) {
        spdlog::warn("translations '{}' could not be read; labels stay in English", file.string());
        return table;
    }
    // The last argument turns parse exceptions off, so broken JSON comes back as a discarded value
    // that the next check catches.
    const Json root = Json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        spdlog::warn("translations '{}' are not a JSON object; labels stay in English",
                     file.string());
        return table;
    }
    // Read before the groups, so a file without groups still supplies the level words.
    if (root.contains("level")) {
        table.levelWords_ = Strings(root["level"], "level");
    }
    const auto groups = root.find("groups");
    if (groups == root.end() || !groups->is_object()) {
        spdlog::warn("translations '{}' hold no groups of labels", file.string());
        return table;
    }
    for (const auto& [group, labels] : groups->items()) {
        if (!labels.is_object()) {
            spdlog::warn("translations: group '{}' is not an object; left out", group);
            continue;
        }
        std::vector<Label>& into = table.groups_[group];
        // The library's default object type iterates its keys in sorted order, which is what gives
        // LabelsOf its sorted result.
        for (const auto& [english, translations] : labels.items()) {
            into.push_back({english, Strings(translations, english)});
        }
    }
    return table;
}

const LocalizationTable& LocalizationTable::Shipped() {
    // Loaded on the first call and kept until the process ends, so later changes to the file have
    // no effect on a running game.
    static const LocalizationTable shipped = Load(std::filesystem::path(SLAPSTREET_ASSETS_DIR) /
                                                  "data" / "localization" / "translations.json");
    return shipped;
}

std::vector<std::string> LocalizationTable::TranslationsOf(std::string_view group,
                                                           std::string_view english) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    const auto found = groups_.find(group);
    if (found == groups_.end()) {
        return {};
    }
    for (const Label& label : found->second) {
        // The match is exact, including case and spaces, so an edited label text needs the same
        // edit in the file.
        if (label.english == english) {
            return label.translations;
        }
    }
    return {};
}

std::vector<std::string> LocalizationTable::LabelsOf(std::string_view group) const {
    std::vector<std::string> labels;
    const auto found = groups_.find(group);
    if (found != groups_.end()) {
        for (const Label& label : found->second) {
            labels.push_back(label.english);
        }
    }
    return labels;
}

} // namespace game
