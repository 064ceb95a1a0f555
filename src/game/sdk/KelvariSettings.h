#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Whether adverts can be shown: always, never, or by a coin toss on each question.
enum class AdsMode { Available, None, Random };

// "available", "none" or "random"; anything else is logged and gives nothing.
std::optional<AdsMode> ParseAdsMode(std::string_view text);

// How the local publisher SDK behaves; the app fills it from the command line.
struct KelvariSettings {
    // Where analytics.jsonl is written; empty means the user's data folder.
    std::filesystem::path dataDirectory;
    // A JSON file of remote flag values; empty means the shipped remote values and
    // "defaults" the flag record's own defaults.
    std::string flagsFile;
    // "Name=value" assignments applied in order on top of the file.
    std::vector<std::string> flagOverrides;
    AdsMode adsMode = AdsMode::Available;
    // Unscaled seconds from start until the SDK reports itself ready.
    float initDelay = 0.3f;
    // Unscaled seconds an advert runs before it closes by itself.
    float advertSeconds = 2.0f;
};

} // namespace game
