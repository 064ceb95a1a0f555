/*
 * Checks effects that spread over space or several frames: the wider reach of a gang level's
 * fever, a blast, the turn of the gloves and a landing on a rail. Each test arranges the fixture's
 * world, steps it and measures transforms or flags, with a plain run or an untouched second object
 * for comparison.
 */
#include "engine/physics/BoxCollider.h"
#include "game/core/GCM.h"
#include "game/slap/SlapFixture.h"

#include <cmath>

namespace slap_test {
namespace {

using FeverAndAreaTest = SlapFixture;

float GloveYaw(const engine::Transform& transform) {
    const float yaw = transform.localEulerAngles().y;
    // Brings angles above 180 into the negative half, so 260 becomes -100 and gloves turned to
    // opposite sides have the same absolute value.
    return yaw > 180.0f ? yaw - 360.0f : yaw;
}

TEST_F(FeverAndAreaTest, AStretchedFeverOfAGangLevelWidensTheReachForFourSeconds) {
    auto* manager = world.CreateGameObject("GCM")->AddComponent<game::GCM>();
    manager->gangMode = true;
    game::GCM::Instance = manager;
    ASSERT_FALSE(player->arms.empty());
    engine::Transform& arm = *player->arms[0];

    player->StartRoutine(player->StartFever());
    EXPECT_FLOAT_EQ(player->maxSlapDstX, 4.0f);
    EXPECT_FLOAT_EQ(player->hitMaxDst, 2.5f);
    Frames(60 * 3);
    EXPECT_TRUE(player->onFever) << "a stretched fever outlasts the plain 2.5 s";
    EXPECT_GT(arm.localScale().x, 1.8f);
    // Together with the three seconds above this makes 4 s and two frames, just past the end of
    // the stretched fever.
    Frames(60 + 2);
    EXPECT_FALSE(player->onFever);
    EXPECT_FLOAT_EQ(player->maxSlapDstX, 2.0f);
    EXPECT_FLOAT_EQ(player->hitMaxDst, player->hitMaxDstDef);
    // The reach drops back with the fever, but the arm is given two more seconds to shrink to its
    // normal size.
    Frames(60 * 2);
    EXPECT_NEAR(arm.localScale().x, 1.1f, 0.01f);
    game::GCM::Instance = nullptr;
}

TEST_F(FeverAndAreaTest, ABlastKillsThePedestriansInsideItOnly) {
    game::PedestrianScript* near = Place(3.0f, 30.0f);
    game::PedestrianScript* far = Place(-3.0f, 30.0f);
    Frames(1);
    // The blast is centred one unit above near with a radius of 1.5, while far stands 6 units to
    // the side.
    player->KillPedsAround(near->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f), 1.5f);
    EXPECT_TRUE(near->dead);
    EXPECT_FALSE(far->dead);
    EXPECT_FALSE(InCandidates(near));
    EXPECT_TRUE(InCandidates(far));
}

TEST_F(FeverAndAreaTest, TheGloveTurnsFurtherWhileItsHandHooks) {
    Frames(30);
    ASSERT_TRUE(player->gloves[0]);
    EXPECT_NEAR(std::abs(GloveYaw(*player->gloves[0])), 100.0f, 1.0f);
    EXPECT_NEAR(std::abs(GloveYaw(*player->gloves[1])), 100.0f, 1.0f);
    Place(-1.0f, 3.0f);
    // The hook passes within these frames, so the widest angle is kept; the last one could miss
    // it.
    float widest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        widest = std::max(widest, std::abs(GloveYaw(*player->gloves[0])));
    }
    EXPECT_GT(widest, 170.0f) << "the left glove turns round for the hook";
    EXPECT_NEAR(std::abs(GloveYaw(*player->gloves[1])), 100.0f, 1.0f) << "the idle hand stays";
}

TEST_F(FeverAndAreaTest, AJumpLandsOnARailOnItsWayDown) {
    const auto airborne = [this] {
        Touch("ramp");
        int frames = 0;
        while (player->jumping && frames < 300) {
            Frames(1);
            ++frames;
        }
        return frames;
    };
    const int free = airborne();
    Frames(10);
    engine::GameObject* rail = world.CreateGameObject("Rail");
    rail->tag = "rail";
    const glm::vec3 here = player->transform().position();
    rail->transform().SetPosition({here.x, 0.25f, here.z + 20.0f});
    // The box is 0.5 high around y 0.25, so its top is at 0.5. It is 60 long and centred 20 ahead,
    // which covers 10 units behind the player to 50 in front.
    rail->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(2.0f, 0.5f, 60.0f));
    Frames(1);
    const int onRail = airborne();
    EXPECT_LT(onRail, free);
    EXPECT_NEAR(player->transform().position().y, 0.58f, 1e-3f);
    // On the rail the height is in the player's own position, and the body's jump offset is back
    // to zero.
    EXPECT_FLOAT_EQ(player->main->localPosition().y, 0.0f);
}

} // namespace
} // namespace slap_test
