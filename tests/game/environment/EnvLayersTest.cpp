/*
 * Checks how EnvScript places scenery and moves traffic, in a small world with no level in it. The
 * prefabs all use one marker template that builds nothing, so only positions and directions
 * matter. The layer tests fill an Environmental, pass it to MakeEnv and read the placed children
 * back in order through Placed. The traffic test goes through Set instead and then steps the
 * world.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "game/environment/EnvScript.h"
#include "game/environment/EnvTuning.h"

#include <cmath>
#include <gtest/gtest.h>

namespace environment_test {
namespace {

constexpr const char* MARKER = "Layer Test Marker";

struct EnvLayers : ::testing::Test {
    engine::World world;
    game::EnvScript* env = nullptr;

    void SetUp() override {
        // A fixed seed keeps the random shifts and distances the same from run to run.
        engine::Random::InitState(5);
        engine::Templates::Register({MARKER, [](engine::GameObject&) {}});
        env = world.CreateGameObject("Environment")->AddComponent<game::EnvScript>();
    }

    // The tests take index k as the k-th placement, so they depend on children staying in the
    // order they were created.
    std::vector<engine::Transform*> Placed() const {
        std::vector<engine::Transform*> placed;
        for (int i = 0; i < env->transform().childCount(); ++i) {
            placed.push_back(env->transform().GetChild(i));
        }
        return placed;
    }
};

TEST_F(EnvLayers, BothSidesAlternateStrictlyAndStopPastTheLevel) {
    game::Environmental layer;
    layer.prefabs = {MARKER};
    layer.side = 0;
    layer.baseInterval = 20.0f;
    layer.randomShiftMultX = 0.5f;
    layer.minX = 6.0f;
    layer.maxX = 9.0f;
    layer.z = 3.0f;
    layer.rotationType = 1;
    env->MakeEnv(layer);

    const std::vector<engine::Transform*> placed = Placed();
    // Even at the widest step of 30, a stretch of 500 holds more than ten props.
    ASSERT_GT(placed.size(), 10u);
    // One interval before the layer's start, 3 - 20 = -17, so the first prop passes the same step
    // check as the rest.
    float lastZ = layer.z - layer.baseInterval;
    for (size_t k = 0; k < placed.size(); ++k) {
        const glm::vec3 at = placed[k]->position();
        const float side = k % 2 == 0 ? -1.0f : 1.0f;
        EXPECT_EQ(std::signbit(at.x), side < 0.0f) << "placement " << k;
        EXPECT_GE(std::abs(at.x), 6.0f);
        EXPECT_LE(std::abs(at.x), 9.0f);
        const float step = at.z - lastZ;
        // The shift adds between nothing and half the interval, so steps run from 20 to 20 + 20 *
        // 0.5 = 30.
        EXPECT_GE(step, 20.0f - 1e-3f) << k;
        EXPECT_LE(step, 30.0f + 1e-3f) << k;
        lastZ = at.z;
        // Turned to face the road: +z of the prop points at the centre line.
        const glm::vec3 facing = placed[k]->forward();
        EXPECT_NEAR(facing.x, -side, 1e-4f) << k;
    }
    // Without a level the length is 0, so the scenery runs 500 on and no further.
    EXPECT_LT(lastZ, game::SCENERY_PAST_LENGTH);
    // One more step of at most 30 would reach the end, so the row did not stop early.
    EXPECT_GE(lastZ + 30.0f, game::SCENERY_PAST_LENGTH);
}

TEST_F(EnvLayers, OneSidedLayersKeepToTheirSideAndScaleTheirSpacing) {
    // Only the sign of side is meant to count, hence values other than -1 and 1.
    for (const int side : {-3, 2}) {
        game::Environmental layer;
        layer.prefabs = {MARKER};
        layer.side = side;
        layer.baseInterval = 10.0f;
        layer.minX = 4.0f;
        layer.maxX = 8.0f;
        // The interval becomes 10 * 3 = 30 and maxX becomes 8 * 0.5 = 4. With no shift set, the
        // props stand at 0, 30, 60 and so on.
        env->MakeEnv(layer, 3.0f, 0.5f);
        const std::vector<engine::Transform*> placed = Placed();
        ASSERT_FALSE(placed.empty());
        for (size_t k = 0; k < placed.size(); ++k) {
            const glm::vec3 at = placed[k]->position();
            EXPECT_EQ(at.x < 0.0f, side < 0) << side;
            EXPECT_LE(std::abs(at.x), 4.0f + 1e-4f) << "maxX is halved, below minX";
            EXPECT_NEAR(at.z, 30.0f * static_cast<float>(k), 1e-3f);
        }
        // Placed returns whatever hangs under env, so the next side needs a new one or the props
        // of both sides would mix.
        engine::GameObject* fresh = world.CreateGameObject("Environment");
        env = fresh->AddComponent<game::EnvScript>();
    }
}

TEST_F(EnvLayers, TrafficDrivesBothWaysAFixedStepAndWraps) {
    env->envIndex = 9;
    env->carPrefabs = {MARKER};
    env->Set();
    ASSERT_GT(env->leftLaneCars.size(), 2u);
    ASSERT_GT(env->rightLaneCars.size(), 2u);
    // The front car starts on the wrap line and jumps to the far end, so the plain step is
    // measured on the second car of each lane.
    engine::Transform* atWrapLine = env->leftLaneCars.front().Get();
    engine::Transform* left = env->leftLaneCars[1].Get();
    engine::Transform* right = env->rightLaneCars[1].Get();
    EXPECT_FLOAT_EQ(left->position().x, -game::TRAFFIC_LANE_X);
    EXPECT_FLOAT_EQ(right->position().x, game::TRAFFIC_LANE_X);
    EXPECT_FLOAT_EQ(right->position().y, game::TRAFFIC_Y);
    const float leftZ = left->position().z;
    const float rightZ = right->position().z;
    world.StepFixed(10);
    EXPECT_NEAR(left->position().z, leftZ - 10 * game::TRAFFIC_STEP, 1e-3f);
    EXPECT_NEAR(right->position().z, rightZ + 10 * game::TRAFFIC_STEP, 1e-3f);
    // The car that started on the wrap line went below it and came back at the far end.
    EXPECT_GT(atWrapLine->position().z, game::SCENERY_PAST_LENGTH - 11 * game::TRAFFIC_STEP);
    EXPECT_LE(atWrapLine->position().z, game::SCENERY_PAST_LENGTH);
}

} // namespace
} // namespace environment_test
