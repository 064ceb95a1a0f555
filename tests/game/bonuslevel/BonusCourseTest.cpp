#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "game/bonus/BonusLevelScript.h"
#include "game/level/LevelPlayer.h"
#include "game/screens/LiveLevel.h"
#include "game/street/CoinScript.h"
#include "game/street/PedestrianScript.h"
#include "game/street/RampScript.h"
#include "game/street/VaseScript.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>

namespace bonus_course_test {
namespace {

// The last level of the first cycle is a bonus level under the shipped flags.
constexpr int BONUS_LEVEL = 4;
// The ramp's own parts; a green arrow comes after them.
constexpr int RAMP_PARTS = 4;

class BonusCourse : public screens_test::LiveLevel {
protected:
    static game::BonusLevelScript& Course() { return *game::BonusLevelScript::Instance; }
    static game::PlayerScript& Player() { return *game::PlayerScript::Instance; }

    void OpenBonusLevel(const unsigned seed = 11) {
        OpenFromLoadingScene(BONUS_LEVEL, seed);
        ASSERT_TRUE(game::GCM::Instance->bonusMode);
        ASSERT_NE(game::BonusLevelScript::Instance, nullptr);
    }

    // The near end of every rail top and rail, ramp and pedestrian of the course.
    float NearestCourseZ() {
        float nearest = std::numeric_limits<float>::max();
        for (engine::GameObject* ramp : world.FindGameObjectsWithTag("ramp")) {
            nearest = std::min(nearest, ramp->transform().position().z);
        }
        for (engine::GameObject* rail : world.FindGameObjectsWithTag("rail")) {
            if (engine::Transform* root = rail->transform().parent()) {
                nearest = std::min(nearest, root->position().z);
            }
        }
        for (const auto& ped : game::LevelPlayer::Peds()) {
            if (ped) {
                nearest = std::min(nearest, ped->transform().position().z);
            }
        }
        return nearest;
    }

