/*
 * Turns the text of an adverts mode into an AdsMode by exact, case-sensitive match, so "None" or
 * an empty text is refused.
 */
#include "game/sdk/KelvariSettings.h"

#include <spdlog/spdlog.h>

namespace game {

std::optional<AdsMode> ParseAdsMode(std::string_view text) {
    if (text == "available") {
        return AdsMode::Available;
    }
    if (text == "none") {
        return AdsMode::None;
    }
    if (text == "random") {
        return AdsMode::Random;
    }
    spdlog::error("ads mode '{}' is unknown; expected available, none or random", text);
    return std::nullopt;
}

} // namespace game
