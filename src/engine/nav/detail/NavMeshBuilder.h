#pragma once

#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/detail/NavGeometry.h"
#include "engine/nav/detail/NavMeshData.h"

#include <memory>

namespace engine::detail {

// Voxelizes the geometry tile by tile into a tile cache and builds every navmesh tile from it;
// none when nothing is walkable.
std::unique_ptr<NavMeshData> BuildNavMeshData(const NavGeometry& geometry,
                                              const NavMeshBuildSettings& settings);

} // namespace engine::detail
