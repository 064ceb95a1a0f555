/*
 * Turns command-line options into a running game and finally into an exit code. RunApplication
 * creates a RunningGame, StartRun fills it step by step, and PlatformRunFrames takes it over to
 * run the frames; FinishRun is the closing step. The order inside StartRun matters: a replay
 * rewrites the options first, then the seed, stored preferences and screen size are settled, then
 * window, world, clock and SDK are made, and only then is the scene loaded. Recorder, replay
 * player, bot and reporter are attached last and stay owned by the RunningGame.
 */
#include "app/Application.h"

#include "app/AppPlatform.h"
#include "app/BuildInfo.h"
#include "app/FrameLoop.h"
#include "app/RunningGame.h"
#include "app/WindowOpener.h"
#include "app/WindowState.h"
#include "app/bot/AttemptReporter.h"
#include "app/bot/AutoplayBot.h"
#include "app/bot/ScratchFolder.h"
#include "app/bot/StateDump.h"
#include "app/replay/ReplayPlayer.h"
#include "app/replay/ReplayRecorder.h"
#include "app/replay/ReplayStartSettings.h"
#include "content/ContentCatalogue.h"
#include "content/ContentRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/time/Time.h"
#include "game/core/PerformanceManager.h"
#include "game/sdk/Kelvari.h"
#include "game/sdk/KelvariSettings.h"
#include "game/sdk/RemoteConfigSource.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <spdlog/spdlog.h>

namespace app {

namespace {

// A signal handler may portably write only to a volatile sig_atomic_t like this one. It is handed
// to the FrameLoop, so an interrupt asks for an orderly end rather than killing the process.
volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
    interrupted = 1;
}

// Unlike an interrupt, this does not set the stop flag, so the run goes on after the request.
void OnStateDumpRequest(int) {
    bot::RequestStateDump();
}

unsigned ChooseSeed(const Options& options) {
    if (options.seed) {
        return *options.seed;
    }
    // Without a seed from the user, the low 32 bits of the steady clock's tick count serve as one.
    // StartRun logs the result, so a run can be repeated with the same seed.
    return static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count() &
                                 0xffffffffu);
}

void ConfigureDevice(const Options& options) {
    engine::Device::Configure(engine::DeviceOptions{
        .offline = options.offline, .language = options.language, .platform = options.platform});
}

// On a desktop a small camera shake stands in for the phone's vibration.
bool WantsScreenShake(const Options& options) {
    // The platform can be overridden in the options, so this answer is right only after
    // ConfigureDevice has run.
    return !options.headless && !engine::Device::isAndroid();
}

game::KelvariSettings SdkSettings(const Options& options,
                                  const std::filesystem::path& dataDirectory) {
    game::KelvariSettings sdk;
    sdk.dataDirectory = dataDirectory;
    sdk.flagsFile = options.flagsFile;
    sdk.flagOverrides = options.flags;
    // Text that does not parse as an ads mode falls back to Available instead of stopping the run.
    sdk.adsMode = game::ParseAdsMode(options.ads).value_or(game::AdsMode::Available);
    return sdk;
}

void InitializePublisherSdk(const Options& options, const std::filesystem::path& dataDirectory) {
    game::Kelvari::Initialize(SdkSettings(options, dataDirectory));
}

// The game keeps a portrait shape in full screen: the window's, unless it was left wider.
float PortraitAspect(const WindowState& state) {
    const float aspect = static_cast<float>(state.width) / static_cast<float>(state.height);
    const WindowState portrait;
    // A 540 by 960 window keeps its own 0.5625. A square or wider one, such as 960 by 540, takes
    // the shape of a default WindowState instead.
    return aspect < 1.0f ? aspect
                         : static_cast<float>(portrait.width) / static_cast<float>(portrait.height);
}

// Gathers what a later replay needs to start from the same state. It reads the current screen
// size, so Screen::SetSize has to come first.
replay::ReplayStart RecordedStart(const Options& options, const unsigned seed,
                                  const bool screenShake,
                                  const std::vector<engine::StoredValue>& stored,
                                  const game::ABTestRemoteConfig& flags) {
    replay::ReplayStart start;
    start.version = PROGRAM_VERSION;
    start.commit = PROGRAM_COMMIT;
    start.seed = seed;
    // Headless and screenshot runs use a fixed frame time, and StartRun passes this value on to
    // the loop along with the recorder.
    start.fixedFrameTime = options.headless || !options.screenshot.empty();
    start.screenWidth = engine::Screen::width();
    start.screenHeight = engine::Screen::height();
    start.screenShake = screenShake;
    start.flags = replay::FlagAssignments(flags);
    start.ads = options.ads;
    start.platform = options.platform;
    start.offline = options.offline;
    start.language = options.language;
    start.scene = options.scene;
    // The clock is read once, so the instant and the offset from UTC belong to the same moment.
    const engine::WallTime now = engine::SystemWallTime();
    start.clockMilliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.instant.time_since_epoch())
            .count();
    start.utcOffsetSeconds = now.utcOffset.count();
    start.prefs = stored;
    start.commandLine = options.commandLine;
    return start;
}

