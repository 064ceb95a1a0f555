/*
 * Checks the search that starts when the player hides in a box: slapped pedestrians join a shared
 * static list, move ahead of the player and wait, and return to normal when the player comes out.
 * The tests fire the player's enter and exit events themselves, after a fall and 1.7 s, by which
 * time the pedestrian is up and chasing.
 */
#include "ChaseScene.h"

#include <algorithm>

namespace {

using chase_test::ChaseScene;
using game::PedestrianScript;

using HiddenSearch = ChaseScene;

TEST_F(HiddenSearch, SlappedPedestriansSearchAheadWhileThePlayerHidesAndComeBackAfter) {
    EXPECT_TRUE(PedestrianScript::CheckIfEveryPedestrianAreForward()) << "nobody searching";
    MovePlayerTo(20.0f);
    PedestrianScript* slapped = Walker({1, 0, 15});
    PedestrianScript* untouched = Walker({-1, 0, 12});
    slapped->Fall();
    Seconds(1.7f);
    ASSERT_TRUE(slapped->chasing);

    // The flag is set before the event fires, so a listener that reads it already sees the player
    // as hidden.
    player->m_IsHidden = true;
    player->OnEnterInTheBox.Invoke();
    EXPECT_TRUE(slapped->m_HiddenMode);
    EXPECT_FALSE(untouched->m_HiddenMode) << "only slapped pedestrians search";
    ASSERT_EQ(PedestrianScript::PedestrianInHiddenMode, std::vector<PedestrianScript*>{slapped});
    // The searcher is still behind the player here, so not everyone is forward yet.
    EXPECT_FALSE(PedestrianScript::CheckIfEveryPedestrianAreForward());

    Seconds(4.0f);
    EXPECT_GE(slapped->transform().position().z, player->transform().position().z);
    EXPECT_TRUE(PedestrianScript::CheckIfEveryPedestrianAreForward());
    EXPECT_FALSE(slapped->jumping) << "a searcher never leaps";
    EXPECT_FLOAT_EQ(Agent(*slapped).speed(), 0.0f) << "it waits at its search point";

    player->m_IsHidden = false;
    player->OnExitTheBox.Invoke();
    EXPECT_FALSE(slapped->m_HiddenMode);
    EXPECT_TRUE(PedestrianScript::PedestrianInHiddenMode.empty());
    EXPECT_FALSE(slapped->once);
    // With both marks cleared, the Fall at the end of the test counts as a first one and pays
    // again.
    EXPECT_FALSE(slapped->fell);
    EXPECT_NE(
        std::find(player->peds.begin(), player->peds.end(), engine::Ref<PedestrianScript>(slapped)),
        player->peds.end());

    const int before = gcm->earned;
    slapped->Fall();
    EXPECT_EQ(gcm->earned, before + slapped->reward) << "it can be slapped again";
}

TEST_F(HiddenSearch, ADeadSearcherLeavesTheSearch) {
    PedestrianScript* slapped = Walker({1, 0, 15});
    slapped->Fall();
    Seconds(1.7f);
    player->OnEnterInTheBox.Invoke();
    ASSERT_EQ(PedestrianScript::PedestrianInHiddenMode.size(), 1u);
    slapped->Die(false);
    // The list holds raw pointers, so an entry left behind would dangle once the pedestrian is
    // destroyed.
    EXPECT_TRUE(PedestrianScript::PedestrianInHiddenMode.empty());
}

} // namespace
