/*
 * Decides whether a run needs something to draw on and creates it from the options. A failure is
 * explained on stderr and returned as null, with advice that depends on whether the run was
 * headless. A window that was created can still be refused, when nobody would see it.
 */
#include "app/WindowOpener.h"

#include "engine/render/Window.h"
#include "engine/time/Time.h"

#include <cstdio>
#include <cstdlib>

namespace app {

bool RunDraws(const Options& options) {
    return !options.headless || !options.screenshot.empty();
}

std::unique_ptr<engine::Window> OpenWindow(const Options& options) {
    engine::WindowOptions settings;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    // A screenshot run needs the GL context but nothing on the desktop.
    settings.hidden = !options.screenshot.empty();
    settings.offscreen = options.headless;
    settings.vSyncCount = engine::Time::vSyncCount();
    std::unique_ptr<engine::Window> window = engine::Window::Create(settings);
    if (!window) {
        if (options.headless) {
            std::fprintf(stderr, "cannot draw the screenshot: %s\n",
                         engine::Window::lastError().c_str());
        } else {
            std::fprintf(stderr,
                         "%s\nRun with --headless to play without a window, or set "
                         "SDL_VIDEODRIVER=offscreen with --screenshot for a picture.\n",
                         engine::Window::lastError().c_str());
        }
        return nullptr;
    }
    // SDL falls back to drawing offscreen when there is no display; an interactive run would
    // then go on unseen.
    const bool interactive = !options.headless && options.screenshot.empty();
    // An offscreen window is accepted if the user named a driver through the environment; a
    // variable set to nothing does not count as a choice.
    const char* chosenDriver = std::getenv("SDL_VIDEODRIVER");
    const bool driverChosen = chosenDriver != nullptr && *chosenDriver != '\0';
    if (interactive && window->offscreen() && !driverChosen) {
        std::fprintf(stderr, "no display found. Run with --headless to play without a window, "
                             "or add --screenshot FILE for a picture.\n");
        return nullptr;
    }
    return window;
}

} // namespace app
