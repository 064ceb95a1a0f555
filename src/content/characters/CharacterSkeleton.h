#pragma once

#include <memory>

namespace engine {
class Skeleton;
struct HumanoidProportions;
} // namespace engine

namespace content::characters {

// The humanoid every clip is authored on; body styles may stretch it a little.
const engine::HumanoidProportions& CharacterProportions();
std::shared_ptr<const engine::Skeleton> CharacterSkeleton();
// Height of the ankle above the ground when standing straight.
float AnkleRestHeight();

} // namespace content::characters
