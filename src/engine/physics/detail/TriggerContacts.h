#pragma once

#include "engine/core/Ref.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <cstdint>
#include <vector>

namespace engine {

class Collider;

namespace detail {

// One trigger overlap, the lower collider id first.
struct TriggerPair {
    std::uint32_t firstId = 0;
    std::uint32_t secondId = 0;
    Ref<Collider> first;
    Ref<Collider> second;
};

// The trigger overlaps of the last step, so each step can tell which began and which ended.
class TriggerContacts {
public:
    // Reads the overlaps the dispatcher found in this step; fills what began and what ended,
    // both in collider order.
    void Update(btCollisionDispatcher& dispatcher, std::vector<TriggerPair>& began,
                std::vector<TriggerPair>& ended);
    // Drops every overlap of a collider leaving the world, without an exit.
    void Forget(std::uint32_t colliderId);
    void Clear() { current_.clear(); }

private:
    std::vector<TriggerPair> current_;
};

} // namespace detail
} // namespace engine
