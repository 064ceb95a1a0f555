#include "GangLevel.h"
#include "engine/core/Transform.h"
#include "game/level/LevelScript.h"
#include "game/street/PedBehaviourType.h"
#include "game/street/PedVisualType.h"
#include "game/street/PedestrianScript.h"

#include <gtest/gtest.h>

namespace gang_test {
namespace {

struct SlapCase {
    const char* name;
    bool onBonus;
    float fireGain;
};

// An ally's slap fells its candidate and sprints the player; off the bonus run it feeds the
// gauge a flat 0.03, where the player's own slap of the same man would give more. On the bonus
// run the gauge shows the boost alone.
TEST_F(GangLevel, AnAllysSlapFellsItsCandidateAndFeedsTheGaugeAFlatShare) {
    const SlapCase cases[] = {{"street", false, 0.03f}, {"bonus run", true, 0.0f}};
    for (const SlapCase& row : cases) {
        SCOPED_TRACE(row.name);
        OpenGangLevel();
        world.StepFixed(FRAMES_PER_SECOND);
        game::PlayerScript& player = Player();
        game::GangAllyScript* ally = InSpot(3);
        ASSERT_NE(ally, nullptr);
        game::PedestrianScript* ped = game::LevelScript::Instance->MakePed(
            ally->transform().position() + glm::vec3(0.0f, 0.0f, 2.5f), -1.0f,
            static_cast<int>(game::PedBehaviourType::Idle),
            static_cast<int>(game::PedVisualType::Man));
        ASSERT_NE(ped, nullptr);
        const engine::Ref<game::PedestrianScript> target(ped);
        player.peds.clear();
        for (size_t i = 0; i < player.allySpots.size(); ++i) {
            if (game::GangAllyScript* member = InSpot(i)) {
                member->peds.clear();
            }
        }
        ally->peds = {target};
        player.onBonus = row.onBonus;
        player.SetFire(0.5f);
        ASSERT_FALSE(player.sprinting);
        for (int frame = 0; frame < FRAMES_PER_SECOND && !target->once; ++frame) {
            world.StepFixed();
        }
        ASSERT_TRUE(target->once) << "the ally never landed its slap";
        if (row.onBonus) {
            EXPECT_NEAR(player.fire(), player.extraSpeedNormalized(), 1e-5f);
        } else {
            EXPECT_NEAR(player.fire(), 0.5f + row.fireGain, 1e-5f);
        }
        EXPECT_TRUE(player.sprinting);
    }
}

// A chaser takes an active ally near it as its target, never one another chaser has taken,
// and its leap knocks the ally down and frees its place.
TEST_F(GangLevel, ChaserClaimsANearActiveAllyOnceAndItsLeapKnocksItDown) {
    OpenGangLevel();
    StopTheSaws();
    StartRun();
    world.StepFixed(3 * FRAMES_PER_SECOND);
    game::PlayerScript& player = Player();
    ASSERT_GE(player.activeAllies.size(), 2u);
    game::GangAllyScript& near = *player.activeAllies[0];
    game::GangAllyScript& far = *player.activeAllies[1];
    const auto& targets = game::PedestrianScript::allyTargets;
    const glm::vec3 behindNear = near.transform().position() - glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_FALSE(targets.claim(far, far.transform().position() - glm::vec3(0, 0, 5), 2.0f));
    EXPECT_TRUE(targets.claim(near, behindNear, 2.0f));
    EXPECT_TRUE(near.locked);
    EXPECT_FALSE(targets.claim(near, behindNear, 2.0f)) << "two chasers on one ally";
    EXPECT_EQ(targets.position(near), near.transform().position());

    const int place = near.mySpotIndex;
    targets.knockDown(near, glm::vec3(0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(near.dead);
    EXPECT_EQ(InSpot(static_cast<size_t>(place)), nullptr);
    EXPECT_EQ(std::ranges::find(player.activeAllies, engine::Ref<game::GangAllyScript>(&near)),
              player.activeAllies.end());
    EXPECT_FALSE(far.dead);
}

} // namespace
} // namespace gang_test
