/*
 * Feeds the quality controller frames of a chosen length and checks when it lowers the preset. At
 * 25 frames a second each window falls below the threshold of 30, and six such windows while
 * recording cost one quality step. Most tests build their own controller with three levels through
 * Manager, then call StartRecord, without which slow frames are not what is being measured.
 */
#include "ScreensFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace screens_test {
namespace {

using game::PerformanceManager;

constexpr float SLOW_FRAME = 1.0f / 25.0f;
// 26 frames of 0.04 s close one window of just over a second.
constexpr int FRAMES_PER_WINDOW = 26;

class Performance : public ScreensTest {
protected:
    PerformanceManager& Manager() {
        engine::GameObject* object = world.CreateGameObject("PerformanceManager");
        world.DontDestroyOnLoad(object);
        auto* manager = object->AddComponent<PerformanceManager>();
        // Set before the first step, so the controller starts up with three levels and begins at
        // index 2, the best.
        manager->qualityLevels = {{0}, {1}, {2}};
        manager->criticalFpsThreashold = 30.0f;
        world.StepFixed();
        return *manager;
    }

    void RunSlowWindows(const int windows) {
        for (int frame = 0; frame < windows * FRAMES_PER_WINDOW; ++frame) {
            world.Step(SLOW_FRAME);
        }
    }
};

// The count starts over after a drop: windows 6 and 12 lower the index from 2 to 1 to 0, and
// twelve more change nothing.
TEST_F(Performance, QualityDropsAfterTheSixthCriticalWindowUntilTheWorst) {
    PerformanceManager& manager = Manager();
    ASSERT_EQ(manager.QualityIndex, 2);
    manager.StartRecord();
    RunSlowWindows(5);
    EXPECT_EQ(manager.QualityIndex, 2);
    EXPECT_NEAR(manager.LastAverageFps, 25.0f, 0.5f);
    RunSlowWindows(1);
    EXPECT_EQ(manager.QualityIndex, 1);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    RunSlowWindows(6);
    EXPECT_EQ(manager.QualityIndex, 0);
    EXPECT_FALSE(engine::QualitySettings::current().shadows);
    RunSlowWindows(12);
    EXPECT_EQ(manager.QualityIndex, 0) << "the worst preset is the floor";
}

TEST_F(Performance, StoppingTheRecordForgetsTheCriticalWindows) {
    PerformanceManager& manager = Manager();
    manager.StartRecord();
    // Five windows before the stop and five after make ten in all, yet no drop, because the stop
    // clears the count.
    RunSlowWindows(5);
    manager.StopRecord();
    EXPECT_EQ(manager.criticalCount, 0);
    manager.StartRecord();
    RunSlowWindows(5);
    EXPECT_EQ(manager.QualityIndex, 2);
    RunSlowWindows(1);
    EXPECT_EQ(manager.QualityIndex, 1);
}

TEST_F(Performance, PausedTimeStillMeasures) {
    PerformanceManager& manager = Manager();
    manager.StartRecord();
    // Game time stands still, so the windows can only close on real frame time.
    engine::Time::SetTimeScale(0.0f);
    RunSlowWindows(6);
    EXPECT_EQ(manager.QualityIndex, 1);
}

TEST_F(Performance, ManualQualityIsLeftAlone) {
    PerformanceManager& manager = Manager();
    manager.ForceQuality(1);
    manager.StartRecord();
    // Enough slow windows for two drops, had the forced level not switched them off.
    RunSlowWindows(12);
    EXPECT_EQ(manager.QualityIndex, 1);
    manager.SetAutoQuality();
    EXPECT_EQ(manager.QualityIndex, 2);
}

TEST_F(Performance, AHeldStepStaysThroughSlowFrames) {
    PerformanceManager::HeldQuality = 0;
    PerformanceManager& manager = Manager();
    // The held value is static, so it is cleared as soon as the controller has taken it up;
    // otherwise it would reach controllers made later.
    PerformanceManager::HeldQuality.reset();
    EXPECT_EQ(manager.QualityIndex, 0);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    manager.StartRecord();
    RunSlowWindows(12);
    EXPECT_EQ(manager.QualityIndex, 0);
}

TEST_F(Performance, TheRunStartAndTheMenuSwitchRecording) {
    LoadMainScene(0);
    PerformanceManager& manager = *PerformanceManager::Instance;
    EXPECT_FALSE(manager.RecordPerformances);
    Tap({270.0f, 700.0f});
    EXPECT_TRUE(manager.RecordPerformances);
    game::CanvasScript::Instance->EndGame();
    EXPECT_FALSE(manager.RecordPerformances);
}

TEST_F(Performance, LowerPresetsCapParticles) {
    engine::GameObject* object = world.CreateGameObject("Sparks");
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->main().maxParticles = 100;
    world.StepFixed();
    particles->Emit(100);
    const int atBest = particles->particleCount();
    // The first burst has to go, or its particles would count towards the second.
    particles->Clear();
    engine::QualitySettings::SetQualityLevel(0);
    particles->Emit(100);
    EXPECT_EQ(atBest, 100);
    EXPECT_EQ(particles->particleCount(), engine::QualitySettings::ParticleLimit(100));
    EXPECT_LT(particles->particleCount(), 50);
}

} // namespace
} // namespace screens_test
