#pragma once

#include "engine/physics/LayerMask.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <array>
#include <cstdint>

namespace engine::detail {

// Which pairs of simulated objects may touch: never two colliders without a Rigidbody, never
// two parts of one body, and only layers the collision matrix lets meet.
class LayerFilter : public btOverlapFilterCallback {
public:
    LayerFilter();

    bool needBroadphaseCollision(btBroadphaseProxy* first,
                                 btBroadphaseProxy* second) const override;

    bool LayersCollide(int layerA, int layerB) const;
    void SetLayersCollide(int layerA, int layerB, bool collide);

private:
    // Bit b of row a is set when layers a and b collide.
    std::array<std::uint32_t, LayerMask::LayerCount> matrix_;
};

} // namespace engine::detail
