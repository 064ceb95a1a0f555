#include "game/gang/GangFormation.h"

#include "GangLevel.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "game/characters/CharacterBody.h"
#include "game/level/LevelScript.h"

#include <gtest/gtest.h>

namespace gang_test {
namespace {

TEST(GangFormationTest, TwentyFourPlacesFrontRowBesideThePlayerThenRowsOfFive) {
    const auto spots = game::GangFormation::MakeAllySpots();
    ASSERT_EQ(spots.size(), 24u);
    const float front[] = {-1.15f, 1.15f, -2.3f, 2.3f};
    const float back[] = {0.0f, -1.15f, 1.15f, -2.3f, 2.3f};
    for (size_t i = 0; i < spots.size(); ++i) {
        const int row = i < 4 ? 0 : 1 + static_cast<int>(i - 4) / 5;
        const float x = i < 4 ? front[i] : back[(i - 4) % 5];
        EXPECT_NEAR(spots[i]->offset.x, x, 1e-5f) << "place " << i;
        EXPECT_NEAR(spots[i]->offset.z, -1.5f * static_cast<float>(row), 1e-5f) << "place " << i;
        EXPECT_FALSE(spots[i]->gangAllyScript) << "place " << i;
    }
}

// The leader wears the crown, four allies hold the front places in the player's colours, and
// more wait along the street under arrows on a first gang level.
TEST_F(GangLevel, StartsWithACrownedLeaderFourAlliesAndMoreWaiting) {
    OpenGangLevel();
    game::PlayerScript& player = Player();
    ASSERT_EQ(player.allySpots.size(), 24u);
    for (size_t i = 0; i < player.allySpots.size(); ++i) {
        game::GangAllyScript* ally = InSpot(i);
        if (i < 4) {
            ASSERT_NE(ally, nullptr) << "place " << i;
            EXPECT_FALSE(ally->vacant);
            EXPECT_EQ(ally->mySpotIndex, static_cast<int>(i));
            EXPECT_EQ(ally->smr->material(), player.smr->material());
            EXPECT_FALSE(ally->arrow && ally->arrow->activeInHierarchy());
        } else {
            EXPECT_EQ(ally, nullptr) << "place " << i;
        }
    }
    ASSERT_TRUE(player.headEnd);
    EXPECT_GT(player.headEnd->childCount(), 0) << "no crown on the leader";
    const auto waiting = WaitingAllies();
    ASSERT_FALSE(waiting.empty());
    for (const game::GangAllyScript* ally : waiting) {
        EXPECT_GT(ally->transform().position().z, player.transform().position().z);
        ASSERT_TRUE(ally->arrow);
        EXPECT_TRUE(ally->arrow->activeInHierarchy());
    }
}

// Running into a waiting ally recruits it into the lowest free place; the gang then runs with
// the player and, after two seconds, counts among the active allies.
TEST_F(GangLevel, RunningIntoAWaitingAllyRecruitsItAndItFollows) {
    OpenGangLevel();
    StopTheSaws();
    StartRun();
    game::PlayerScript& player = Player();
    const glm::vec3 here = player.transform().position();
    game::GangAllyScript& waiting = MakeAlly(here + glm::vec3(0.0f, 0.0f, 3.0f));
    world.StepFixed(40);
    ASSERT_FALSE(waiting.vacant) << "the player ran past without recruiting";
    EXPECT_EQ(waiting.mySpotIndex, 4);
    EXPECT_EQ(InSpot(4), &waiting);
    EXPECT_FALSE(waiting.arrow && waiting.arrow->activeInHierarchy());
    world.StepFixed(3 * FRAMES_PER_SECOND);
    const glm::vec3 target = player.transform().position() + waiting.offset;
    EXPECT_LT(glm::distance(waiting.transform().position(), target), 3.0f)
        << "the recruit lags behind its place";
    EXPECT_NE(std::ranges::find(player.activeAllies, engine::Ref<game::GangAllyScript>(&waiting)),
              player.activeAllies.end());
}

// Twenty-four places: the twenty-fifth recruit keeps waiting; a dead ally's place goes to the
// next recruit when it is the lowest free one.
TEST_F(GangLevel, FullFormationLeavesTheNextRecruitWaitingAndFreedPlacesFillLowestFirst) {
    OpenGangLevel();
    game::PlayerScript& player = Player();
    const glm::vec3 aside{30.0f, 0.0f, 0.0f};
    for (int i = 4; i < 24; ++i) {
        player.AddAlly(MakeAlly(aside));
    }
    for (size_t i = 0; i < 24; ++i) {
        ASSERT_NE(InSpot(i), nullptr) << "place " << i;
    }
    game::GangAllyScript& twentyFifth = MakeAlly(aside);
    player.AddAlly(twentyFifth);
    EXPECT_TRUE(twentyFifth.vacant);

    game::GangAllyScript* second = InSpot(2);
    const engine::Ref<game::GangAllyScript> secondBody(second);
    game::GangAllyScript* tenth = InSpot(10);
    second->Die(1);
    tenth->Die(0);
    EXPECT_EQ(InSpot(2), nullptr);
    EXPECT_EQ(InSpot(10), nullptr);
    second->Die(2); // dying twice frees nothing more
    player.AddAlly(twentyFifth);
    EXPECT_FALSE(twentyFifth.vacant);
    EXPECT_EQ(twentyFifth.mySpotIndex, 2);
    EXPECT_EQ(twentyFifth.offset, player.allySpots[2]->offset);
    world.StepFixed(3 * FRAMES_PER_SECOND);
    EXPECT_FALSE(secondBody) << "a dead ally's body stays after two seconds";
}

// A revived leader comes back alone: the places are there, empty.
TEST_F(GangLevel, RevivedPlayerGetsNoStartingAllies) {
    OpenGangLevel();
    StartRun();
    Player().DieOf("saw", false);
    game::LevelScript::Instance->ReviveResult(true);
    world.StepFixed(3);
    ASSERT_NE(game::PlayerScript::Instance, nullptr);
    ASSERT_TRUE(Player().revivedPlayer);
    ASSERT_EQ(Player().allySpots.size(), 24u);
    for (size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(InSpot(i), nullptr) << "place " << i;
    }
}

} // namespace
} // namespace gang_test
