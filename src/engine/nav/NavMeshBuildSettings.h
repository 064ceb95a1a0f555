#pragma once

namespace engine {

// How a navmesh is voxelized, for agents of one size. Lengths are world units, slope degrees.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    // The tallest step an agent walks up.
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    // Horizontal voxel size; 0 picks a third of the agent radius.
    float voxelSize = 0.0f;
    // Tile edge in voxels, 16 to 128; obstacles rebuild only the tiles they touch.
    int tileSize = 32;
    // Walkable islands smaller than this many square units are dropped.
    float minRegionArea = 2.0f;
};

} // namespace engine
