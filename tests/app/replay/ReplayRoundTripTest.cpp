/*
 * Runs the game from its loading scene twice with the same setup, once with scripted fingers while
 * a recorder listens and once from that recording, and requires both runs to look the same on each
 * of 420 frames. Play owns the setup and the frame loop; its callbacks decide where input comes
 * from and what happens before the world goes. Seen turns a frame into a line of text, and the
 * test compares those lines.
 */
#include "app/replay/ReplayPlayer.h"
#include "app/replay/ReplayRecorder.h"
#include "content/ContentCatalogue.h"
#include "content/ContentRegistry.h"
#include "content/scenes/GameScenes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/random/Random.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "game/core/CanvasScript.h"
#include "game/core/GCM.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/hud/ZoneUIScript.h"
#include "game/level/LevelScript.h"
#include "game/player/PlayerScript.h"
#include "game/sdk/Kelvari.h"
#include "support/PrefsFolder.h"
#include "support/TempFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 1110;
constexpr int FRAMES = 420;
constexpr const char* VERSION = "round-trip";

// What a player would see of the run on one frame.
std::string Seen() {
    // The stream keeps six significant digits, so positions are compared at that precision. A
    // frame without a player or a level leaves that part out.
    std::ostringstream seen;
    seen << game::GCM::Playing;
    if (const game::PlayerScript* player = game::PlayerScript::Instance) {
        const glm::vec3 at = player->transform().position();
        seen << " " << at.x << " " << at.z;
    }
    if (const game::LevelScript* level = game::LevelScript::Instance) {
        seen << " slaps " << level->totalSlapCount;
    }
    return seen.str();
}

// The game as the program starts it, on a fresh store, with `takeInput` deciding who holds
// the finger; the frames as seen.
std::vector<std::string> Play(const std::function<void(engine::World&)>& takeInput,
                              const std::function<void(engine::World&)>& afterwards = {}) {
    // Declared before the world, so the store is still there while the world is destroyed.
    testing_support::PrefsFolder store;
    engine::World world;
    engine::Screen::SetSize(WIDTH, HEIGHT);
    engine::Device::Configure({});
    engine::QualitySettings::SetQualityLevel(
        static_cast<int>(engine::QualitySettings::presets().size()) - 1);
    // These statics outlive a world, and values left by the first run could make the second start
    // differently.
    game::CanvasScript::hooks = {};
    game::ZoneUIScript::WonLastGame = false;
    game::GCM::Playing = false;
    game::RemoteConfigsLoader::ABTestRemoteConfig = {};
    engine::PlayerPrefs::SetInt("KelvariConsent", 1);
    EXPECT_TRUE(game::InstallContentCatalogue(content::MakeContentCatalogue()));
    content::RegisterContent();
    // Both runs start from the same random state, a condition for comparing them frame by frame.
    engine::Random::InitState(23);
    game::KelvariSettings sdk;
    sdk.dataDirectory = store.path();
    game::Kelvari::Initialize(sdk);
    // The input source is in place before the loading scene and the first step, so no frame passes
    // without it.
    takeInput(world);
    engine::SceneManager::LoadScene(content::LOADING_SCENE);
    std::vector<std::string> frames;
    for (int frame = 0; frame < FRAMES; ++frame) {
        world.StepFixed();
        frames.push_back(Seen());
    }
    if (afterwards) {
        afterwards(world);
    }
    game::CanvasScript::hooks = {};
    return frames;
}

// Two fingers tapping on one frame, one finger tapping twice within a frame, and a drag that
// leaves the screen on the left and then on the right.
std::shared_ptr<engine::ScriptedInput> AwkwardFingers() {
    auto script = std::make_shared<engine::ScriptedInput>();
    const glm::vec2 middle{WIDTH / 2.0f, HEIGHT * 0.6f};
    script->PressAtFrame(100, middle).ReleaseAtFrame(101);
    script->PressAtFrame(130, {100.0f, 400.0f}, 0).PressAtFrame(130, {440.0f, 400.0f}, 1);
    script->ReleaseAtFrame(131, 0).ReleaseAtFrame(131, 1);
    script->PressAtFrame(150, middle).ReleaseAtFrame(150).PressAtFrame(150, middle + 40.0f);
    script->ReleaseAtFrame(150);
    script->PressAtFrame(170, middle);
    // The drag starts at x 270, heads for x -80 by frame 200 and then for x 630, beyond the width
    // of 540, by frame 260.
    script->SlideAtFrames(170, 200, {-80.0f, middle.y});
    script->SlideAtFrames(200, 260, {WIDTH + 90.0f, middle.y + 30.0f});
    script->ReleaseAtFrame(300);
    return script;
}

TEST(ReplayRoundTrip, TwoTapsOnAFrameAndADragPastTheEdgesReplayTheSame) {
    const testing_support::TempFolder folder;
    const std::filesystem::path file = folder / "awkward.replay";
    app::replay::ReplayStart start;
    // LoadReplay is given this same version below.
    start.version = VERSION;
    std::unique_ptr<app::replay::ReplayRecorder> recorder;
    const std::vector<std::string> played = Play(
        [&](engine::World& world) {
            std::string error;
            recorder = app::replay::ReplayRecorder::Open(file, start, error);
            ASSERT_TRUE(recorder) << error;
            recorder->Listen(world.GetService<engine::Input>());
            world.GetService<engine::Input>().UseScript(AwkwardFingers());
        },
        [&](engine::World& world) {
            // Finish gets the number of frames the input applied, which the loaded replay must
            // report as 420. The recorder is destroyed while the world and the input it listened
            // to still exist.
            recorder->Finish(world.GetService<engine::Input>().framesApplied());
            recorder.reset();
        });
    // rfind from 0 matches only at the start, where "1 " means that GCM::Playing is set. Two runs
    // that never began would also agree, so this and the steering checks below prove there was
    // something to replay.
    ASSERT_NE(played.back().rfind("1 ", 0), std::string::npos) << "the run never started";
    const auto xAt = [&played](const int frame) {
        std::istringstream seen(played[static_cast<size_t>(frame)]);
        int playing = 0;
        float x = 0.0f;
        // On a frame without a player this read finds no number and x is 0.
        seen >> playing >> x;
        return x;
    };
    ASSERT_LT(xAt(200), xAt(170) - 1.0f) << "the drag to the left did not steer";
    ASSERT_GT(xAt(260), xAt(200) + 1.0f) << "the drag to the right did not steer";

    std::string error;
    std::optional<app::replay::Replay> replay = app::replay::LoadReplay(file, VERSION, error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->frames, FRAMES);
    app::replay::ReplayPlayer player(std::move(*replay));
    const std::vector<std::string> replayed =
        Play([&player](engine::World& world) { player.Install(world); });
    for (int frame = 0; frame < FRAMES; ++frame) {
        ASSERT_EQ(replayed[frame], played[frame]) << "frame " << frame;
    }
}

} // namespace
