// The browser runs the game from its animation frames: main returns to the page at once, so
// the run lives on the heap for as long as the page.
#include "app/AppPlatform.h"
#include "app/RunningGame.h"
#include "app/bot/LevelReport.h"
#include "app/web/WebPage.h"
#include "engine/prefs/PlayerPrefs.h"

#include <emscripten.h>
#include <spdlog/spdlog.h>

namespace app {

namespace {

// Where attempts are written when the page asked for no report; the page hears each line.
constexpr const char* PAGE_REPORT = "/attempts.jsonl";

RunningGame* running = nullptr;

void Frame() {
    RunningGame& run = *running;
    if (!run.loop->WindowedFrame(*run.window)) {
        emscripten_cancel_main_loop();
        const int exitCode = FinishRun(run, run.loop->FinishWindowed());
        web::PageStopped(exitCode);
        return;
    }
    web::PageFrame(*run.world, run.loop->frameWork());
}

} // namespace

bool PlatformReport(const Options&, std::unique_ptr<bot::LevelReport>& report) {
    if (!report) {
        std::string error;
        report = bot::LevelReport::Open(PAGE_REPORT, error);
        if (!report) {
            spdlog::warn("the page hears no attempts: {}", error);
            return true;
        }
    }
    report->SetEcho(web::PageAttempt);
    return true;
}

int PlatformRunFrames(std::unique_ptr<RunningGame> run) {
    if (!run->window) {
        const int exitCode = run->loop->RunHeadless();
        return FinishRun(*run, exitCode);
    }
    engine::PlayerPrefs::SetCommitListener(web::SyncStore);
    web::PageStarted();
    run->loop->StartWindowed(*run->window);
    running = run.release();
    // 0: at the browser's animation frames; true: main does not go on past here.
    emscripten_set_main_loop(Frame, 0, true);
    return 0;
}

} // namespace app
