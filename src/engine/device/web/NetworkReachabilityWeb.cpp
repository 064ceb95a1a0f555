// The page cannot see network interfaces; the browser says whether it is online.
#include "engine/device/NetworkReachability.h"

#include <emscripten.h>

namespace engine {

namespace {

// clang-format off
EM_JS(int, BrowserOnline, (), {
    return typeof navigator != 'object' || navigator.onLine ? 1 : 0;
});
// clang-format on

} // namespace

bool MachineNetworkUp() {
    return BrowserOnline() != 0;
}

} // namespace engine
