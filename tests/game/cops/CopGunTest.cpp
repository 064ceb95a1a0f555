/*
 * Checks when a cop draws, aims and fires: the range comes from the level, the first shot comes 3
 * s after drawing and later ones every 3 s. Each firing test places a cop and a player, calls
 * StartGetGun and counts new bullets over short spans on either side of a due shot. A span also
 * advances the world, so the order of the counting calls is part of each test.
 */
#include "CopFixture.h"

namespace {

using cops_test::CopFixture;
using game::CopScript;

using CopGun = CopFixture;

TEST_F(CopGun, TheShootingRangeGrowsWithTheLevelStage) {
    const struct {
        int level;
        float range;
    } cases[] = {{0, 5}, {3, 6}, {7, 7}, {12, 8}, {18, 9}, {40, 9}};
    for (const auto& [level, range] : cases) {
        SCOPED_TRACE(level);
        // The level must be set before the cop is made, because the cop takes its range on its
        // first frame.
        game::GCM::SetCl(level);
        EXPECT_FLOAT_EQ(CopScript::StageRange(), range);
        EXPECT_FLOAT_EQ(ChasingCop({0, 0, 20})->minDst, range) << "set on the first frame";
    }
}

TEST_F(CopGun, ACopFiresOnlyWithinItsStageRangeThreeSecondsAfterDrawing) {
    const struct {
        const char* what;
        int level;
        float gap;
        bool fires;
    } cases[] = {
        {"first levels, inside 5", 0, 4.5f, true},
        {"first levels, outside 5", 0, 5.5f, false},
        {"late levels, inside 9", 20, 8.5f, true},
        {"late levels, outside 9", 20, 9.5f, false},
    };
    for (const auto& [what, level, gap, fires] : cases) {
        SCOPED_TRACE(what);
        game::GCM::SetCl(level);
        CopScript* cop = ChasingCop({2.0f, 0, 30});
        // The gaps lie half a unit to either side of the range, 5 for level 0 and 9 for level 20.
        MovePlayerTo(cop->transform().position().z - gap);
        cop->StartGetGun();
        EXPECT_EQ(ShotsDuring(2.8f), 0) << "no shot before 3 s";
        EXPECT_EQ(AimShown(*cop), fires);
        // 2.8 s plus 0.4 s reaches 3.2 s, so this span holds the shot due at 3 s.
        EXPECT_EQ(ShotsDuring(0.4f), fires ? 1 : 0);
        engine::Destroy(&cop->gameObject());
        Frames(1);
    }
}

TEST_F(CopGun, ShotsComeEveryThreeSecondsFromTheMuzzleAlongTheCopsFacing) {
    CopScript* cop = ChasingCop({0, 0, 10});
    MovePlayerTo(6.0f);
    cop->StartGetGun();
    ASSERT_EQ(ShotsDuring(3.2f), 1);
    engine::GameObject* first = Bullets().front();
    EXPECT_NEAR(glm::dot(first->transform().forward(), cop->transform().forward()), 1.0f, 1e-4f);
    EXPECT_TRUE(cop->shootPS->activeSelf()) << "the muzzle flash shows";
    // The spans end at 3.2, 5.9 and 6.3 s, so the second shot, due at 6 s, falls in the last one.
    EXPECT_EQ(ShotsDuring(2.7f), 0);
    EXPECT_EQ(ShotsDuring(0.4f), 1);
}

TEST_F(CopGun, ACopFrozenBeforeItsFirstShotNeverFiresAndPutsTheGunAway) {
    CopScript* cop = ChasingCop({0, 0, 10});
    MovePlayerTo(7.0f);
    cop->StartGetGun();
    Frames(FramesFor(1.0f));
    // The aim must be up first, or its absence at the end would show nothing.
    ASSERT_TRUE(AimShown(*cop));
    cop->GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
    EXPECT_EQ(ShotsDuring(5.0f), 0);
    EXPECT_FALSE(AimShown(*cop));
}

TEST_F(CopGun, TheGunIsPutAwayOnceThePlayerCrossesTheLine) {
    CopScript* cop = ChasingCop({0, 0, 10});
    MovePlayerTo(7.0f);
    cop->StartGetGun();
    Frames(FramesFor(1.0f));
    player->crossedLine = true;
    // Counting begins 1 s after drawing, so 4 s runs well past the moment the first shot was due.
    EXPECT_EQ(ShotsDuring(4.0f), 0);
    EXPECT_FALSE(AimShown(*cop));
}

TEST_F(CopGun, StartingTheGunTwiceStillShootsOnceEveryThreeSeconds) {
    CopScript* cop = ChasingCop({0, 0, 10});
    MovePlayerTo(7.0f);
    cop->StartGetGun();
    cop->StartGetGun();
    // Two gun routines running side by side would give two bullets here.
    EXPECT_EQ(ShotsDuring(3.2f), 1);
}

TEST_F(CopGun, WithoutABulletTemplateAShotIsSkipped) {
    // No template has this name. The shot then makes no bullet, but the muzzle flash still shows.
    level->bulletPrefab = "NoSuchBullet";
    CopScript* cop = ChasingCop({0, 0, 10});
    cop->Shoot();
    EXPECT_TRUE(Bullets().empty());
    EXPECT_TRUE(cop->shootPS->activeSelf());
}

} // namespace
