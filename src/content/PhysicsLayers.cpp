#include "content/PhysicsLayers.h"

#include "engine/physics/LayerMask.h"

namespace content {

void RegisterPhysicsLayers() {
    engine::LayerMask::SetLayerName(RAGDOLL_LAYER, "Ragdoll");
}

} // namespace content
