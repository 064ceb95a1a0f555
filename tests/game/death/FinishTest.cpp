/*
 * Runs the player over the finish line and on to the last victim, checking the streak, the side
 * limits, the final kick and the confetti. The Finish fixture answers the hooks that the bonus run
 * would normally supply and records the launch. Tests then step frames, since most effects come
 * from the player's own update rather than from direct calls.
 */
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "game/death/DeathFixture.h"
#include "game/feedback/FX.h"
#include "game/street/PedestrianScript.h"

namespace death_test {
namespace {

// The finish run's side of the hand-over, standing in for the bonus run.
class Finish : public DeathFixture {
protected:
    static constexpr float PLATFORM_WIDTH = 7.0f;
    static constexpr float VICTIMS_AFTER_LINE = 3.0f;
    static constexpr float FINAL_VICTIM_AFTER_LINE = 30.0f;
    static constexpr int TIMEOUT_FRAMES = 900;

    // The base set-up goes first, because the player and the level used below must exist. The line
    // lies 1 unit ahead of the player, so a short run crosses it.
    void SetUp() override {
        DeathFixture::SetUp();
        line = player->transform().position().z + 1.0f;
        level->finishZ = line;
        finalVictim = world.CreateGameObject("FinalVictim");
        finalVictim->transform().SetPosition({0.0f, 0.0f, line + FINAL_VICTIM_AFTER_LINE});
        auto& end = game::PlayerScript::endHooks;
        end.bonusPeds = [] { return std::vector<engine::Ref<game::PedestrianScript>>{}; };
        end.bonusPlatformWidth = [] { return PLATFORM_WIDTH; };
        end.ragdollsFinishLine = [this] { return line + VICTIMS_AFTER_LINE; };
        end.finalRagdoll = [this] { return &finalVictim->transform(); };
        end.puppetFly = [this] {
            ++launches;
            // Measured inside the hook, because the player may have moved by the time a test
            // looks.
            distanceAtLaunch =
                glm::distance(player->transform().position(), finalVictim->transform().position());
        };
    }

    int StepUntilLaunched() {
        int frames = 0;
        // The frame limit turns a kick that never comes into a failed check instead of an endless
        // loop.
        while (launches == 0 && frames < TIMEOUT_FRAMES) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    float line = 0.0f;
    engine::GameObject* finalVictim = nullptr;
    int launches = 0;
    float distanceAtLaunch = -1.0f;
};

TEST_F(Finish, CrossingTheLineActsOnce) {
    game::GCM::SetCurrentWinStreak(-2);
    Frames(30);
    ASSERT_TRUE(player->crossedLine);
    EXPECT_TRUE(player->onBonus);
    // 7 * 0.5 - 0.5 = 3, so the player may move from -3 to 3 across the platform, half a unit
    // short of each edge.
    const float half = PLATFORM_WIDTH * 0.5f - 0.5f;
    EXPECT_FLOAT_EQ(player->restraint[0], -half);
    EXPECT_FLOAT_EQ(player->restraint[1], half);
    // A win after losses starts again at 1; it does not add one to -2.
    EXPECT_EQ(game::GCM::currentWinStreak(), 1);
    // Calls the handler by hand on top of the frames after the line: a second count would make the
    // streak 2.
    player->CrossedLine();
    Frames(5);
    EXPECT_EQ(game::GCM::currentWinStreak(), 1);
}

TEST_F(Finish, WinStreakGrowsFromAWin) {
    game::GCM::SetCurrentWinStreak(4);
    Frames(30);
    EXPECT_EQ(game::GCM::currentWinStreak(), 5);
}

TEST_F(Finish, ApproachEndsInTheKickThatLaunchesTheLastVictim) {
    StepUntilLaunched();
    // Has to stop the test here: without a launch the distance would still be -1 and slip through
    // the upper bound below.
    ASSERT_EQ(launches, 1);
    EXPECT_FALSE(game::GCM::Playing);
    EXPECT_LE(distanceAtLaunch, game::PlayerScript::KICK_DISTANCE + 0.01f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Runs on past the kick to show that it does not launch again.
    Frames(30);
    EXPECT_EQ(launches, 1);
}

TEST_F(Finish, CannotDieAfterTheLine) {
    Frames(30);
    ASSERT_TRUE(player->crossedLine);
    // The same touch kills a running player before the line.
    Touch("bullet");
    EXPECT_FALSE(player->dead);
}

} // namespace
} // namespace death_test

namespace death_test {
namespace {

TEST_F(DeathFixture, CelebrationBurstsConfettiEitherSideOfThePlayer) {
    // An empty builder is enough: the name has to resolve to a template, but the effect needs no
    // content.
    engine::Templates::Register({"TestConfetti", [](engine::GameObject&) {}});
    engine::GameObject* effects = world.CreateGameObject("FX");
    auto* fx = effects->AddComponent<game::FX>();
    fx->confettiBlastPrefabs = {"TestConfetti"};
    game::FX::Instance = fx;
    player->FinishAesthetics();
    // The pointer is static while the object belongs to this test's world, so it is cleared before
    // that world goes.
    game::FX::Instance = nullptr;
    const glm::vec3 here = player->transform().position();
    std::vector<float> sides;
    for (int i = 0; i < player->transform().childCount(); ++i) {
        engine::Transform* child = player->transform().GetChild(i);
        // The player can have other children, so bursts are picked by a part of their name.
        if (child->gameObject().name.find("TestConfetti") != std::string::npos) {
            EXPECT_NEAR(child->position().y - here.y, 1.0f, 1e-4f);
            sides.push_back(child->position().x - here.x);
        }
    }
    ASSERT_EQ(sides.size(), 2u);
    // Smallest and largest are compared, so the order in which the two sides are created does not
    // matter.
    EXPECT_NEAR(std::min(sides[0], sides[1]), -3.0f, 1e-4f);
    EXPECT_NEAR(std::max(sides[0], sides[1]), 3.0f, 1e-4f);
}

} // namespace
} // namespace death_test
