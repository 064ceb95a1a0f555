/*
 * Drives the world one frame at a time, with or without a window, until one of several end
 * conditions holds. A headless run only prepares and steps each frame; a windowed one also pumps
 * SDL events, measures the frame time, meters the work and takes the screenshot. StartWindowed has
 * to come before the first WindowedFrame, and FinishWindowed after the last. The optional bot,
 * reporter, recorder and replay hook in just before each step, and recorder and replay share the
 * frame index counted by Input, so an event is played back at the frame where it was recorded.
 */
#include "app/FrameLoop.h"

#include "app/bot/AttemptReporter.h"
#include "app/bot/AutoplayBot.h"
#include "app/replay/ReplayPlayer.h"
#include "app/replay/ReplayRecorder.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/time/Time.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <spdlog/spdlog.h>
#include <thread>

namespace app {

namespace {

// A stall (a debugger, a dragged window) must not turn into one giant step of game time.
constexpr float MAX_FRAME_TIME = 0.1f;

// A steady clock does not jump when the system time is changed, so differences between two
// readings can be used as durations. The value itself has no meaning as a time of day.
double SecondsNow() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

void TellInputTheSurface(engine::World& world, const engine::Window& window) {
    world.GetService<engine::Input>().SetSurface(
        {window.windowWidth(), window.windowHeight()},
        {window.outputWidth(), window.outputHeight()},
        {window.areaX(), window.areaY(), window.drawableWidth(), window.drawableHeight()});
}

} // namespace

// Asked before a frame, so the counts are exclusive: with --frames 10 a frame starts while
// frameCount is 0 to 9. stop_ is read afresh each time because a signal handler may change it
// between frames.
bool FrameLoop::FramesLeft() const {
    return stop_ == 0 && !world_.quitRequested() &&
           (!options_.frames || engine::Time::frameCount() < *options_.frames) &&
           (bot_ == nullptr || !bot_->finished()) &&
           (replay_ == nullptr || FrameIndex() < replay_->frames());
}

int FrameLoop::FrameIndex() const {
    return world_.GetService<engine::Input>().framesApplied();
}

void FrameLoop::BeforeFrame() {
    if (replay_ != nullptr) {
        replay_->BeforeFrame(world_, FrameIndex());
    }
    if (recorder_ != nullptr &&
        (engine::Screen::width() != screenWidth_ || engine::Screen::height() != screenHeight_)) {
        // The first frame's size is in the start line; later ones are events.
        if (screenWidth_ != 0) {
            recorder_->ScreenSize(FrameIndex(), engine::Screen::width(), engine::Screen::height());
        }
    }
    screenWidth_ = engine::Screen::width();
    screenHeight_ = engine::Screen::height();
    if (bot_ != nullptr) {
        bot_->BeforeFrame();
    }
    if (reporter_ != nullptr) {
        reporter_->BeforeFrame(world_);
    }
}

void FrameLoop::AfterLastFrame() {
    if (reporter_ != nullptr) {
        reporter_->Finish(world_);
    }
    if (windowState_) {
        SaveWindowState(*windowState_);
    }
}

// A recording made with a fixed frame time holds no times of its own, so an index without one
// falls back to the fixed step instead of the caller's value.
float FrameLoop::ReplayFrameTime(const float otherwise) const {
    if (replay_ == nullptr) {
        return otherwise;
    }
    return replay_->FrameTime(FrameIndex()).value_or(engine::Time::fixedFrameTime());
}

int FrameLoop::ExitCode() const {
    return bot_ != nullptr ? bot_->exitCode() : 0;
}

int FrameLoop::RunHeadless() {
    while (FramesLeft()) {
        BeforeFrame();
        world_.Step(ReplayFrameTime(engine::Time::fixedFrameTime()));
    }
    AfterLastFrame();
    return ExitCode();
}

int FrameLoop::RunWindowed(engine::Window& window) {
    StartWindowed(window);
    while (WindowedFrame(window)) {
        WaitForTargetFrameRate();
    }
    return FinishWindowed();
}

void FrameLoop::StartWindowed(engine::Window& window) {
    auto& renderer = world_.AddService<engine::RenderService>(window);
    // Only a screenshot reads a frame back; the player's frames go straight to the window.
    renderer.SetFrameKept(!options_.screenshot.empty());
    TellInputTheSurface(world_, window);
    if (!options_.screenshot.empty() && options_.frames && *options_.frames < options_.atFrame) {
        spdlog::warn("--frames {} ends the run before the screenshot at frame {}", *options_.frames,
                     options_.atFrame);
    }
    // Sets the reference for the first elapsed time. Left at 0, the first frame would measure from
    // the clock's epoch and be clamped to the full 0.1 s.
    lastFrameStart_ = SecondsNow();
}

bool FrameLoop::WindowedFrame(engine::Window& window) {
    if (finished_ || !FramesLeft()) {
        return false;
    }
    const double start = SecondsNow();
    if (!PumpEvents(window)) {
        return false;
    }
    // Applied again each frame, so a change the game makes to the vsync count takes effect on the
    // next one.
    window.SetVSync(engine::Time::vSyncCount());
    BeforeFrame();
    // NextFrameTime runs even when a replay supplies the time, because it also moves
    // lastFrameStart_, which the frame rate wait counts from.
    const float frameTime = ReplayFrameTime(NextFrameTime());
    if (recorder_ != nullptr && recordFrameTimes_) {
        // Records the value after clamping, exactly what Step receives, and under the index the
        // frame has before it is stepped.
        recorder_->FrameTime(FrameIndex(), frameTime);
    }
    world_.Step(frameTime);
    // Time spent presenting is taken off, since it can be mere waiting for the display: 16 ms in
    // all with 12 ms in the present counts as 4 ms of work.
    frameWork_.Add(SecondsNow() - start - window.lastPresentSeconds());
    if (ScreenshotDue()) {
        AfterLastFrame();
        // Tells FinishWindowed that the closing steps are done, so the report is not finished
        // twice, and makes any further WindowedFrame call return false.
        finished_ = true;
        screenshotResult_ = TakeScreenshot();
        return false;
    }
    return true;
}

int FrameLoop::FinishWindowed() {
    if (!finished_) {
        AfterLastFrame();
        finished_ = true;
    }
    spdlog::info("frame work: mean {:.2f} ms over {} frames at quality {}",
                 frameWork_.MeanMilliseconds(), frameWork_.frames(),
                 engine::QualitySettings::GetQualityLevel());
    // Once a screenshot was attempted, its success or failure decides the exit code, ahead of the
    // bot's.
    return screenshotResult_ ? *screenshotResult_ : ExitCode();
}

void FrameLoop::WindowWentAway(const bool away) {
    // A replay plays the focus changes it recorded, not the ones of the window showing it;
    // the bot plays on whether or not anyone watches.
    if (replay_ != nullptr || bot_ != nullptr) {
        return;
    }
    if (recorder_ != nullptr) {
        recorder_->Focus(FrameIndex(), away);
    }
    world_.SendApplicationPause(away);
}

void FrameLoop::ToggleFullscreen(engine::Window& window) {
    window.SetFullscreen(!window.fullscreen());
    SurfaceChanged(window);
}

void FrameLoop::SurfaceChanged(engine::Window& window) {
    // The sizes must be refreshed first, as Input is given what the window reports.
    window.RefreshSize();
    TellInputTheSurface(world_, window);
    if (!windowState_) {
        return;
    }
    windowState_->fullscreen = window.fullscreen();
    // The size is kept only while windowed. A 540x1110 window switched to full screen is stored as
    // 540x1110 fullscreen, so the windowed size is not lost.
    if (!window.fullscreen()) {
        windowState_->width = window.windowWidth();
        windowState_->height = window.windowHeight();
    }
    SaveWindowState(*windowState_);
}

bool FrameLoop::PumpEvents(engine::Window& window) {
    auto& input = world_.GetService<engine::Input>();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            return false;
        }
        // Key repeats are skipped, or holding F11 would flip the mode over and over.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 &&
            event.key.repeat == 0) {
            ToggleFullscreen(window);
        }
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                SurfaceChanged(window);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                WindowWentAway(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                WindowWentAway(false);
                break;
            default:
                break;
            }
        }
        // Input gets F11 and window events as well, in the order they arrived; only a quit ends
        // the pump before reaching this.
        input.QueueEvent(event);
    }
    return true;
}

