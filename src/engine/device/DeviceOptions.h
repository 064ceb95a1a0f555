#pragma once

#include <string>

namespace engine {

// What the command line says about the device; empty strings keep what the machine reports.
struct DeviceOptions {
    // Report no internet, whatever the network.
    bool offline = false;
    // A locale, code or name: "ja", "pt_BR", "Japanese".
    std::string language;
    // "android" makes the program behave as on the phone; "desktop" or empty as itself.
    std::string platform;
};

} // namespace engine
