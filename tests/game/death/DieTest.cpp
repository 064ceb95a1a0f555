/*
 * Kills the player under chosen conditions and checks what follows: a revive offer, a level skip
 * or the fail screen, along with the win streak and the cause of death. Level, streak, boss mode
 * and remote settings are set before the death, because the choice is made from them as it
 * happens. The fixture's hooks only count the offers, so no countdown runs and a test reads the
 * counters straight after Die.
 */
#include "game/core/RemoteConfigsLoader.h"
#include "game/death/DeathFixture.h"

namespace death_test {
namespace {

enum class Outcome { Revive, SkipLevel, Fail };

// One row of conditions. A negative streakBefore stands for losses in a row, and the two skip
// flags are the remote settings that allow skipping a boss level without or with a video.
struct ChoiceCase {
    const char* name;
    int level;
    bool revivedBefore;
    bool adverts;
    bool boss;
    int streakBefore;
    bool skipWithoutVideo;
    bool skipWithVideo;
    Outcome expected;
};

class DeathChoice : public DeathFixture, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(DeathChoice, OffersOneWayOn) {
    const ChoiceCase& c = GetParam();
    game::GCM::SetCl(c.level);
    game::GCM::SetCurrentWinStreak(c.streakBefore);
    gcm->bossMode = c.boss;
    game::RemoteConfigsLoader::ABTestRemoteConfig.BossLevelSkipFS = c.skipWithoutVideo;
    game::RemoteConfigsLoader::ABTestRemoteConfig.BossLevel = c.skipWithVideo;
    // The fixture has already started the SDK with adverts on, so this starts it again with the
    // row's setting.
    Adverts(c.adverts);
    player->revivedPlayer = c.revivedBefore;

    player->Die(false);
    EXPECT_TRUE(player->dead);
    // All three outcomes are checked in each row, so a death that made two offers, or an offer
    // plus the fail screen, would not pass.
    EXPECT_EQ(reviveOffers, c.expected == Outcome::Revive ? 1 : 0);
    EXPECT_EQ(skipOffers, c.expected == Outcome::SkipLevel ? 1 : 0);
    EXPECT_EQ(canvas->overOnce, c.expected == Outcome::Fail);
}

// A skip needs a boss, a negative streak and a flag that fits: with only the video flag on and no
// adverts, the row ends in Fail. A streak of 2 on a boss, or -3 without one, leads to a revive
// although both flags are on. A revive in turn needs adverts, a level above 0 and no earlier
// revive.
INSTANTIATE_TEST_SUITE_P(Cases, DeathChoice,
                         ::testing::Values(ChoiceCase{"FirstLevelGoesToFail", 0, false, true, false,
                                                      0, false, false, Outcome::Fail},
                                           ChoiceCase{"LaterLevelOffersRevive", 3, false, true,
                                                      false, 2, false, false, Outcome::Revive},
                                           ChoiceCase{"RevivedPlayerGetsNoSecondOffer", 3, true,
                                                      true, false, -1, false, false, Outcome::Fail},
                                           ChoiceCase{"NoVideoNoRevive", 3, false, false, false, 0,
                                                      false, false, Outcome::Fail},
                                           ChoiceCase{"LostBossSkipsWithoutVideo", 3, false, false,
                                                      true, -1, true, false, Outcome::SkipLevel},
                                           ChoiceCase{"LostBossSkipsWithVideo", 3, false, true,
                                                      true, -2, false, true, Outcome::SkipLevel},
                                           ChoiceCase{"LostBossVideoSkipNeedsVideo", 3, false,
                                                      false, true, -1, false, true, Outcome::Fail},
                                           ChoiceCase{"WonBossStillOffersRevive", 3, false, true,
                                                      true, 2, true, true, Outcome::Revive},
                                           ChoiceCase{"LostLevelWithoutBossRevives", 3, false, true,
                                                      false, -3, true, true, Outcome::Revive}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeathFixture, FirstLevelDeathShowsTheFailScreenAfterHalfASecond) {
    game::GCM::SetCl(0);
    player->Die(true);
    // Still hidden after 24 frames and shown by 36: this brackets the delay without fixing the
    // exact frame.
    Frames(24);
    EXPECT_FALSE(FailScreenShown());
    Frames(12);
    EXPECT_TRUE(FailScreenShown());
    EXPECT_EQ(reviveOffers, 0);
}

TEST_F(DeathFixture, BulletDuringAJumpDoesNothing) {
    game::GCM::SetCl(3);
    game::GCM::SetCurrentWinStreak(2);
    int deathCalls = 0;
    const auto subscription = game::PlayerScript::OnPlayerDeath.Subscribe([&] { ++deathCalls; });
    // The jump is the sole difference between the two bullet hits, so the ignored one must leave
    // the streak, the event and the cause untouched.
    player->jumping = true;
    Touch("bullet");
    EXPECT_FALSE(player->dead);
    EXPECT_EQ(deathCalls, 0);
    EXPECT_EQ(reviveOffers, 0);
    EXPECT_EQ(game::GCM::currentWinStreak(), 2);
    EXPECT_EQ(player->causeOfDeath, "") << "nothing killed it";

    player->jumping = false;
    Touch("bullet");
    EXPECT_TRUE(player->dead);
    EXPECT_EQ(deathCalls, 1);
    EXPECT_EQ(player->causeOfDeath, "bullet");
    Touch("glove");
    EXPECT_EQ(player->causeOfDeath, "bullet") << "a hit on the dead changes nothing";
    // The handler refers to the local counter, and the event is static and outlives this test;
    // left subscribed, it would write to a dead variable at the next death.
    game::PlayerScript::OnPlayerDeath.Unsubscribe(subscription);
}

TEST_F(DeathFixture, SecondDeathChangesNothing) {
    game::GCM::SetCl(3);
    game::GCM::SetCurrentWinStreak(1);
    player->Die(false);
    player->Die(true);
    EXPECT_EQ(reviveOffers, 1);
    // The first death turns 1 into -1; a second one that counted would make it -2 and offer
    // another revive.
    EXPECT_EQ(game::GCM::currentWinStreak(), -1);
}

struct StreakCase {
    int before;
    int after;
};

class DeathStreak : public DeathFixture, public ::testing::WithParamInterface<StreakCase> {};

// A loss ends a winning streak at -1 whatever its length, and lengthens a losing one by one, as
// from -2 to -3. Zero counts as no losses yet.
TEST_P(DeathStreak, FollowsTheLoss) {
    game::GCM::SetCl(3);
    game::GCM::SetCurrentWinStreak(GetParam().before);
    player->Die(false);
    EXPECT_EQ(game::GCM::currentWinStreak(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeathStreak,
                         ::testing::Values(StreakCase{3, -1}, StreakCase{1, -1}, StreakCase{0, -1},
                                           StreakCase{-2, -3}));

} // namespace
} // namespace death_test
