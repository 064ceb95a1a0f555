#include "app/Application.h"

#include "app/FrameLoop.h"
#include "app/WindowOpener.h"
#include "content/ContentRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/haptics/Haptics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/time/Time.h"
#include "game/sdk/Kelvari.h"
#include "game/sdk/KelvariSettings.h"

#include <chrono>
#include <csignal>
#include <spdlog/spdlog.h>

namespace app {

namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
    interrupted = 1;
}

unsigned ChooseSeed(const Options& options) {
    if (options.seed) {
        return *options.seed;
    }
    return static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count() &
                                 0xffffffffu);
}

void ConfigureDevice(const Options& options) {
    engine::Device::Configure(engine::DeviceOptions{
        .offline = options.offline, .language = options.language, .platform = options.platform});
}

void ConfigureHaptics(const Options& options) {
    // On a desktop a small camera shake stands in for the phone's vibration.
    engine::Haptics::SetScreenShake(!options.headless && !engine::Device::isAndroid());
}

void InitializePublisherSdk(const Options& options, const std::filesystem::path& dataDirectory) {
    game::KelvariSettings sdk;
    sdk.dataDirectory = dataDirectory;
    sdk.flagsFile = options.flagsFile;
    sdk.flagOverrides = options.flags;
    sdk.adsMode = game::ParseAdsMode(options.ads).value_or(game::AdsMode::Available);
    game::Kelvari::Initialize(std::move(sdk));
}

} // namespace

int RunApplication(const Options& options) {
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    const unsigned seed = ChooseSeed(options);
    engine::Random::InitState(seed);
    const auto dataDirectory = engine::DataDirectory(options.dataDir);
    engine::PlayerPrefs::Open(dataDirectory / "prefs.db");
    spdlog::info("seed {}, data folder '{}'", seed, dataDirectory.string());

    engine::Screen::SetSize(options.windowWidth, options.windowHeight);
    // Made before the world, so the world and its renderer go first and the GL context last.
    std::unique_ptr<engine::Window> window;
    if (RunDraws(options)) {
        window = OpenWindow(options);
        if (!window) {
            engine::PlayerPrefs::Close();
            return 1;
        }
    }

    ConfigureDevice(options);
    engine::World world;
    ConfigureHaptics(options);
    InitializePublisherSdk(options, dataDirectory);
    content::RegisterContent();
    const std::string scene = options.scene.empty() ? content::FIRST_SCENE : options.scene;
    engine::SceneManager::LoadScene(scene);

    FrameLoop loop(options, world, interrupted);
    const int exitCode = window ? loop.RunWindowed(*window) : loop.RunHeadless();
    world.SendApplicationQuit();
    engine::PlayerPrefs::Close();
    spdlog::info("stopped after {} frames", engine::Time::frameCount());
    return exitCode;
}

} // namespace app
