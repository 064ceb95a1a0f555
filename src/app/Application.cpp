#include "app/Application.h"

#include "app/FrameLoop.h"
#include "app/WindowOpener.h"
#include "app/bot/AutoplayBot.h"
#include "app/bot/ScratchFolder.h"
#include "app/bot/StateDump.h"
#include "content/ContentCatalogue.h"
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
#include <cstdio>
#include <spdlog/spdlog.h>

namespace app {

namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
    interrupted = 1;
}

void OnStateDumpRequest(int) {
    bot::RequestStateDump();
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

// The report's file when asked for one; false after telling the user why it cannot be written.
bool OpenReport(const Options& options, std::unique_ptr<bot::LevelReport>& report) {
    if (options.report.empty()) {
        return true;
    }
    if (!options.autoplay) {
        spdlog::warn("--report is written only with --autoplay");
        return true;
    }
    std::string error;
    report = bot::LevelReport::Open(options.report, error);
    if (!report) {
        std::fprintf(stderr, "--report: %s\n", error.c_str());
        return false;
    }
    return true;
}

} // namespace

int RunApplication(const Options& options) {
    return RunApplication(options, content::MakeContentCatalogue());
}

int RunApplication(const Options& options, const game::ContentCatalogue& catalogue) {
    if (!game::InstallContentCatalogue(catalogue)) {
        std::fprintf(stderr,
                     "content left the catalogue incomplete; the log names what is missing\n");
        return 1;
    }
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    std::signal(SIGUSR1, OnStateDumpRequest);

    std::unique_ptr<bot::LevelReport> report;
    if (!OpenReport(options, report)) {
        return 1;
    }
    // Without a data folder of its own, autoplay plays on a fresh one: the same seed then gives
    // the same report, and the player's stored progress is left alone.
    std::unique_ptr<bot::ScratchFolder> scratch;
    if (options.autoplay && options.dataDir.empty()) {
        std::string error;
        scratch = bot::ScratchFolder::Create(error);
        if (!scratch) {
            std::fprintf(stderr, "autoplay: %s\n", error.c_str());
            return 1;
        }
    }
    const unsigned seed = ChooseSeed(options);
    engine::Random::InitState(seed);
    const auto dataDirectory = scratch ? scratch->path() : engine::DataDirectory(options.dataDir);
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
    std::unique_ptr<bot::AutoplayBot> autoplay;
    if (options.autoplay) {
        autoplay = std::make_unique<bot::AutoplayBot>(
            world,
            bot::BotSettings{.seed = seed,
                             .policy = bot::ParseOfferPolicy(options.botPolicy),
                             .levels = options.levels},
            std::move(report));
        loop.SetBot(autoplay.get());
    }
    const int exitCode = window ? loop.RunWindowed(*window) : loop.RunHeadless();
    world.SendApplicationQuit();
    engine::PlayerPrefs::Close();
    spdlog::info("stopped after {} frames", engine::Time::frameCount());
    return exitCode;
}

} // namespace app
