/*
 * Turns collected triangles into a navmesh backed by a tile cache. Settings are cleaned up and
 * converted into cell units, then each grid tile is rasterized into layers that are stored
 * compressed in the cache, and the cache builds the navmesh tiles from them. The cache and the
 * navmesh must be initialized before layers are added, and a place's layers must be in the cache
 * before its navmesh tile is built. One Build object carries the configuration and scratch buffers
 * from tile to tile. A failed step logs an error and gives up the whole result.
 */
#include "engine/nav/detail/NavMeshBuilder.h"

#include <DetourCommon.h>
#include <Recast.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <spdlog/spdlog.h>

namespace engine::detail {

namespace {

// Layers (floors above each other) a tile is expected to hold at most.
constexpr int LAYERS_PER_TILE = 4;
// Counts carved pieces, not components: NavMeshWorld splits a wide box, and each piece takes a
// slot. With tiles 16 wide, pieces are at most 11.2, so a narrow box 28 long uses three.
constexpr int MAX_OBSTACLES = 512;
// Bounds how many nodes one path search may open; a search that runs out returns a partial path.
constexpr int QUERY_NODES = 2048;
// How far, in cells, a simplified outline may stray from the voxel edge it follows.
constexpr float MAX_SIMPLIFICATION_ERROR = 1.3f;
// Smaller walkable islands are merged into neighbours, in cells.
constexpr int MERGE_REGION_AREA = 400;
constexpr int MIN_TILE_SIZE = 16;
// Layer headers store widths and cell positions in single bytes, so a tile has to stay below 256
// cells.
constexpr int MAX_TILE_SIZE = 128;
constexpr float MIN_CELL_SIZE = 0.05f;
// Tiles are numbered in 14 of the 22 bits a polygon reference has for tile and polygon.
constexpr int MAX_TILE_BITS = 14;

// Recast objects must go back through Recast's own free functions. Wrapping them in unique_ptr
// lets AddTileLayers return early at each failing step without leaking.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
};
struct LayerSetDeleter {
    void operator()(rcHeightfieldLayerSet* set) const { rcFreeHeightfieldLayerSet(set); }
};

// Recast's messages go to our log.
class LogContext : public rcContext {
public:
    LogContext() : rcContext(true) {}

protected:
    // Progress messages are dropped; only errors and warnings get through.
    void doLog(const rcLogCategory category, const char* message, const int) override {
        if (category == RC_LOG_ERROR) {
            spdlog::error("navmesh build: {}", message);
        } else if (category == RC_LOG_WARNING) {
            spdlog::warn("navmesh build: {}", message);
        }
    }
};

struct TriangleBounds {
    float minX, minZ, maxX, maxZ;
};

// Holds a reference to the geometry, which must outlive it. The two tile vectors are refilled for
// each tile and keep their capacity between tiles.
struct Build {
    const NavGeometry& geometry;
    rcConfig config{};
    std::vector<TriangleBounds> bounds;
    std::vector<int> tileTriangles;
    std::vector<unsigned char> tileAreas;
    LogContext context;
};

// Settings that are not finite or not positive fall back to the defaults.
NavMeshBuildSettings Sanitized(const NavMeshBuildSettings& asked) {
    const NavMeshBuildSettings defaults;
    NavMeshBuildSettings settings = asked;
    // The finite test is needed on its own because NaN compares false with any limit. Zero passes
    // for every setting but the height, whose least value is 0.05.
    const auto fix = [](float& value, float fallback, float least, const char* name) {
        if (!std::isfinite(value) || value < least) {
            spdlog::warn("navmesh build: {} {} is out of range; using {}", name, value, fallback);
            value = fallback;
        }
    };
    fix(settings.agentRadius, defaults.agentRadius, 0.0f, "agent radius");
    fix(settings.agentHeight, defaults.agentHeight, 0.05f, "agent height");
    fix(settings.agentClimb, defaults.agentClimb, 0.0f, "agent climb");
    fix(settings.agentSlope, defaults.agentSlope, 0.0f, "agent slope");
    // Zero is kept on purpose: MakeConfig reads it as a request to derive the cell size from the
    // agent radius.
    fix(settings.voxelSize, defaults.voxelSize, 0.0f, "voxel size");
    fix(settings.minRegionArea, defaults.minRegionArea, 0.0f, "minimum region area");
    return settings;
}

rcConfig MakeConfig(const NavMeshBuildSettings& settings, const NavGeometry& geometry) {
    rcConfig config{};
    config.cs = settings.voxelSize > 0.0f ? settings.voxelSize : settings.agentRadius / 3.0f;
    // A radius of zero is accepted, so without this floor the derived cell size could be zero and
    // the divisions below would break.
    config.cs = std::max(config.cs, MIN_CELL_SIZE);
    // Fine vertical cells keep agents' feet close to a rolling road.
    config.ch = config.cs / 3.0f;
    config.walkableSlopeAngle = std::clamp(settings.agentSlope, 0.0f, 89.0f);
    // Recast needs at least three cells of head room.
    config.walkableHeight =
        std::max(3, static_cast<int>(std::ceil(settings.agentHeight / config.ch)));
    // Rounding errs on the strict side: height and radius go up, climb goes down. With cells 0.3
    // wide and 0.1 high, a height of 1.75 becomes 18 cells, a climb of 0.45 becomes 4 and a radius
    // of 0.5 becomes 2.
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxSimplificationError = MAX_SIMPLIFICATION_ERROR;
    config.minRegionArea =
        static_cast<int>(std::max(0.0f, settings.minRegionArea) / (config.cs * config.cs));
    config.mergeRegionArea = MERGE_REGION_AREA;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.tileSize = std::clamp(settings.tileSize, MIN_TILE_SIZE, MAX_TILE_SIZE);
    // The border lets a tile see its neighbours' geometry, so erosion does not treat the tile's
    // edge as a wall. A radius of 2 cells gives a border of 5, and a tile of 64 is rasterized 74
    // cells wide.
    config.borderSize = config.walkableRadius + 3;
    config.width = config.tileSize + config.borderSize * 2;
    config.height = config.tileSize + config.borderSize * 2;
    // These are the bounds of the whole geometry. AddTileLayers replaces x and z for each tile but
    // keeps y, so all tiles measure height from the same floor.
    rcVcopy(config.bmin, &geometry.min.x);
    rcVcopy(config.bmax, &geometry.max.x);
    return config;
}

// Box t belongs to triangle t, an order AddTileLayers relies on. Height is left out because tiles
// divide the world only along x and z.
std::vector<TriangleBounds> BoundsOf(const NavGeometry& geometry) {
    std::vector<TriangleBounds> bounds;
    bounds.reserve(static_cast<size_t>(geometry.triangleCount()));
    for (int t = 0; t < geometry.triangleCount(); ++t) {
        TriangleBounds box{1e30f, 1e30f, -1e30f, -1e30f};
        for (int corner = 0; corner < 3; ++corner) {
            const float* v =
                &geometry.vertices[static_cast<size_t>(geometry.triangles[t * 3 + corner]) * 3];
            box.minX = std::min(box.minX, v[0]);
            box.maxX = std::max(box.maxX, v[0]);
            box.minZ = std::min(box.minZ, v[2]);
            box.maxZ = std::max(box.maxZ, v[2]);
        }
        bounds.push_back(box);
    }
    return bounds;
}

// Rasterizes one tile and adds its layers to the cache; false on a Recast failure.
bool AddTileLayers(Build& build, int tileX, int tileY, NavMeshData& data) {
    rcConfig config = build.config;
    const float tileWidth = static_cast<float>(config.tileSize) * config.cs;
    const float border = static_cast<float>(config.borderSize) * config.cs;
    // With 64 cells of 0.25 and a border of 5, a tile is 16 wide and the border 1.25, so tile 1
    // covers 14.75 to 33.25 from the origin: 74 cells, matching config.width.
    config.bmin[0] = build.config.bmin[0] + static_cast<float>(tileX) * tileWidth - border;
    config.bmin[2] = build.config.bmin[2] + static_cast<float>(tileY) * tileWidth - border;
    config.bmax[0] = build.config.bmin[0] + static_cast<float>(tileX + 1) * tileWidth + border;
    config.bmax[2] = build.config.bmin[2] + static_cast<float>(tileY + 1) * tileWidth + border;

    build.tileTriangles.clear();
    for (int t = 0; t < build.geometry.triangleCount(); ++t) {
        const TriangleBounds& box = build.bounds[static_cast<size_t>(t)];
        // Touching counts as overlap, and borders overlap too, so one triangle may be rasterized
        // into several tiles.
        if (box.maxX < config.bmin[0] || box.minX > config.bmax[0] || box.maxZ < config.bmin[2] ||
            box.minZ > config.bmax[2]) {
            continue;
        }
        build.tileTriangles.insert(build.tileTriangles.end(), &build.geometry.triangles[t * 3],
                                   &build.geometry.triangles[t * 3] + 3);
    }
    // Gaps in the grid are normal; returning false here would abort the whole build.
    if (build.tileTriangles.empty()) {
        return true;
    }
    const int triangleCount = static_cast<int>(build.tileTriangles.size() / 3);
    // Marking only writes the triangles that are flat enough, so the rest must start as null or
    // they would keep the previous tile's areas.
    build.tileAreas.assign(static_cast<size_t>(triangleCount), RC_NULL_AREA);

    rcContext& context = build.context;
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch)) {
        return false;
    }
    const float* vertices = build.geometry.vertices.data();
    const int vertexCount = build.geometry.vertexCount();
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount,
                            build.tileTriangles.data(), triangleCount, build.tileAreas.data());
    if (!rcRasterizeTriangles(&context, vertices, vertexCount, build.tileTriangles.data(),
                              build.tileAreas.data(), triangleCount, *solid,
                              config.walkableClimb)) {
        return false;
    }
    // This filter makes low steps walkable again, while the next two take walkability away. Run
    // after them, it could restore spans they had ruled out.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    // The open space above the solid spans is what agents use. Eroding it by the agent's radius
    // lets later queries treat an agent as a point, with room for its body already taken off.
    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid,
                                   *compact) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *compact)) {
        return false;
    }
    std::unique_ptr<rcHeightfieldLayerSet, LayerSetDeleter> layers(rcAllocHeightfieldLayerSet());
    if (!layers || !rcBuildHeightfieldLayers(&context, *compact, config.borderSize,
                                             config.walkableHeight, *layers)) {
        return false;
    }
    // Each layer takes one tile slot, and the cache is sized for LAYERS_PER_TILE slots per grid
    // place, so layers past that are left out.
    for (int i = 0; i < std::min(layers->nlayers, LAYERS_PER_TILE); ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tileX;
        header.ty = tileY;
        // Floors above each other share tx and ty; this number tells them apart.
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* tile = nullptr;
        int tileSize = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(&data.compressor, &header, layer.heights,
                                                 layer.areas, layer.cons, &tile, &tileSize))) {
            return false;
        }
        // The flag hands the buffer to the cache, which frees it with the tile. When adding fails
        // the buffer still belongs to this function, hence the dtFree.
        if (dtStatusFailed(
                data.tileCache->addTile(tile, tileSize, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(tile);
            return false;
        }
    }
    return true;
}

