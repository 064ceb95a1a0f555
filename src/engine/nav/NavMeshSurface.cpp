/*
 * Asks NavMeshWorld to build from this surface's settings, and treats the navmesh as its own only
 * while builtBy() points here.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/World.h"
#include "engine/nav/NavMeshWorld.h"

namespace engine {

bool NavMeshSurface::BuildNavMesh() {
    return world().GetService<NavMeshWorld>().Build(world(), *this);
}

void NavMeshSurface::RemoveData() {
    // If another surface has built since, the current navmesh belongs to that one and stays.
    if (auto* navigation = world().FindService<NavMeshWorld>();
        navigation != nullptr && navigation->builtBy() == this) {
        navigation->Clear();
    }
}

bool NavMeshSurface::hasNavMesh() const {
    const auto* navigation = world().FindService<NavMeshWorld>();
    return navigation != nullptr && navigation->builtBy() == this;
}

void NavMeshSurface::OnDisable() {
    RemoveData();
}

} // namespace engine
