/*
 * Holds the single installed catalogue and refuses any that has an empty entry.
 * InstallContentCatalogue checks a candidate through MissingEntries, which walks a table of names
 * and tests, and Catalogue then hands out the stored one, so a successful install must come before
 * the first read.
 */
#include "game/core/ContentCatalogue.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <spdlog/spdlog.h>

namespace game {

namespace {

struct Entry {
    std::string_view name;
    // Tests only whether the entry holds a function, without calling it, so checking makes no
    // content.
    bool (*filled)(const ContentCatalogue&);
};

constexpr std::array ENTRIES = {
    Entry{"locomotionClips", [](const ContentCatalogue& c) { return bool(c.locomotionClips); }},
    Entry{"bodies", [](const ContentCatalogue& c) { return bool(c.bodies); }},
    Entry{"athleticShirt", [](const ContentCatalogue& c) { return bool(c.athleticShirt); }},
    Entry{"keyCarrierShirt", [](const ContentCatalogue& c) { return bool(c.keyCarrierShirt); }},
    Entry{"advertOverlay", [](const ContentCatalogue& c) { return bool(c.advertOverlay); }},
    Entry{"consentPanel", [](const ContentCatalogue& c) { return bool(c.consentPanel); }},
};

// A function-local static is built on the first call, so it doesn't depend on the order in which
// other files' statics are initialised.
std::optional<ContentCatalogue>& Installed() {
    static std::optional<ContentCatalogue> installed;
    return installed;
}

} // namespace

std::vector<std::string_view> MissingEntries(const ContentCatalogue& catalogue) {
    std::vector<std::string_view> missing;
    for (const Entry& entry : ENTRIES) {
        if (!entry.filled(catalogue)) {
            missing.push_back(entry.name);
        }
    }
    return missing;
}

bool InstallContentCatalogue(ContentCatalogue catalogue) {
    const std::vector<std::string_view> missing = MissingEntries(catalogue);
    if (!missing.empty()) {
        std::string names;
        for (const std::string_view name : missing) {
            names += names.empty() ? "" : ", ";
            names += name;
        }
        spdlog::error("the content catalogue is incomplete, missing: {}", names);
        // This also drops a catalogue installed earlier, so a later read aborts instead of using
        // the old one.
        Installed().reset();
        return false;
    }
    Installed() = std::move(catalogue);
    return true;
}

const ContentCatalogue& Catalogue() {
    const std::optional<ContentCatalogue>& installed = Installed();
    if (!installed) {
        spdlog::critical("the content catalogue was read before content installed it");
        // Abort skips normal shutdown, so buffered log output could be lost without this flush.
        spdlog::default_logger()->flush();
        std::abort();
    }
    return *installed;
}

} // namespace game
