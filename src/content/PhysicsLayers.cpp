#include "content/PhysicsLayers.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace content {

void RegisterPhysicsLayers() {
    engine::LayerMask::SetLayerName(RAGDOLL_LAYER, "Ragdoll");
    // A kicked barrel tumbles through the bodies of the street, the player's among them.
    engine::Physics::IgnoreLayerCollision(engine::LayerMask::NameToLayer("NoPlayerCollision"),
                                          RAGDOLL_LAYER);
}

} // namespace content
