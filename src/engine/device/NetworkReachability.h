#pragma once

struct ifaddrs;

namespace engine {

// Reachable as a phone reports it: some network interface other than loopback is up, running
// and has an internet address.
bool AnyNetworkUp(const ifaddrs* interfaces);
// The machine's interfaces, now.
bool MachineNetworkUp();

} // namespace engine