// The report's file when asked for one; false after telling the user why it cannot be written.
bool OpenReport(const Options& options, std::unique_ptr<bot::LevelReport>& report) {
    if (options.report.empty()) {
        return true;
    }
    // Nothing would fill the report in a plain run, so the request is dropped with a warning and
    // the game still starts. The report stays null, just as when none was asked for.
    if (!options.autoplay && options.record.empty() && options.replay.empty()) {
        spdlog::warn("--report is written only with --autoplay, --record or --replay");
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

// Runs with the built-in content; the overload below takes a catalogue from the caller.
int RunApplication(const Options& options) {
    return RunApplication(options, content::MakeContentCatalogue());
}

// Returns nothing when the run is ready for its frames, or an exit code when it cannot start: 2
// for a replay that does not load or apply, 1 for the other failures.
std::optional<int> StartRun(RunningGame& run, const Options& given,
                            const game::ContentCatalogue& catalogue) {
    if (!game::InstallContentCatalogue(catalogue)) {
        std::fprintf(stderr,
                     "content left the catalogue incomplete; the log names what is missing\n");
        return 1;
    }
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    std::signal(SIGUSR1, OnStateDumpRequest);

    // A replay brings its own seed, flags, settings and stored progress.
    run.options = given;
    // A reference to the copy inside run, so the replay's changes below reach the rest of the
    // start-up, while the given options stay as they were typed.
    Options& options = run.options;
    std::optional<replay::Replay> replayed;
    if (!given.replay.empty()) {
        std::string error;
        replayed = replay::LoadReplay(given.replay, PROGRAM_VERSION, error);
        if (replayed) {
            error = replay::ApplyReplayStart(replayed->start, options);
        }
        // One check covers both steps: the text comes from LoadReplay if loading failed, otherwise
        // from ApplyReplayStart, which leaves it empty on success.
        if (!error.empty()) {
            std::fprintf(stderr, "--replay %s: %s\n", given.replay.c_str(), error.c_str());
            return 2;
        }
    }

    std::unique_ptr<bot::LevelReport> report;
    if (!OpenReport(options, report) || !PlatformReport(options, report)) {
        return 1;
    }
    // Without a data folder of its own, autoplay plays on a fresh one: the same seed then gives
    // the same report, and the player's stored progress is left alone. A replay always does,
    // from the progress it recorded.
    if ((options.autoplay && options.dataDir.empty()) || replayed) {
        std::string error;
        run.scratch = bot::ScratchFolder::Create(error);
        if (!run.scratch) {
            std::fprintf(stderr, "%s: %s\n", replayed ? "--replay" : "autoplay", error.c_str());
            return 1;
        }
    }
    const unsigned seed = ChooseSeed(options);
    // Seeded before the world and the scene exist, so random draws made while they are built come
    // from the chosen seed too.
    engine::Random::InitState(seed);
    const auto dataDirectory =
        run.scratch ? run.scratch->path() : engine::DataDirectory(options.dataDir);
    // From here on the preferences are open, so each early return below closes them first.
    engine::PlayerPrefs::Open(dataDirectory / "prefs.db");
    spdlog::info("seed {}, data folder '{}'", seed, dataDirectory.string());
    if (replayed) {
        // Must come before the SDK and the scene start, so that they find the recorded progress
        // rather than an empty store.
        replay::RestorePrefs(replayed->start.prefs);
    }
    // A snapshot from before the game runs. Taken later, it could already hold values the start-up
    // itself wrote, and a replay would begin from the wrong progress.
    const std::vector<engine::StoredValue> storedAtStart = options.record.empty()
                                                               ? std::vector<engine::StoredValue>{}
                                                               : engine::PlayerPrefs::AllValues();

    // The player's own window comes back as they left it; tools and replays get what they ask.
    const bool playersWindow = !options.headless && options.screenshot.empty() && !replayed;
    WindowState windowState{options.windowWidth, options.windowHeight, options.fullscreen};
    if (playersWindow) {
        const WindowState stored = LoadWindowState(windowState);
        // A size given on the command line beats the stored one, but full screen is on if either
        // asks for it. With 540 by 960 given and a stored full screen 600 by 1000, the result is
        // 540 by 960 in full screen.
        if (!options.windowGiven) {
            windowState.width = stored.width;
            windowState.height = stored.height;
        }
        windowState.fullscreen = options.fullscreen || stored.fullscreen;
    }
    engine::Screen::SetSize(windowState.width, windowState.height);
    // Made before the world, so the world and its renderer go first and the GL context last.
    if (RunDraws(options)) {
        // OpenWindow reads its size from options, so it gets a copy with the settled size while
        // the run's own options keep the requested one.
        Options opening = options;
        opening.windowWidth = windowState.width;
        opening.windowHeight = windowState.height;
        run.window = OpenWindow(opening);
        if (!run.window) {
            engine::PlayerPrefs::Close();
            return 1;
        }
        run.window->SetLetterboxAspect(PortraitAspect(windowState));
        run.window->SetFullscreen(windowState.fullscreen);
    }

    ConfigureDevice(options);
    run.world = std::make_unique<engine::World>();
    engine::World& world = *run.world;
    // A replay uses the recorded setting, even if this machine would choose differently.
    const bool screenShake = replayed ? replayed->start.screenShake : WantsScreenShake(options);
    engine::Haptics::SetScreenShake(screenShake);
    // True for a replay as well, since both kinds of run take their time from the start record.
    const bool recording = !options.record.empty() || replayed;
    // Built even when nothing is recorded, because its fixed frame time is needed further down.
    // The flags are read here, ahead of the SDK's initialization.
    const replay::ReplayStart start =
        replayed ? replayed->start
                 : RecordedStart(options, seed, screenShake, storedAtStart,
                                 game::ReadRemoteConfig(SdkSettings(options, dataDirectory)));
    if (recording) {
        // Time away from the game is read off the run's own clock, so a replay sees it again.
        replay::RunOnRecordedClock(start);
    }
    InitializePublisherSdk(options, dataDirectory);
    game::PerformanceManager::HeldQuality = options.quality;
    content::RegisterContent();
    const std::string scene = options.scene.empty() ? content::FIRST_SCENE : options.scene;
    // The content is registered just before this, and the clock and the SDK are already in place,
    // so the scene's first code sees the run's own time and flags.
    engine::SceneManager::LoadScene(scene);

    if (!options.record.empty()) {
        std::string error;
        run.recorder = replay::ReplayRecorder::Open(options.record, start, error);
        if (!run.recorder) {
            std::fprintf(stderr, "--record: %s\n", error.c_str());
            engine::PlayerPrefs::Close();
            return 1;
        }
        run.recorder->Listen(world.GetService<engine::Input>());
    }
    if (replayed) {
        // The replay's contents move into the player, so replayed must not be read after this. The
        // start record above is a separate copy and stays valid.
        run.player = std::make_unique<replay::ReplayPlayer>(std::move(*replayed));
        run.player->Install(world);
    }

    run.loop = std::make_unique<FrameLoop>(options, world, interrupted);
    FrameLoop& loop = *run.loop;
    // The report goes to one owner: the bot when it plays, otherwise an AttemptReporter that
    // watches a recorded or replayed run.
    if (options.autoplay) {
        run.autoplay = std::make_unique<bot::AutoplayBot>(
            world,
            bot::BotSettings{.seed = seed,
                             .policy = bot::ParseOfferPolicy(options.botPolicy),
                             .levels = options.levels},
            std::move(report));
        loop.SetBot(run.autoplay.get());
    } else if (report) {
        run.reporter = std::make_unique<bot::AttemptReporter>(seed, std::move(report));
        loop.SetReporter(run.reporter.get());
    }
    // The loop gets plain pointers while run keeps ownership. The recorder and the replay player
    // are null when the run has none.
    loop.SetRecorder(run.recorder.get(), start.fixedFrameTime);
    loop.SetReplay(run.player.get());
    // Only the player's own window passes its state on; headless, screenshot and replay runs pass
    // none, so they do not stand in for the player's choice.
    loop.SetWindowState(playersWindow ? std::optional<WindowState>(windowState) : std::nullopt);
    return std::nullopt;
}

// Closes a run that StartRun brought up completely. The recorder is finished first, with the
// number of input frames applied, before quitting can change anything else.
int FinishRun(RunningGame& run, const int exitCode) {
    if (run.recorder) {
        run.recorder->Finish(run.world->GetService<engine::Input>().framesApplied());
    }
    // The quit message goes out while the preferences are still open, so code that reacts to it
    // can still store values.
    run.world->SendApplicationQuit();
    engine::PlayerPrefs::Close();
    spdlog::info("stopped after {} frames", engine::Time::frameCount());
    return exitCode;
}

int RunApplication(const Options& given, const game::ContentCatalogue& catalogue) {
    // Held on the heap because ownership passes to PlatformRunFrames. If the start fails, whatever
    // was already built is released here.
    auto run = std::make_unique<RunningGame>();
    if (const std::optional<int> stopped = StartRun(*run, given, catalogue)) {
        return *stopped;
    }
    return PlatformRunFrames(std::move(run));
}

} // namespace app
