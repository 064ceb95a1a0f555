#pragma once

#include "app/CommandLine.h"
#include "app/FrameWorkMeter.h"
#include "app/WindowState.h"

#include <csignal>
#include <optional>

namespace engine {
class Window;
class World;
} // namespace engine

namespace app {

namespace bot {
class AttemptReporter;
class AutoplayBot;
} // namespace bot

namespace replay {
class ReplayPlayer;
class ReplayRecorder;
} // namespace replay

// Runs frames until the run is over and returns the program's exit code.
class FrameLoop {
public:
    FrameLoop(const Options& options, engine::World& world, const volatile std::sig_atomic_t& stop)
        : options_(options), world_(world), stop_(stop) {}

    // The bot acts before every frame; the loop ends when it is done and returns its code.
    void SetBot(bot::AutoplayBot* bot) { bot_ = bot; }
    // Watches a run the bot does not play, for its report.
    void SetReporter(bot::AttemptReporter* reporter) { reporter_ = reporter; }
    // Hears the frame times (unless they are fixed), focus changes and screen sizes.
    void SetRecorder(replay::ReplayRecorder* recorder, bool fixedFrameTime) {
        recorder_ = recorder;
        recordFrameTimes_ = !fixedFrameTime;
    }
    // Plays the replay's frames, with its frame times and focus changes, and ends with it.
    void SetReplay(replay::ReplayPlayer* replay) { replay_ = replay; }
    // The player's window: F11 and resizes are stored as they happen. Empty for tools.
    void SetWindowState(std::optional<WindowState> state) { windowState_ = state; }

    // Fixed frame time, no window, no GL.
    int RunHeadless();
    // SDL events into Input, a real frame time (fixed while taking a screenshot), vsync or the
    // target frame rate, and the screenshot once its frame is drawn.
    int RunWindowed(engine::Window& window);

    // The windowed run a frame at a time, for a caller whose own loop calls it (the browser's).
    void StartWindowed(engine::Window& window);
    // One frame; false once the run is over (nothing was drawn then).
    bool WindowedFrame(engine::Window& window);
    // After the last frame: the report, the window's state, the frame work line; the exit code.
    int FinishWindowed();
    const FrameWorkMeter& frameWork() const { return frameWork_; }

private:
    bool FramesLeft() const;
    int FrameIndex() const;
    void BeforeFrame();
    void AfterLastFrame();
    int ExitCode() const;
    float ReplayFrameTime(float otherwise) const;
    void WindowWentAway(bool away);
    void ToggleFullscreen(engine::Window& window);
    void SurfaceChanged(engine::Window& window);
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
    bot::AttemptReporter* reporter_ = nullptr;
    replay::ReplayRecorder* recorder_ = nullptr;
    bool recordFrameTimes_ = false;
    replay::ReplayPlayer* replay_ = nullptr;
    std::optional<WindowState> windowState_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    FrameWorkMeter frameWork_;
    std::optional<int> screenshotResult_;
    bool finished_ = false;
};

} // namespace app
