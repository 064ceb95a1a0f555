#pragma once

#include "engine/core/Component.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/physics/LayerMask.h"

#include <cstdint>

namespace engine {

// Builds the World's navmesh at run time from the solid colliders on the included layers:
// static and kinematic geometry such as the road, curbs and barriers. Triggers, dynamic bodies
// and anything under a NavMeshAgent or NavMeshObstacle are left out. Disabling the surface
// removes the navmesh it built.
class NavMeshSurface : public Component {
public:
    enum class CollectObjects {
        All,      // every collider in the World
        Children, // only colliders on this object and below it
    };

    std::uint32_t layerMask = LayerMask::Everything;
    CollectObjects collectObjects = CollectObjects::All;
    NavMeshBuildSettings settings;

    // Replaces the World's navmesh; false (and no navmesh) when there is nothing walkable.
    bool BuildNavMesh();
    void RemoveData();
    bool hasNavMesh() const;

    void OnDisable() override;
};

} // namespace engine
