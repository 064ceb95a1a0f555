#pragma once

#include "engine/device/DeviceOptions.h"
#include "engine/device/Language.h"
#include "engine/device/LocalDateTime.h"
#include "engine/device/Platform.h"

namespace engine {

// What the program knows of the device it runs on. Set once from the command line and read
// by the game; tests configure it and set its clock.
class Device {
public:
    // Bad values are logged and leave the machine's own answer in place.
    static void Configure(const DeviceOptions& options);

    static bool internetReachable();
    // The --language option if given, else the locale (LC_ALL, LC_MESSAGES, LANG).
    static Language systemLanguage();
    static Platform platform();
    static bool isAndroid() { return platform() == Platform::Android; }

    static LocalDateTime now();
    // Replaces the wall clock (for tests and tools); an empty clock restores the machine's.
    static void SetClock(WallClock clock);
};

} // namespace engine
