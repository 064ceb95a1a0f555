#pragma once

#include "engine/physics/LayerMask.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <array>
#include <cstdint>

namespace engine::detail {

// Which layers collide with which; every pair does until told otherwise.
class LayerMatrix {
public:
    LayerMatrix();

    bool LayersCollide(int layerA, int layerB) const;
    void SetLayersCollide(int layerA, int layerB, bool collide);

private:
    // Bit b of row a is set when layers a and b collide.
    std::array<std::uint32_t, LayerMask::LayerCount> rows_;
};

// The game's own matrix, which outlives every world: each new physics world starts from it, so
// content may set it up before any world exists.
LayerMatrix& ProjectLayerMatrix();

// Which pairs of simulated objects may touch: never two colliders without a Rigidbody, never
// two parts of one body, and only layers the collision matrix lets meet.
class LayerFilter : public btOverlapFilterCallback {
public:
    explicit LayerFilter(const LayerMatrix& matrix) : matrix_(matrix) {}

    bool needBroadphaseCollision(btBroadphaseProxy* first,
                                 btBroadphaseProxy* second) const override;

    bool LayersCollide(int layerA, int layerB) const {
        return matrix_.LayersCollide(layerA, layerB);
    }
    void SetLayersCollide(int layerA, int layerB, bool collide) {
        matrix_.SetLayersCollide(layerA, layerB, collide);
    }

private:
    LayerMatrix matrix_;
};

} // namespace engine::detail
