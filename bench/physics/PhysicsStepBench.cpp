/*
 * Measures one physics step on a street of kinematic trigger walkers and loose dynamic props. The
 * two benchmarks differ only in the road collider, a single box or a triangle mesh, so comparing
 * them shows what the mesh costs. Walkers are moved through their transforms before each step, and
 * that movement is timed too. Only the physics world is stepped, not the whole frame.
 */
#include "engine/core/World.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr float ROAD_LENGTH = 300.0f;
constexpr float ROAD_WIDTH = 9.0f;
constexpr int DYNAMIC_BODIES = 50;

// A flat strip of two triangles per unit of length, as the road builder makes it.
std::shared_ptr<engine::Mesh> RoadMesh() {
    auto mesh = std::make_shared<engine::Mesh>("road");
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;
    // Including the end row gives 301 rows, so the strip runs the full 300 units with 600
    // triangles.
    for (int row = 0; row <= static_cast<int>(ROAD_LENGTH); ++row) {
        const float z = static_cast<float>(row);
        vertices.push_back({-ROAD_WIDTH / 2, 0, z});
        vertices.push_back({ROAD_WIDTH / 2, 0, z});
        if (row > 0) {
            // The count after adding this row locates the last four vertices: at row 1 it is 4,
            // giving triangles 0, 3, 1 and 0, 2, 3.
            const auto c = static_cast<std::uint32_t>(vertices.size());
            triangles.insert(triangles.end(), {c - 4, c - 1, c - 3, c - 4, c - 2, c - 1});
        }
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// Characters: kinematic bodies with a trigger box, walked forward by their Transforms, and
// loose props tumbling on the ground.
struct Street {
    engine::World world;
    std::vector<engine::Transform*> walkers;

    // The walker count and the road type are the only things that vary; the props are the same in
    // both cases.
    Street(int walkerCount, bool meshRoad) {
        engine::GameObject* road = world.CreateGameObject("road");
        if (meshRoad) {
            road->AddComponent<engine::MeshCollider>(RoadMesh());
        } else {
            // The box is 1 thick and centred at y = -0.5, so its top lies at y = 0 and it spans z
            // = 0 to 300, matching the mesh road.
            road->transform().SetPosition({0, -0.5f, ROAD_LENGTH / 2});
            road->AddComponent<engine::BoxCollider>(glm::vec3(0.0f),
                                                    glm::vec3(ROAD_WIDTH, 1, ROAD_LENGTH));
        }
        for (int i = 0; i < walkerCount; ++i) {
            engine::GameObject* walker = world.CreateGameObject("walker");
            walker->tag = "pedestrian";
            walker->layer = engine::LayerMask::NameToLayer("Ignore");
            // A height of 0.9 is half the 1.8 tall box, so its bottom face lies exactly on the
            // road at y = 0. Seven columns from x = -3 to 3 stay within the road's half width of
            // 4.5.
            walker->transform().SetPosition(
                {static_cast<float>(i % 7) - 3.0f, 0.9f, static_cast<float>(i) * 0.9f});
            // Kinematic bodies are not moved by gravity or contacts, so walkers go only where Walk
            // puts them.
            walker->AddComponent<engine::Rigidbody>()->SetKinematic(true);
            walker->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(0.6f, 1.8f, 0.6f))
                ->SetTrigger(true);
            walkers.push_back(&walker->transform());
        }
        for (int i = 0; i < DYNAMIC_BODIES; ++i) {
            engine::GameObject* prop = world.CreateGameObject("prop");
            // Props start above the ground at heights 1, 2 or 3 and 6 apart along z, the last at
            // 294, so they fall onto the road at different moments.
            prop->transform().SetPosition({static_cast<float>(i % 5) - 2.0f,
                                           1.0f + static_cast<float>(i % 3),
                                           static_cast<float>(i) * 6.0f});
            prop->AddComponent<engine::Rigidbody>();
            // Spheres and boxes alternate, so both shapes are tested against the road.
            if (i % 2 == 0) {
                prop->AddComponent<engine::SphereCollider>(glm::vec3(0.0f), 0.3f);
            } else {
                prop->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(0.5f));
            }
        }
    }

    void Walk() {
        for (engine::Transform* walker : walkers) {
            glm::vec3 at = walker->position();
            // A walker that would pass the end of the road goes back to z = 0, so the crowd stays
            // on it however many iterations run.
            at.z = at.z + 0.15f > ROAD_LENGTH ? 0.0f : at.z + 0.15f;
            walker->SetPosition(at);
        }
    }
};

void RunSteps(benchmark::State& state, bool meshRoad) {
    Street street(static_cast<int>(state.range(0)), meshRoad);
    engine::PhysicsWorld& physics = street.world.GetService<engine::PhysicsWorld>();
    // Fifty untimed steps let the props begin to fall and land before timing starts.
    for (int i = 0; i < 50; ++i) {
        street.Walk();
        physics.Step();
    }
    for (auto _ : state) {
        street.Walk();
        physics.Step();
    }
}

// The box road is the baseline for the mesh variant below.
void BM_PhysicsStep(benchmark::State& state) {
    RunSteps(state, false);
}
BENCHMARK(BM_PhysicsStep)->Arg(300)->Unit(benchmark::kMicrosecond);

// The same street on a triangle-mesh road, which every walker's trigger touches.
void BM_PhysicsStepOnMeshRoad(benchmark::State& state) {
    RunSteps(state, true);
}
BENCHMARK(BM_PhysicsStepOnMeshRoad)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace
