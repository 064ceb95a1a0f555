/*
 * Builds a synthetic street for navigation benchmarks: a wavy road mesh, a curb mesh along both
 * sides and a line of box barriers. One height function shapes all of them, so curbs and barriers
 * follow the road's waves. Constructing a Street only places the colliders and the surface
 * component; the caller must then build the navmesh.
 */
#pragma once

#include "engine/core/World.h"
#include "engine/mesh/Mesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

#include <cmath>
#include <memory>
#include <vector>

namespace nav_bench {

constexpr float ROAD_LENGTH = 300.0f;
constexpr float ROAD_WIDTH = 9.0f;
constexpr float CURB_WIDTH = 0.5f;
constexpr float CURB_HEIGHT = 0.3f;
constexpr int OBSTACLES = 20;

// Swings between 0 and 1.2 and repeats about every 60 units: z = 15 gives the crest at 1.2, z = 45
// the dip at 0.
float RoadHeight(float z) {
    return 0.6f + 0.6f * std::sin(z / 30.0f * 3.14159f);
}

// A rolling road with a row every unit of length, and a curb on each side.
std::shared_ptr<engine::Mesh> RoadMesh() {
    auto mesh = std::make_shared<engine::Mesh>("road");
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;
    // The end row is included, so 300 units of length need 301 rows, which gives 602 vertices and
    // 600 triangles.
    for (int row = 0; row <= static_cast<int>(ROAD_LENGTH); ++row) {
        const float z = static_cast<float>(row);
        vertices.push_back({-ROAD_WIDTH / 2, RoadHeight(z), z});
        vertices.push_back({ROAD_WIDTH / 2, RoadHeight(z), z});
        if (row > 0) {
            // Counts back from the newest vertex to join this row to the previous one. At row 1, c
            // is 4 and the triangles are 0, 3, 1 and 0, 2, 3; both wind the same way, with the
            // cross product of their edges pointing up.
            const auto c = static_cast<std::uint32_t>(vertices.size());
            triangles.insert(triangles.end(), {c - 4, c - 1, c - 3, c - 4, c - 2, c - 1});
        }
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// Each curb as quads per row: inner face, top, outer face down to below the road.
std::shared_ptr<engine::Mesh> CurbMesh() {
    auto mesh = std::make_shared<engine::Mesh>("curbs");
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;
    // Adds four vertices of its own per quad, with none shared between faces. Flip reverses the
    // index order of both triangles.
    const auto quad = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, bool flip) {
        const auto s = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        if (flip) {
            triangles.insert(triangles.end(), {s + 2, s + 1, s, s + 3, s + 2, s});
        } else {
            triangles.insert(triangles.end(), {s, s + 1, s + 2, s, s + 2, s + 3});
        }
    };
    // Stops before the last row because each pass spans row to row + 1. The 300 passes make 1800
    // quads, or 7200 vertices.
    for (int row = 0; row < static_cast<int>(ROAD_LENGTH); ++row) {
        for (const float side : {-1.0f, 1.0f}) {
            // Gives a point by its distance from the centre line and its height above the road at
            // that z. A side of -1 mirrors it to negative x.
            const auto at = [side](float z, float across, float up) {
                return glm::vec3(side * across, RoadHeight(z) + up, z);
            };
            const float z0 = static_cast<float>(row);
            const float z1 = z0 + 1.0f;
            const float inner = ROAD_WIDTH / 2;
            const float outer = inner + CURB_WIDTH;
            // Mirroring x reverses the winding, so one side is flipped to keep both curbs facing
            // the same way.
            const bool flip = side > 0.0f;
            quad(at(z0, inner, 0), at(z0, inner, CURB_HEIGHT), at(z1, inner, CURB_HEIGHT),
                 at(z1, inner, 0), flip);
            quad(at(z0, inner, CURB_HEIGHT), at(z0, outer, CURB_HEIGHT), at(z1, outer, CURB_HEIGHT),
                 at(z1, inner, CURB_HEIGHT), flip);
            // The outer face reaches 1.2 below the road surface at the same z, not down to a fixed
            // level.
            quad(at(z0, outer, CURB_HEIGHT), at(z0, outer, -1.2f), at(z1, outer, -1.2f),
                 at(z1, outer, CURB_HEIGHT), flip);
        }
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// The street a level stands on: road, curbs and barrier boxes, with the navmesh surface.
struct Street {
    engine::World world;
    // Points at a component that belongs to the world, so it is valid only as long as this Street.
    engine::NavMeshSurface* surface = nullptr;

    Street() {
        engine::GameObject* road = world.CreateGameObject("road");
        road->AddComponent<engine::MeshCollider>(RoadMesh());
        engine::GameObject* curbs = world.CreateGameObject("curbs", &road->transform());
        curbs->AddComponent<engine::MeshCollider>(CurbMesh());
        for (int i = 0; i < OBSTACLES; ++i) {
            // Barriers stand 14 apart from z = 12 to z = 278, inside the 300 long road.
            const float z = 12.0f + static_cast<float>(i) * 14.0f;
            engine::GameObject* barrier = world.CreateGameObject("barrier");
            // Barriers alternate between two x positions. The box is 1 high, so raising its centre
            // by 0.5 puts its base at road height.
            barrier->transform().SetPosition({i % 2 == 0 ? -1.11f : 3.3f, RoadHeight(z) + 0.5f, z});
            barrier->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(2, 1, 0.5f));
        }
        surface = world.CreateGameObject("manager")->AddComponent<engine::NavMeshSurface>();
    }
};

} // namespace nav_bench
