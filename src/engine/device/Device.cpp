/*
 * Holds one process-wide set of device settings and answers the game's questions from it.
 * Configure replaces the network, language and platform choices, and SetClock replaces the time
 * source; the getters read them on every call and ask the machine where no setting decides.
 */
#include "engine/device/Device.h"

#include "engine/device/NetworkReachability.h"

#include <cstdlib>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// The device's settings for the whole process, like the command line they come from.
struct DeviceSettings {
    bool offline = false;
    std::optional<Language> language;
    Platform platform = Platform::Desktop;
    WallClock clock;
};

// Built on the first call, so the settings exist whenever another static initialiser first asks
// for them.
DeviceSettings& Settings() {
    static DeviceSettings settings;
    return settings;
}

const char* LocaleFromEnvironment() {
    // The first variable with text wins, so LC_ALL overrides LANG; one set to an empty string
    // counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') {
            return value;
        }
    }
    return nullptr;
}

} // namespace

void Device::Configure(const DeviceOptions& options) {
    DeviceSettings& settings = Settings();
    settings.offline = options.offline;
    // Clears the result of an earlier call, so configuring again without a language goes back to
    // the locale. The clock is left as it was.
    settings.language.reset();
    if (!options.language.empty()) {
        settings.language = ParseLanguage(options.language);
        if (!settings.language) {
            spdlog::warn("'{}' is not a language; using the system's", options.language);
        }
    }
    settings.platform = Platform::Desktop;
    if (!options.platform.empty()) {
        if (const std::optional<Platform> platform = ParsePlatform(options.platform)) {
            settings.platform = *platform;
        } else {
            spdlog::warn("unknown platform '{}'; running as desktop", options.platform);
        }
    }
}

bool Device::internetReachable() {
    // When offline is set, the machine's interfaces are not queried at all.
    return !Settings().offline && MachineNetworkUp();
}

Language Device::systemLanguage() {
    if (Settings().language) {
        return *Settings().language;
    }
    const char* locale = LocaleFromEnvironment();
    if (locale == nullptr) {
        return LanguageOf(SystemLanguage::English);
    }
    if (const std::optional<Language> language = ParseLanguage(locale)) {
        return *language;
    }
    spdlog::warn("locale '{}' names no language; reporting it as unknown", locale);
    return {};
}

Platform Device::platform() {
    return Settings().platform;
}

LocalDateTime Device::now() {
    const WallClock& clock = Settings().clock;
    // An empty std::function tests false, which is how SetClock({}) brings the machine's time
    // back.
    return LocalDateTime::From(clock ? clock() : SystemWallTime());
}

void Device::SetClock(WallClock clock) {
    Settings().clock = std::move(clock);
}

} // namespace engine
