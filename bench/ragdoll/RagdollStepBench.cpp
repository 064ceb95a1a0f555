#include "engine/anim/HumanoidSkeleton.h"
#include "engine/anim/Rig.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/Puppet.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

using namespace engine;

// Puppets sit on a layer of their own that ignores itself, as the game's do: a ragdoll needs
// the road, not its neighbours' limbs or its own.
constexpr int PUPPET_LAYER = 9;
// Limp ragdolls hold together at four solver passes (the puppet tests check it), for about
// four fifths of the cost of the default ten.
constexpr int RAGDOLL_SOLVER_ITERATIONS = 4;

// Killed puppets tumbling on a road: every so often each gets a shove, as slapped and thrown
// pedestrians do, so the bodies keep moving instead of falling asleep.
void BM_RagdollStep(benchmark::State& state) {
    World world;
    world.GetService<PhysicsWorld>().IgnoreLayerCollision(PUPPET_LAYER, PUPPET_LAYER, true);
    world.GetService<PhysicsWorld>().SetSolverIterations(RAGDOLL_SOLVER_ITERATIONS);
    GameObject* road = world.CreateGameObject("road");
    road->transform().SetPosition({0.0f, -0.5f, 0.0f});
    road->AddComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(9.0f, 1.0f, 300.0f));
    const auto skeleton = MakeHumanoidSkeleton();
    const PuppetDefinition definition = HumanoidPuppet(*skeleton);
    std::vector<Puppet*> puppets;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* character = world.CreateGameObject("character");
        character->transform().SetPosition(
            {static_cast<float>(i % 5) * 1.6f - 3.2f, 0.0f, static_cast<float>(i / 5) * 2.0f});
        GameObject* model = world.CreateGameObject("model", &character->transform());
        Rig* rig = model->AddComponent<Rig>();
        rig->Build(skeleton);
        Puppet* puppet =
            world.CreateGameObject("puppet", &character->transform())->AddComponent<Puppet>();
        puppet->Build(*rig, definition, PUPPET_LAYER);
        puppet->Kill();
        puppets.push_back(puppet);
    }
    world.StepFixed(1);
    PhysicsWorld& physics = world.GetService<PhysicsWorld>();
    int step = 0;
    for (auto _ : state) {
        if (step % 60 == 0) {
            state.PauseTiming();
            for (size_t i = 0; i < puppets.size(); ++i) {
                const float turn = static_cast<float>(i + step) * 0.7f;
                puppets[i]->body(1)->AddForce(
                    {std::sin(turn) * 60.0f, 120.0f, std::cos(turn) * 60.0f}, ForceMode::Impulse);
            }
            state.ResumeTiming();
        }
        physics.Step();
        ++step;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_RagdollStep)->Arg(30)->Unit(benchmark::kMillisecond);

} // namespace
