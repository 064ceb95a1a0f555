/*
 * Loads the main scene and checks what GCM sets up, from the moment the level is created to the
 * fifth frame. Tests prepare global state such as preferences, time settings and screen size
 * first, then call LoadLevel and step an exact number of frames, because the moment at which
 * something happens is part of what is checked. The navigation tests add their own road and agents
 * to the scene through a callback that has to be set before the level loads.
 */
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "game/gcm/MainSceneFixture.h"
#include "support/LogCapture.h"

namespace {

using engine::Time;
using game::GCM;

class FirstFrame : public testing_support::MainSceneFixture {
protected:
    // The screen size is global and outlives a test, so it goes back to 540 by 1110, the size at
    // which the aspect factor is 1.
    void TearDown() override {
        engine::Screen::SetSize(540, 1110);
        MainSceneFixture::TearDown();
    }
};

struct TimeScaleAtLoad {
    float before;
    float after;
};

void PrintTo(const TimeScaleAtLoad& row, std::ostream* out) {
    *out << "time scale " << row.before;
}

class FrameSettings : public FirstFrame, public ::testing::WithParamInterface<TimeScaleAtLoad> {};

TEST_P(FrameSettings, AreFixedWhenTheLevelIsCreated) {
    // Each setting starts at a value other than the expected one, except in the rows where the
    // time scale is already right, so a pass shows that loading wrote it. No frame is stepped: the
    // values must be there on creation.
    Time::SetTimeScale(GetParam().before);
    Time::SetTargetFrameRate(30);
    Time::SetVSyncCount(1);
    GCM::Playing = true;
    LoadLevel();
    EXPECT_EQ(Time::timeScale(), GetParam().after);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_EQ(Time::vSyncCount(), 0);
    EXPECT_FALSE(GCM::Playing);
}

// Time scales below 1 are raised to 1, and higher ones stay: 0.45 becomes 1, while 2 remains 2.
INSTANTIATE_TEST_SUITE_P(Cases, FrameSettings,
                         ::testing::Values(TimeScaleAtLoad{0.0f, 1.0f},
                                           TimeScaleAtLoad{0.45f, 1.0f},
                                           TimeScaleAtLoad{1.0f, 1.0f},
                                           TimeScaleAtLoad{2.0f, 2.0f}));

TEST_F(FirstFrame, CoinTextIsFilledAndTheChangeRaisedOnce) {
    engine::PlayerPrefs::SetInt("coin", 120);
    std::vector<std::string> texts;
    // The writer is static and can be set before the level exists, while the event belongs to the
    // loaded object and is subscribed afterwards. Text still empty at that point shows that
    // filling it waits for a frame.
    GCM::writeCoinText = [&](const std::string& text) { texts.push_back(text); };
    GCM& gcm = LoadLevel();
    int changes = 0;
    gcm.OnCoinChanged.Subscribe([&] { ++changes; });
    EXPECT_TRUE(texts.empty());

    world.StepFixed(4);

    EXPECT_EQ(texts, std::vector<std::string>{"120"});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(gcm.coinBalance(), 120);
}

TEST_F(FirstFrame, GangLevelsAreCounted) {
    preset.gangMode = true;
    LoadLevel();
    world.StepFixed();
    LoadLevel();
    world.StepFixed();
    // The third level is an ordinary one and must leave the count at 2. Reading it from a new GCM
    // also shows that the count carries over from one load to the next.
    preset.gangMode = false;
    GCM& ordinary = LoadLevel();
    world.StepFixed();
    EXPECT_EQ(ordinary.gangModePlayedCount(), 2);
}

TEST_F(FirstFrame, DefaultLayerIsTheMaskOfLayerZero) {
    ASSERT_EQ(engine::LayerMask::NameToLayer("Default"), 0);
    GCM& gcm = LoadLevel();
    world.StepFixed();
    // Layer 0 gives the mask 1 << 0 = 1, so a layer index stored by mistake would show up as 0.
    EXPECT_EQ(gcm.defaultLayer, 1u);
}

struct ScreenSize {
    int width;
    int height;
    float xFix;
};

void PrintTo(const ScreenSize& row, std::ostream* out) {
    *out << row.width << "x" << row.height;
}

class AspectFactor : public FirstFrame, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(AspectFactor, FollowsTheScreenRoundedToThreeDecimals) {
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    LoadLevel();
    world.StepFixed();
    EXPECT_FLOAT_EQ(GCM::xFix, GetParam().xFix);
}

// The factor is the screen's width over height, divided by 540 / 1110 and rounded. For 1080x1920
// that is 0.5625 / 0.48649 = 1.15625, which becomes 1.156.
INSTANTIATE_TEST_SUITE_P(Cases, AspectFactor,
                         ::testing::Values(ScreenSize{540, 1110, 1.0f},
                                           ScreenSize{1080, 1920, 1.156f},
                                           ScreenSize{1080, 2400, 0.925f},
                                           ScreenSize{1170, 2532, 0.95f},
                                           ScreenSize{1600, 2560, 1.285f}));

TEST_F(FirstFrame, FrameTimeFactorFollowsTheScaledSmoothedFrameTime) {
    LoadLevel();
    world.StepFixed(10);
    EXPECT_NEAR(GCM::sfm, 1.0f, 1e-4f);
    Time::SetTimeScale(0.5f);
    // The factor follows a smoothed frame time, so it needs many frames to settle after the time
    // scale changes; the tolerance is also wider than before.
    world.StepFixed(60);
    EXPECT_NEAR(GCM::sfm, 0.5f, 1e-3f);
}

class NavigationMesh : public FirstFrame {
protected:
    engine::NavMeshAgent* AddWalker(engine::World& into, const char* name) {
        engine::GameObject* walker = into.CreateGameObject(name);
        engine::NavMeshAgent* agent = walker->AddComponent<engine::NavMeshAgent>();
        // Agents start disabled, so one found enabled later was switched on by GCM.
        agent->SetEnabled(false);
        return agent;
    }

