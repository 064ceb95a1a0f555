#include "app/FrameLoop.h"

#include "app/bot/AutoplayBot.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderService.h"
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

double SecondsNow() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

void TellInputTheSurface(engine::World& world, const engine::Window& window) {
    world.GetService<engine::Input>().SetSurface({window.windowWidth(), window.windowHeight()},
                                                 {window.drawableWidth(), window.drawableHeight()});
}

} // namespace

bool FrameLoop::FramesLeft() const {
    return stop_ == 0 && (!options_.frames || engine::Time::frameCount() < *options_.frames) &&
           (bot_ == nullptr || !bot_->finished());
}

void FrameLoop::BeforeFrame() {
    if (bot_ != nullptr) {
        bot_->BeforeFrame();
    }
}

int FrameLoop::ExitCode() const {
    return bot_ != nullptr ? bot_->exitCode() : 0;
}

int FrameLoop::RunHeadless() {
    while (FramesLeft()) {
        BeforeFrame();
        world_.StepFixed();
    }
    return ExitCode();
}

int FrameLoop::RunWindowed(engine::Window& window) {
    auto& renderer = world_.AddService<engine::RenderService>(window);
    // Only a screenshot reads a frame back; the player's frames go straight to the window.
    renderer.SetFrameKept(!options_.screenshot.empty());
    TellInputTheSurface(world_, window);
    if (!options_.screenshot.empty() && options_.frames && *options_.frames < options_.atFrame) {
        spdlog::warn("--frames {} ends the run before the screenshot at frame {}", *options_.frames,
                     options_.atFrame);
    }
    lastFrameStart_ = SecondsNow();
    while (FramesLeft()) {
        if (!PumpEvents(window)) {
            break;
        }
        window.SetVSync(engine::Time::vSyncCount());
        BeforeFrame();
        world_.Step(NextFrameTime());
        if (ScreenshotDue()) {
            return TakeScreenshot();
        }
        WaitForTargetFrameRate();
    }
    return ExitCode();
}

bool FrameLoop::PumpEvents(engine::Window& window) {
    auto& input = world_.GetService<engine::Input>();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            return false;
        }
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                window.RefreshSize();
                TellInputTheSurface(world_, window);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                world_.SendApplicationPause(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                world_.SendApplicationPause(false);
                break;
            default:
                break;
            }
        }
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
