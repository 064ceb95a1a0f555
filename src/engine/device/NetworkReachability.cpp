/*
 * Decides whether the machine has a network by scanning its interface list; the scan is apart from
 * the system call, so it also works on a hand-made list.
 */
#include "engine/device/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spdlog/spdlog.h>
#include <sys/socket.h>

namespace engine {

bool AnyNetworkUp(const ifaddrs* interfaces) {
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        // getifaddrs lists interfaces without an address too, and their family cannot be read.
        if (entry->ifa_addr == nullptr) {
            continue;
        }
        const int family = entry->ifa_addr->sa_family;
        const unsigned flags = entry->ifa_flags;
        const bool up = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0;
        if (up && (flags & IFF_LOOPBACK) == 0 && (family == AF_INET || family == AF_INET6)) {
            return true;
        }
    }
    return false;
}

bool MachineNetworkUp() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        spdlog::warn("network interfaces could not be read; reporting no connection");
        return false;
    }
    const bool up = AnyNetworkUp(interfaces);
    // The list belongs to the caller after a successful getifaddrs, so it is freed once scanned.
    freeifaddrs(interfaces);
    return up;
}

} // namespace engine
