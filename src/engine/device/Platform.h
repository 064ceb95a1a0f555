#pragma once

#include <optional>
#include <string_view>

namespace engine {

// What the program runs as: the desktop build, or behaving as on the phone.
enum class Platform { Desktop, Android };

const char* PlatformName(Platform platform);
// "android" or "desktop" (any case); nothing for anything else.
std::optional<Platform> ParsePlatform(std::string_view name);

} // namespace engine
