/*
 * Checks which environment a level gets and what that choice puts into the main scene.
 * EnvironmentIndex calls the static EnvironmentFor with plain numbers. EnvironmentOnMainScene
 * loads the real scene and compares the index, the base, one layer piece, the road tint and the
 * curb widths with its row. The env column of the scene rows follows the same rule of five levels
 * per environment that the first table sets out.
 */
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/environment/EnvScript.h"
#include "game/level/CurbSize.h"
#include "game/level/RoadCreator.h"
#include "game/screens/LiveLevel.h"

#include <gtest/gtest.h>

namespace environment_test {
namespace {

struct IndexCase {
    const char* name;
    int registryIndex;
    int level;
    int baseCount;
    int expected;
};

class EnvironmentIndex : public ::testing::TestWithParam<IndexCase> {};

TEST_P(EnvironmentIndex, FollowsTheLevelUnlessTheRegistryFixesIt) {
    const IndexCase& row = GetParam();
    EXPECT_EQ(game::EnvScript::EnvironmentFor(row.registryIndex, row.level, row.baseCount),
              row.expected);
}

// With -1 the level decides: level / 5, wrapped by the number of bases, so 47 gives 9 and 50 gives
// 10 % 10 = 0. A registry index within the bases wins over the level. One past them is ignored, so
// level 12 gives 2. With no bases the result is 0, as there is nothing to wrap by.
INSTANTIATE_TEST_SUITE_P(Levels, EnvironmentIndex,
                         ::testing::Values(IndexCase{"FirstLevel", -1, 0, 10, 0},
                                           IndexCase{"FifthLevel", -1, 4, 10, 0},
                                           IndexCase{"SixthLevel", -1, 5, 10, 1},
                                           IndexCase{"TenthLevel", -1, 9, 10, 1},
                                           IndexCase{"FiftiethCyclesBack", -1, 50, 10, 0},
                                           IndexCase{"FortySeventh", -1, 47, 10, 9},
                                           IndexCase{"RegistryFixesIt", 7, 3, 10, 7},
                                           IndexCase{"RegistryPastTheBases", 10, 12, 10, 2},
                                           IndexCase{"NoBases", -1, 12, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The environment of the real main scene: which base stands, which layers dress it, the road's
// tint and the curbs, with and without the enemy-variety flag.
struct SceneCase {
    const char* name;
    int level;
    bool variety;
    int env;
    const char* base;
    const char* layerPiece;
};

// ScreensTest is already a fixture, so the parameter comes in through WithParamInterface rather
// than through TestWithParam, which would bring a second test base.
class EnvironmentOnMainScene : public screens_test::ScreensTest,
                               public ::testing::WithParamInterface<SceneCase> {};

// Looks at direct children only and matches the start of the name, so a longer name such as a
// numbered copy still counts.
bool HasChildNamed(const engine::Transform& parent, const std::string& prefix) {
    for (int i = 0; i < parent.childCount(); ++i) {
        if (parent.GetChild(i)->gameObject().name.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

TEST_P(EnvironmentOnMainScene, DressesTheStreetForItsEnvironment) {
    const SceneCase& row = GetParam();
    // Has to be set before the scene loads, since the street is dressed during loading.
    game::RemoteConfigsLoader::ABTestRemoteConfig.EnemyLevelVariety = row.variety;
    LoadMainScene(row.level);
    game::EnvScript* env = game::EnvScript::Instance;
    ASSERT_NE(env, nullptr);
    EXPECT_EQ(env->envIndex, row.env);
    const engine::Transform& dressing = env->transform();
    // The base alone is not enough; at least one layer piece must hang beside it.
    ASSERT_GT(dressing.childCount(), 1);
    EXPECT_EQ(dressing.GetChild(0)->gameObject().name, row.base) << "the base comes first";
    EXPECT_TRUE(HasChildNamed(dressing, row.layerPiece)) << row.layerPiece;

    game::RoadCreator* road = game::RoadCreator::Instance;
    ASSERT_NE(road, nullptr);
    const glm::vec4 tint = road->GetComponent<engine::MeshRenderer>()->material().color;
    // An index outside the colours makes at() throw, which fails the test instead of reading past
    // the end.
    EXPECT_EQ(tint, env->floorCols.at(static_cast<size_t>(env->floorColIndx)));
    // An environment without curb sizes of its own yields nothing here, and the widths are then
    // not checked.
    if (const auto curbs = game::CurbSize::ForEnvironment(row.env)) {
        EXPECT_FLOAT_EQ(road->bordWidthL, curbs->widthLeft);
        EXPECT_FLOAT_EQ(road->bordWidthR, curbs->widthRight);
    }
}

// Levels 6 and 21 show what the variety flag changes: environment 1 turns from mountains to
// rooftops, and the mountains stand at 21 / 5 = 4. The names become part of the test names, so
// they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Places, EnvironmentOnMainScene,
    ::testing::Values(SceneCase{"City", 2, false, 0, "Env City", "City Lamp"},
                      SceneCase{"Mountains", 6, false, 1, "Env Mountains", "Balloon"},
                      SceneCase{"RooftopsWithVariety", 6, true, 1, "Env Rooftops", "Rooftop"},
                      SceneCase{"Suburb", 11, false, 2, "Env Suburb", "House"},
                      SceneCase{"MountainsMoveToFour", 21, true, 4, "Env Mountains", "Cloud"},
                      SceneCase{"RoadStreet", 46, false, 9, "Env Road Street", "Traffic"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace environment_test
