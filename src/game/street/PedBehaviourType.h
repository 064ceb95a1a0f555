#pragma once

namespace game {

// What a pedestrian does before it is slapped. Spawners resolve RandomIdleWalking to Idle or
// Walking before they call PedestrianScript::Set.
enum class PedBehaviourType {
    RandomIdleWalking = -1,
    Idle = 0,
    Walking = 1,
    Cycling = 2,
};

} // namespace game