    // Only stores the callback. The surface and agent pointers stay null until LoadLevel has run
    // it, so tests must load the level before they use them.
    void BuildLevel(bool withSurface) {
        extraSceneContent = [this, withSurface](engine::GameObject& manager) {
            if (withSurface) {
                surface = manager.AddComponent<engine::NavMeshSurface>();
            }
            engine::GameObject* road = manager.world().CreateGameObject("Road");
            road->AddComponent<engine::BoxCollider>(glm::vec3(0.0f, -0.5f, 0.0f),
                                                    glm::vec3(9.0f, 1.0f, 40.0f));
            player = AddWalker(manager.world(), "Player");
            pedestrian = AddWalker(manager.world(), "Pedestrian");
            gone = AddWalker(manager.world(), "Gone");
        };
    }

    engine::NavMeshSurface* surface = nullptr;
    engine::NavMeshAgent* player = nullptr;
    engine::NavMeshAgent* pedestrian = nullptr;
    engine::NavMeshAgent* gone = nullptr;
};

TEST_F(NavigationMesh, IsBuiltFourFramesAfterTheFirstAndThenAgentsJoin) {
    BuildLevel(true);
    GCM& gcm = LoadLevel();
    gcm.RegisterAgent(player);
    gcm.RegisterAgent(gone);
    gcm.RegisterAgent(pedestrian);
    // This agent is destroyed while still registered, and it sits between the other two. Enabling
    // must pass over it and still reach the pedestrian behind it.
    world.Destroy(&gone->gameObject());

    world.StepFixed(4); // the first frame and three more
    EXPECT_FALSE(surface->hasNavMesh());
    EXPECT_FALSE(player->enabled());
    EXPECT_FALSE(gcm.agentsEnabled());

    world.StepFixed();
    EXPECT_TRUE(surface->hasNavMesh());
    EXPECT_TRUE(gcm.agentsEnabled());
    EXPECT_TRUE(player->enabled());
    EXPECT_TRUE(pedestrian->enabled());
    EXPECT_TRUE(player->isOnNavMesh());
}

TEST_F(NavigationMesh, AgentRegisteredLateIsEnabledAtOnce) {
    BuildLevel(true);
    GCM& gcm = LoadLevel();
    world.StepFixed(5);
    ASSERT_TRUE(gcm.agentsEnabled());
    // The waiting list has already been handled by now, so registration itself has to enable the
    // agent; no further frame is stepped.
    gcm.RegisterAgent(pedestrian);
    EXPECT_TRUE(pedestrian->enabled());
}

TEST_F(NavigationMesh, WithoutASurfaceAgentsAreStillEnabledAndTheGapLogged) {
    // Capture starts before the level loads, so the message is caught whichever frame logs it.
    testing_support::LogCapture log;
    BuildLevel(false);
    GCM& gcm = LoadLevel();
    gcm.RegisterAgent(player);
    world.StepFixed(5);
    EXPECT_TRUE(player->enabled());
    EXPECT_TRUE(log.Contains("no navigation-mesh surface"));
}

} // namespace