float FrameLoop::NextFrameTime() {
    const double now = SecondsNow();
    const float elapsed = static_cast<float>(now - lastFrameStart_);
    lastFrameStart_ = now;
    // A screenshot shows the same frame on every run.
    if (!options_.screenshot.empty()) {
        return engine::Time::fixedFrameTime();
    }
    return std::clamp(elapsed, 0.0f, MAX_FRAME_TIME);
}

void FrameLoop::WaitForTargetFrameRate() const {
    const int target = engine::Time::targetFrameRate();
    if (engine::Time::vSyncCount() > 0 || target <= 0 || !options_.screenshot.empty()) {
        return;
    }
    // Counts from the start of the frame, so its work is part of the interval: at a target of 50 a
    // frame is due after 20 ms, and 5 ms of work leaves 15 ms to sleep. A late frame does not
    // sleep.
    const double due = lastFrameStart_ + 1.0 / static_cast<double>(target);
    const double wait = due - SecondsNow();
    if (wait > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
}

bool FrameLoop::ScreenshotDue() const {
    return !options_.screenshot.empty() && engine::Time::frameCount() >= options_.atFrame;
}

int FrameLoop::TakeScreenshot() const {
    const auto* renderer = world_.FindService<engine::RenderService>();
    if (renderer == nullptr || !renderer->SaveScreenshot(options_.screenshot)) {
        spdlog::error("screenshot '{}' was not written", options_.screenshot);
        return 1;
    }
    spdlog::info("screenshot of frame {} written to '{}'", engine::Time::frameCount(),
                 options_.screenshot);
    return 0;
}

} // namespace app
