/*
 * Runs the main scene without a player, for benchmarks that need a real level. Construction opens
 * a temporary store, resets state shared by the whole process, and installs content and the SDK.
 * After that a caller loads a level, taps to start the run and may then turn pedestrians into
 * chasers. Much of the state lives in statics of the game and engine, so it is set afresh for each
 * run and partly reset at the end.
 */
#include "MainSceneRun.h"

#include "content/ContentCatalogue.h"
#include "content/ContentRegistry.h"
#include "content/scenes/GameScenes.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "game/core/CanvasScript.h"
#include "game/core/GCM.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/hud/ZoneUIScript.h"
#include "game/level/LevelScript.h"
#include "game/player/PlayerScript.h"
#include "game/sdk/Kelvari.h"
#include "game/street/PedestrianScript.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <spdlog/spdlog.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace level_bench {

namespace {

// The middle of the screen, where no control sits on the menu.
constexpr glm::vec2 EMPTY_SCREEN{270.0f, 700.0f};

} // namespace

BenchDataFolder::BenchDataFolder() {
    static std::atomic<int> counter = 0;
    // The process id separates concurrent programs and the counter separates folders within one
    // program, so two runs never share a store.
    path_ =
        std::filesystem::temp_directory_path() /
        ("slapstreet-level-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    engine::PlayerPrefs::Open(path_ / "prefs.db");
}

// Closes the store before deleting its files, and ignores deletion errors because a destructor
// must not throw.
BenchDataFolder::~BenchDataFolder() {
    engine::PlayerPrefs::Close();
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// The folder member is declared before the world, so the store is already open here and closes
// only after the world has been destroyed.
MainSceneRun::MainSceneRun() {
    spdlog::set_level(spdlog::level::warn);
    engine::Screen::SetSize(540, 1110);
    engine::Device::Configure({});
    // Picks the last preset: with three presets the index is 2.
    engine::QualitySettings::SetQualityLevel(
        static_cast<int>(engine::QualitySettings::presets().size()) - 1);
    engine::Time::SetTimeScale(1.0f);
    game::CanvasScript::hooks = {};
    game::ZoneUIScript::WonLastGame = false;
    game::GCM::Playing = false;
    game::RemoteConfigsLoader::ABTestRemoteConfig = {};
    // Consent is written before the SDK is initialized below, so the answer is already stored by
    // then.
    engine::PlayerPrefs::SetInt("KelvariConsent", 1);
    finger_ = std::make_shared<engine::ScriptedInput>();
    world_.GetService<engine::Input>().UseScript(finger_);
    // A constructor has no return value to report failure with, and no level could be measured
    // without the content, so the process stops.
    if (!game::InstallContentCatalogue(content::MakeContentCatalogue())) {
        std::abort();
    }
    content::RegisterContent();
    game::KelvariSettings settings;
    settings.dataDirectory = folder_.path();
    settings.initDelay = 0.0f;
    game::Kelvari::Initialize(settings);
}

// This body runs before the members are destroyed, so the hooks are cleared while the world still
// exists.
MainSceneRun::~MainSceneRun() {
    game::CanvasScript::hooks = {};
    game::GCM::Playing = false;
    engine::Time::SetTimeScale(1.0f);
}

// Sets the level index before asking for the scene. The caller still has to step the world to
// reach the first frame.
void MainSceneRun::RequestLevel(const int level) {
    game::GCM::SetCl(level);
    engine::SceneManager::LoadScene(content::MAIN_SCENE);
}

void MainSceneRun::Load(const int level) {
    RequestLevel(level);
    StepToFirstFrame();
}

// Press and release each get a frame of their own, so that the input sees the finger down before
// it sees it lifted.
void MainSceneRun::StartRun() {
    finger_->Press(EMPTY_SCREEN);
    world_.StepFixed();
    finger_->Release();
    world_.StepFixed();
}

int MainSceneRun::StartChasers(const int count) {
    if (game::PlayerScript::Instance == nullptr) {
        return 0;
    }
    const glm::vec3 player = game::PlayerScript::t->position();
    std::vector<game::PedestrianScript*> standing;
    for (game::PedestrianScript* pedestrian : world_.FindObjectsOfType<game::PedestrianScript>()) {
        // Leaves out pedestrians that already chase, have fallen, have used their one reaction or
        // are bonus ones.
        if (!pedestrian->chasing && !pedestrian->fell && !pedestrian->once &&
            !pedestrian->bonusPed) {
            standing.push_back(pedestrian);
        }
    }
    const auto distance = [player](game::PedestrianScript* pedestrian) {
        return glm::length(pedestrian->transform().position() - player);
    };
    // Nearest first, so that the front of the list holds the ones to start.
    std::sort(standing.begin(), standing.end(),
              [&distance](game::PedestrianScript* a, game::PedestrianScript* b) {
                  return distance(a) < distance(b);
              });
    // Asking for 25 when 18 are standing starts 18, and that smaller number is returned.
    const size_t wanted = std::min(standing.size(), static_cast<size_t>(count));
    for (size_t i = 0; i < wanted; ++i) {
        // As after a slap: the pedestrian has had its one reaction and now runs after.
        standing[i]->once = true;
        standing[i]->StartChase();
    }
    return static_cast<int>(wanted);
}

// The order of the tests matters: each instance is checked for null before its members are read,
// and the player's position is read last.
bool MainSceneRun::Running() {
    return game::GCM::Playing && game::PlayerScript::Instance != nullptr &&
           !game::PlayerScript::Instance->dead && game::LevelScript::Instance != nullptr &&
           game::PlayerScript::t->position().z < game::LevelScript::Instance->finishZ;
}

// Without a level there is nothing to count, so the answer is 0.
int MainSceneRun::ChaserCount() {
    return game::LevelScript::Instance == nullptr
               ? 0
               : static_cast<int>(game::LevelScript::Instance->currentChasing.size());
}

} // namespace level_bench
