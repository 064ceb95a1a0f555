#pragma once

namespace content::dog {

inline constexpr const char* DOG_TEMPLATE = "Dog";

// A dog on its own rig: its script, a disabled navigation agent, a trigger for saws and gloves,
// and the dog animator with "isWalking" and "isRunning".
void RegisterDogTemplate();

} // namespace content::dog