    // Puts the player on the street or on a rail top at `at` and starts the run.
    void RunFrom(const glm::vec3 at) {
        StartRun();
        Player().transform().SetPosition(at);
    }
};

struct StartCase {
    int played;
    float gap;
    bool arrows;
};

// The first bonus level starts 20 after the street's start and marks its ramps with arrows;
// later ones start after 15 without. Each course built counts one more.
TEST_F(BonusCourse, FirstCourseStartsFurtherWithArrowsAndEachOneCounts) {
    for (const StartCase row : {StartCase{0, 20.0f, true}, StartCase{3, 15.0f, false}}) {
        SCOPED_TRACE(row.played);
        engine::PlayerPrefs::SetInt(game::BonusLevelScript::BONUS_CL_KEY, row.played);
        // Past the street's own first-ramp arrows.
        engine::PlayerPrefs::SetInt(game::RampScript::INST_COUNT_KEY, 100);
        OpenBonusLevel();
        EXPECT_EQ(game::BonusLevelScript::bonusCl(), row.played + 1);
        const float start = game::LevelScript::RunUp() + row.gap;
        EXPECT_NEAR(NearestCourseZ(), start + 1.0f, 1.5f);
        const auto ramps = world.FindGameObjectsWithTag("ramp");
        ASSERT_FALSE(ramps.empty());
        for (const engine::GameObject* ramp : ramps) {
            EXPECT_EQ(ramp->transform().childCount() > RAMP_PARTS, row.arrows);
        }
        EXPECT_GT(game::LevelScript::Instance->finishZ, start + 150.0f)
            << "the finish comes right after the start";
    }
}

TEST_F(BonusCourse, CorruptStoredCountLogsAndReadsAsTheFirstCourse) {
    for (const int stored : {-7, std::numeric_limits<int>::max()}) {
        engine::PlayerPrefs::SetInt(game::BonusLevelScript::BONUS_CL_KEY, stored);
        testing_support::LogCapture log;
        EXPECT_EQ(game::BonusLevelScript::bonusCl(), 0);
        EXPECT_TRUE(log.Contains("bonusCl")) << stored;
    }
}

// Rails side by side never carry the same kind: bare, coins, or vases on a longer rail.
TEST_F(BonusCourse, SideBySideRailsNeverShareAKind) {
    OpenBonusLevel();
    game::BonusLevelScript& course = Course();
    int pairs = 0;
    for (int section = 0; section < 40; ++section) {
        const float z = 3000.0f + 100.0f * static_cast<float>(section);
        course.z = z;
        course.MakeRail(false);
        std::map<float, std::string> kinds; // by rail x
        for (engine::GameObject* top : world.FindGameObjectsWithTag("rail")) {
            engine::Transform* root = top->transform().parent();
            if (root == nullptr || std::abs(root->position().z - z) > 0.01f ||
                top->transform().GetSiblingIndex() != 1) {
                continue;
            }
            const float x = root->position().x;
            bool coins = false;
            bool vases = false;
            for (const game::CoinScript* coin : world.FindObjectsOfType<game::CoinScript>()) {
                const glm::vec3 at = coin->transform().position();
                coins |= std::abs(at.x - x) < 1.5f && at.z > z && at.z < z + 31.0f;
            }
            for (const auto& vase : course.vases) {
                const glm::vec3 at = vase->transform().position();
                vases |= std::abs(at.x - x) < 1.5f && at.z > z && at.z < z + 31.0f;
            }
            const float length = root->localScale().z;
            kinds[x] = vases ? "vases" : coins ? "coins" : "bare";
            EXPECT_EQ(vases, length > 20.5f) << "vases lie on the longer rails only";
        }
        ASSERT_FALSE(kinds.empty());
        if (kinds.size() == 2) {
            ++pairs;
            EXPECT_NE(kinds.begin()->second, kinds.rbegin()->second) << "section " << section;
            EXPECT_FLOAT_EQ(kinds.begin()->first, -3.0f);
            EXPECT_FLOAT_EQ(kinds.rbegin()->first, 3.0f);
        }
    }
    EXPECT_GT(pairs, 5) << "too few side-by-side rails drawn to tell";
}

struct VaseCase {
    const char* name;
    bool onRail;
};

// A vase passed on a rail within reach is swung at and breaks a moment later; one passed on
// the street is let go whole.
TEST_F(BonusCourse, VasesBreakOnlyFromTheRailAMomentAfterTheSwing) {
    for (const VaseCase row : {VaseCase{"rail", true}, VaseCase{"street", false}}) {
        SCOPED_TRACE(row.name);
        OpenBonusLevel();
        game::BonusLevelScript& course = Course();
        const float height = row.onRail ? course.railHeight : 0.0f;
        if (row.onRail) {
            course.CreateRail({0.0f, 0.0f, 8.0f}, 20.0f);
        }
        const glm::vec3 at{0.6f, height, 16.0f};
        const auto made = course.InstantiateObjects(course.vasePrefab, at, at, at, 1, 0.0f, 1.0f);
        ASSERT_EQ(made.size(), 1u);
        auto* vase = made[0]->GetComponent<game::VaseScript>();
        ASSERT_NE(vase, nullptr);
        RunFrom({0.0f, height, 9.0f});
        const auto listed = [&] {
            return std::ranges::any_of(
                course.vases, [vase](const auto& listedVase) { return listedVase.Get() == vase; });
        };
        int frame = 0;
        while (listed() && frame < 3 * FRAMES_PER_SECOND) {
            world.StepFixed();
            ++frame;
        }
        ASSERT_FALSE(listed()) << "the vase was never passed";
        EXPECT_EQ(course.onRail, row.onRail);
        world.StepFixed(6);
        EXPECT_TRUE(vase->whole()) << "broke before the swing landed";
        world.StepFixed(10);
        EXPECT_EQ(vase->whole(), !row.onRail);
        EXPECT_EQ(course.vasesSmashed, row.onRail ? 1 : 0);
    }
}

// A player steered from the street in under a rail's deck is put on top of it: running on
// below the deck would hide the runner from the camera.
TEST_F(BonusCourse, SteeringInUnderARailPutsThePlayerOnIt) {
    OpenBonusLevel();
    constexpr float RAIL_X = 2.8f;
    Course().CreateRail({RAIL_X, 0.0f, 8.0f}, 20.0f);
    RunFrom({0.0f, 0.0f, 12.0f});
    finger->Press(EMPTY_SCREEN);
    world.StepFixed();
    finger->Move(EMPTY_SCREEN + glm::vec2(400.0f, 0.0f));
    const float deckHalf = 2.4f / 2.0f - 0.1f;
    // The rail is looked for before the player moves: it is found the frame after.
    bool overBefore = false;
    bool reached = false;
    while (Player().transform().position().z < 25.0f) {
        world.StepFixed();
        const glm::vec3 at = Player().transform().position();
        const bool over = std::abs(at.x - RAIL_X) < deckHalf;
        if (over && overBefore) {
            reached = true;
            ASSERT_NEAR(at.y, Course().railHeight, 1e-3f) << "under the deck at z " << at.z;
        }
        overBefore = over;
    }
    EXPECT_TRUE(reached) << "the drag never brought the player over the rail";
    EXPECT_TRUE(Course().onRail);
}

// On a rail the finger cannot steer the player off its edges; past the rail the street's
// limits are back.
TEST_F(BonusCourse, RailHoldsThePlayerToItsWidth) {
    OpenBonusLevel();
    Course().CreateRail({0.0f, 0.0f, 8.0f}, 20.0f);
    RunFrom({0.0f, Course().railHeight, 9.0f});
    finger->Press(EMPTY_SCREEN);
    world.StepFixed();
    finger->Move(EMPTY_SCREEN + glm::vec2(400.0f, 0.0f));
    // The limits follow the rail from the frame after the drag began.
    world.StepFixed(2);
    float widest = 0.0f;
    while (Player().transform().position().z < 27.0f) {
        world.StepFixed();
        ASSERT_TRUE(Course().onRail)
            << "fell off the rail at z " << Player().transform().position().z;
        widest = std::max(widest, Player().transform().position().x);
    }
    // The lean carries the body a hair past the edge for a moment, never off the rail.
    const float edge = 2.4f / 2.0f - 0.5f;
    EXPECT_LT(widest, edge + 0.05f);
    EXPECT_NEAR(Player().transform().position().x, edge, 1e-3f);
    EXPECT_NEAR(Player().transform().position().y, Course().railHeight, 1e-3f);
    while (Player().transform().position().z < 40.0f) {
        world.StepFixed();
    }
    EXPECT_FALSE(Course().onRail);
    EXPECT_NEAR(Player().transform().position().y, 0.0f, 1e-3f);
    finger->Move(EMPTY_SCREEN + glm::vec2(800.0f, 0.0f));
    world.StepFixed(30);
    EXPECT_NEAR(Player().transform().position().x, 9.0f / 2.0f - 0.5f, 1e-3f);
}

} // namespace
} // namespace bonus_course_test
