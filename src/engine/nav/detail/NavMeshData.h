#pragma once

#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/detail/TileCacheSupport.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <memory>

namespace engine::detail {

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct TileCacheDeleter {
    void operator()(dtTileCache* cache) const { dtFreeTileCache(cache); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

// A built navmesh with the tile cache that carves obstacles into it. The helpers the cache
// calls back into live here too, so they outlive it.
struct NavMeshData {
    NavMeshBuildSettings settings;
    float cellSize = 0.0f;
    float cellHeight = 0.0f;
    int tileSize = 0; // in cells
    dtTileCacheAlloc allocator;
    PlainCompressor compressor;
    WalkableMeshProcess meshProcess;
    std::unique_ptr<dtTileCache, TileCacheDeleter> tileCache;
    std::unique_ptr<dtNavMesh, NavMeshDeleter> navMesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    dtQueryFilter filter;
};

} // namespace engine::detail