// Smallest number of bits that can number count things: 1 needs 0, 4 needs 2, 5 needs 3.
int BitsFor(int count) {
    int bits = 0;
    while ((1 << bits) < count) {
        ++bits;
    }
    return bits;
}

} // namespace

std::unique_ptr<NavMeshData> BuildNavMeshData(const NavGeometry& geometry,
                                              const NavMeshBuildSettings& askedSettings) {
    if (geometry.empty()) {
        spdlog::warn("navmesh build: no geometry on the included layers; no navmesh");
        return nullptr;
    }
    const NavMeshBuildSettings settings = Sanitized(askedSettings);
    Build build{geometry};
    build.config = MakeConfig(settings, geometry);
    build.bounds = BoundsOf(geometry);
    rcConfig& config = build.config;

    int gridWidth = 0;
    int gridHeight = 0;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &gridWidth, &gridHeight);
    // Rounds up so a partly covered tile still counts: 130 cells in tiles of 64 make 3. At least
    // one tile is kept for geometry with no extent along an axis, such as an upright wall.
    const int tilesX = std::max(1, (gridWidth + config.tileSize - 1) / config.tileSize);
    const int tilesY = std::max(1, (gridHeight + config.tileSize - 1) / config.tileSize);
    // Polygon references are 22 bits of tile and polygon index, after the salt.
    if (static_cast<long long>(tilesX) * tilesY * LAYERS_PER_TILE > (1 << MAX_TILE_BITS)) {
        spdlog::error("navmesh build: the geometry spans {} x {} tiles, too many; raise the voxel "
                      "or tile size; no navmesh",
                      tilesX, tilesY);
        return nullptr;
    }
    // A grid of 10 x 15 makes 600 possible tiles, which take 10 bits and leave 12, or 4096
    // polygons per tile. The check above leaves at least 8 bits for polygons.
    const int tileBits = BitsFor(tilesX * tilesY * LAYERS_PER_TILE);
    const int polyBits = 22 - tileBits;

    // The cache keeps pointers to the allocator, compressor and mesh process inside this object.
    // Being on the heap, they keep their addresses when the unique_ptr is returned.
    auto data = std::make_unique<NavMeshData>();
    data->settings = settings;
    data->cellSize = config.cs;
    data->cellHeight = config.ch;
    data->tileSize = config.tileSize;

    dtTileCacheParams cacheParams{};
    rcVcopy(cacheParams.orig, config.bmin);
    cacheParams.cs = config.cs;
    cacheParams.ch = config.ch;
    cacheParams.width = config.tileSize;
    cacheParams.height = config.tileSize;
    // The cache wants these three in world units, so they come from the settings and not from the
    // cell counts in config.
    cacheParams.walkableHeight = settings.agentHeight;
    cacheParams.walkableRadius = settings.agentRadius;
    cacheParams.walkableClimb = settings.agentClimb;
    cacheParams.maxSimplificationError = config.maxSimplificationError;
    cacheParams.maxTiles = tilesX * tilesY * LAYERS_PER_TILE;
    cacheParams.maxObstacles = MAX_OBSTACLES;
    data->tileCache.reset(dtAllocTileCache());
    if (!data->tileCache ||
        dtStatusFailed(data->tileCache->init(&cacheParams, &data->allocator, &data->compressor,
                                             &data->meshProcess))) {
        spdlog::error("navmesh build: the tile cache could not be made; no navmesh");
        return nullptr;
    }

    // Origin and tile size must match the cache's, or tiles it builds would land at the wrong
    // place in the navmesh.
    dtNavMeshParams meshParams{};
    rcVcopy(meshParams.orig, config.bmin);
    meshParams.tileWidth = static_cast<float>(config.tileSize) * config.cs;
    meshParams.tileHeight = static_cast<float>(config.tileSize) * config.cs;
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << polyBits;
    data->navMesh.reset(dtAllocNavMesh());
    if (!data->navMesh || dtStatusFailed(data->navMesh->init(&meshParams))) {
        spdlog::error("navmesh build: the navmesh could not be made; no navmesh");
        return nullptr;
    }

    for (int y = 0; y < tilesY; ++y) {
        for (int x = 0; x < tilesX; ++x) {
            if (!AddTileLayers(build, x, y, *data)) {
                spdlog::error("navmesh build: tile ({}, {}) failed; no navmesh", x, y);
                return nullptr;
            }
        }
    }
    // Builds the layers stored at each place; a place without layers adds nothing.
    for (int y = 0; y < tilesY; ++y) {
        for (int x = 0; x < tilesX; ++x) {
            data->tileCache->buildNavMeshTilesAt(x, y, data->navMesh.get());
        }
    }
    int polygons = 0;
    const dtNavMesh& mesh = *data->navMesh;
    // The navmesh has a power of two of tile slots, so unused ones without a header are expected:
    // 600 tiles get 1024 slots.
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile != nullptr && tile->header != nullptr) {
            polygons += tile->header->polyCount;
        }
    }
    spdlog::debug("navmesh: {} polygons in {} x {} tiles", polygons, tilesX, tilesY);
    // Geometry can exist and still leave nothing, for example when it is all too steep or narrower
    // than the agent.
    if (polygons == 0) {
        spdlog::warn("navmesh build: nothing walkable in the geometry; no navmesh");
        return nullptr;
    }
    data->query.reset(dtAllocNavMeshQuery());
    if (!data->query || dtStatusFailed(data->query->init(data->navMesh.get(), QUERY_NODES))) {
        spdlog::error("navmesh build: the navmesh query could not be made; no navmesh");
        return nullptr;
    }
    // A polygon passes the filter if it carries WALK_FLAG; no other flag can rule it out.
    data->filter.setIncludeFlags(WALK_FLAG);
    data->filter.setExcludeFlags(0);
    return data;
}

} // namespace engine::detail
