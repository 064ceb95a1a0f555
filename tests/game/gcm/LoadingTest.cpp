/*
 * Runs the start of the program from the loading scene until the main scene takes over, and checks
 * when that happens and what the progress bar shows meanwhile. StartProgram sets up the SDK with a
 * chosen delay, registers and loads the loading scene, and RunUntilMainScene then steps frames
 * until the scene changes or the limit is reached. A probe beside the controller appends the bar's
 * value to a list in the fixture, which is still there once the loading scene is gone.
 */
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/GeneralScript.h"
#include "game/core/LoadingController.h"
#include "game/gcm/MainSceneFixture.h"
#include "game/sdk/Kelvari.h"
#include "support/LogCapture.h"

#include <optional>

namespace {

using game::LoadingController;

// Notes what the bar shows at the end of every frame of the loading scene.
struct BarProbe : engine::Component {
    std::vector<float>* shown = nullptr;
    void LateUpdate() override {
        shown->push_back(GetComponent<LoadingController>()->LoadingProgress());
    }
};

struct LoadingCase {
    const char* name;
    float sdkDelay;
    bool withFlagsHolder;
    // Seconds from the start until the main scene is on, or nothing when it never comes.
    std::optional<float> loadsFrom;
};

void PrintTo(const LoadingCase& row, std::ostream* out) {
    *out << row.name;
}

class Loading : public testing_support::MainSceneFixture,
                public ::testing::WithParamInterface<LoadingCase> {
protected:
    // Counted in fixed steps, at sixty to the second.
    static constexpr int SIX_SECONDS = 360;

    void StartProgram(float sdkDelay, bool withFlagsHolder) {
        const auto flags = folder.Write("flags.json", R"({"ChestRoom": true})");
        game::KelvariSettings settings;
        settings.dataDirectory = folder.path();
        settings.flagsFile = flags.string();
        settings.initDelay = sdkDelay;
        game::Kelvari::Initialize(settings);
        engine::SceneManager::Register(
            "LoadingScene", [this, withFlagsHolder](engine::World& into) {
                engine::GameObject* loading = into.CreateGameObject("Loading");
                loading->AddComponent<LoadingController>();
                // The probe has to sit on the controller's own object, because it looks the
                // controller up with GetComponent.
                loading->AddComponent<BarProbe>()->shown = &barShown;
                if (withFlagsHolder) {
                    into.CreateGameObject("Flags")->AddComponent<game::RemoteConfigsLoader>();
                }
                into.CreateGameObject("Registry")->AddComponent<game::GeneralScript>();
            });
        // Runs while the main scene is being built, so it records the flag as that scene's first
        // components would find it. The optional stays empty if the scene is never built.
        extraSceneContent = [this](engine::GameObject&) {
            flagsSeenByMainScene = game::RemoteConfigsLoader::ABTestRemoteConfig.ChestRoom;
        };
        engine::SceneManager::LoadScene("LoadingScene");
        // The load is carried out during a step; after this one the loading scene's objects exist.
        world.StepFixed();
    }

    // The time of the frame that switched to the main scene, if it came within six seconds.
    std::optional<float> RunUntilMainScene() {
        for (int frame = 0; frame < SIX_SECONDS; ++frame) {
            world.StepFixed();
            if (world.activeSceneName() == "MainScene") {
                return engine::Time::time();
            }
        }
        return std::nullopt;
    }

    std::vector<float> barShown;
    std::optional<bool> flagsSeenByMainScene;
};

TEST_P(Loading, WaitsForTheSdkTheFlagsHolderAndOneSecond) {
    const LoadingCase& row = GetParam();
    StartProgram(row.sdkDelay, row.withFlagsHolder);
    const std::optional<float> loadedAt = RunUntilMainScene();
    // Stops here on a mismatch, so that loadedAt is not dereferenced while empty below.
    ASSERT_EQ(loadedAt.has_value(), row.loadsFrom.has_value());
    if (row.loadsFrom) {
        EXPECT_GE(*loadedAt, *row.loadsFrom);
        // The margin is about nine frames. For a delay of 1.5 seconds the switch must fall from
        // 1.5 up to, but not including, 1.65 seconds.
        EXPECT_LT(*loadedAt, *row.loadsFrom + 0.15f);
        EXPECT_EQ(flagsSeenByMainScene, std::optional<bool>(true));
    } else {
        EXPECT_EQ(world.activeSceneName(), "LoadingScene");
        // No time-out: the bar just stays full.
        ASSERT_FALSE(barShown.empty());
        EXPECT_EQ(barShown.back(), 1.0f);
    }
}

// The later of one second and the SDK's delay decides: 0.2 gives 1.0 and 1.5 gives 1.5. A delay of
// a million seconds lies far beyond the frames that are run, and without the flags holder even a
// ready SDK does not start the main scene.
INSTANTIATE_TEST_SUITE_P(Cases, Loading,
                         ::testing::Values(LoadingCase{"QuickSdkStillWaitsOneSecond", 0.2f, true,
                                                       1.0f},
                                           LoadingCase{"SlowSdkIsWaitedFor", 1.5f, true, 1.5f},
                                           LoadingCase{"SdkNeverReady", 1.0e6f, true, std::nullopt},
                                           LoadingCase{"NoFlagsHolder", 0.2f, false, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Loading, BarClimbsToAboutHalfThenJumpsToFull) {
    testing_support::LogCapture log;
    StartProgram(0.2f, true);
    ASSERT_TRUE(RunUntilMainScene());
    EXPECT_TRUE(log.Contains("LOADING MAIN SCENE..."));
    // Two values are needed for the subtraction below; with fewer, the unsigned index would wrap
    // around.
    ASSERT_GE(barShown.size(), 2u);
    EXPECT_EQ(barShown.back(), 1.0f);
    // The last value is the full bar, so the one before it shows how far the bar had climbed:
    // between 0.449 and 0.551.
    const float beforeJump = barShown[barShown.size() - 2];
    EXPECT_NEAR(beforeJump, 0.5f, 0.051f);
    for (size_t i = 1; i < barShown.size(); ++i) {
        EXPECT_GE(barShown[i], barShown[i - 1]) << "frame " << i;
    }
}

// Only the single step inside StartProgram has run, so the controller is already loading while the
// main scene's own progress is still zero.
TEST_F(Loading, ControllerReportsLoadingFromItsCreation) {
    StartProgram(0.2f, true);
    const LoadingController* controller = world.FindObjectOfType<LoadingController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->IsLoading());
    EXPECT_EQ(controller->MainSceneProgress(), 0.0f);
}

} // namespace
