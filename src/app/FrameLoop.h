#pragma once

#include "app/CommandLine.h"

#include <csignal>

namespace engine {
class Window;
class World;
} // namespace engine

namespace app {

namespace bot {
class AutoplayBot;
}

// Runs frames until the run is over and returns the program's exit code.
class FrameLoop {
public:
    FrameLoop(const Options& options, engine::World& world, const volatile std::sig_atomic_t& stop)
        : options_(options), world_(world), stop_(stop) {}

    // The bot acts before every frame; the loop ends when it is done and returns its code.
    void SetBot(bot::AutoplayBot* bot) { bot_ = bot; }

    // Fixed frame time, no window, no GL.
    int RunHeadless();
    // SDL events into Input, a real frame time (fixed while taking a screenshot), vsync or the
    // target frame rate, and the screenshot once its frame is drawn.
    int RunWindowed(engine::Window& window);

private:
    bool FramesLeft() const;
    void BeforeFrame();
    int ExitCode() const;
    // False when the window was closed.
    bool PumpEvents(engine::Window& window);
    float NextFrameTime();
    void WaitForTargetFrameRate() const;
    bool ScreenshotDue() const;
    int TakeScreenshot() const;

    const Options& options_;
    engine::World& world_;
    const volatile std::sig_atomic_t& stop_;
    double lastFrameStart_ = 0.0;
    bot::AutoplayBot* bot_ = nullptr;
};

} // namespace app
