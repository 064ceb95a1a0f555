/*
 * Maps platforms to their lower-case names and back; parsing lower-cases a copy of the text first,
 * so "Android" matches but "android " with a trailing space does not.
 */
#include "engine/device/Platform.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

const char* PlatformName(Platform platform) {
    return platform == Platform::Android ? "android" : "desktop";
}

std::optional<Platform> ParsePlatform(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "android") {
        return Platform::Android;
    }
    if (lower == "desktop") {
        return Platform::Desktop;
    }
    return std::nullopt;
}

} // namespace engine
