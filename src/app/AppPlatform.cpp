/*
 * Supplies the desktop versions of the platform hooks: the report passes through untouched, and
 * the frame loop runs in the window if there is one or headless if not, before FinishRun closes
 * the run.
 */
#include "app/AppPlatform.h"

#include "app/RunningGame.h"

namespace app {

bool PlatformReport(const Options&, std::unique_ptr<bot::LevelReport>&) {
    return true;
}

int PlatformRunFrames(std::unique_ptr<RunningGame> run) {
    const int exitCode =
        run->window ? run->loop->RunWindowed(*run->window) : run->loop->RunHeadless();
    return FinishRun(*run, exitCode);
}

} // namespace app
