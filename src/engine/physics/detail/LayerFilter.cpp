/*
 * Decides which broadphase pairs may form, going from the proxy to its collision object, to the
 * ObjectInfo in the user pointer, and last to the layer matrix. The matrix is a symmetric bit
 * table with one row per layer; a layer outside its range collides with everything and cannot be
 * changed.
 */
#include "engine/physics/detail/LayerFilter.h"

#include "engine/physics/detail/Bindings.h"

namespace engine::detail {

namespace {

const ObjectInfo* InfoOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object != nullptr ? static_cast<const ObjectInfo*>(object->getUserPointer()) : nullptr;
}

bool InRange(int layer) {
    return layer >= 0 && layer < LayerMask::LayerCount;
}

} // namespace

LayerMatrix::LayerMatrix() {
    rows_.fill(LayerMask::Everything);
}

LayerMatrix& ProjectLayerMatrix() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialization.
    static LayerMatrix matrix;
    return matrix;
}

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* first,
                                          btBroadphaseProxy* second) const {
    const ObjectInfo* a = InfoOf(first);
    const ObjectInfo* b = InfoOf(second);
    if (a == nullptr || b == nullptr) {
        return true;
    }
    if (a->body == nullptr && b->body == nullptr) {
        return false;
    }
    // Reached by a lone collider, such as a trigger, and the body it follows.
    if (a->body == b->body) {
        return false;
    }
    return LayersCollide(a->layer, b->layer);
}

bool LayerMatrix::LayersCollide(int layerA, int layerB) const {
    if (!InRange(layerA) || !InRange(layerB)) {
        return true;
    }
    return (rows_[static_cast<size_t>(layerA)] & LayerMask::Bit(layerB)) != 0;
}

void LayerMatrix::SetLayersCollide(int layerA, int layerB, bool collide) {
    if (!InRange(layerA) || !InRange(layerB)) {
        return;
    }
    // Both rows are written, so a lookup gives the same answer whichever layer comes first.
    auto set = [collide](std::uint32_t& row, int layer) {
        row = collide ? row | LayerMask::Bit(layer) : row & ~LayerMask::Bit(layer);
    };
    set(rows_[static_cast<size_t>(layerA)], layerB);
    set(rows_[static_cast<size_t>(layerB)], layerA);
}

} // namespace engine::detail
