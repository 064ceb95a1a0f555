/*
 * Opens an SDL window with a GL context and works out which part of it the game draws in. Create
 * starts video, sets the context attributes, opens the window, makes the context and checks its
 * version, in that order; a failure at any of these steps returns null and the destructor undoes
 * what was done so far. RefreshSize derives the drawing area from the window's pixel size and
 * passes it to Screen, so it has to run after each change of size or full-screen state.
 */
#include "engine/render/Window.h"

#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"
#include "engine/render/Screen.h"

#include <SDL.h>
#include <cmath>
#include <spdlog/spdlog.h>
#include <string_view>

namespace engine {

namespace {

std::string lastFailure;

#ifndef __EMSCRIPTEN__
// epoxy reports a version as major × 10 + minor, so 33 means 3.3.
constexpr int MIN_GL_VERSION = 33;
#endif

std::unique_ptr<Window> Fail(std::string reason) {
    lastFailure = std::move(reason);
    spdlog::error("{}", lastFailure);
    return nullptr;
}

// SDL reads these attributes when it creates the window and the context, so they must be set
// before both.
void RequestCoreProfile() {
#ifdef __EMSCRIPTEN__
    // WebGL2.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

} // namespace

const std::string& Window::lastError() {
    return lastFailure;
}

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    // The hint only matters while SDL picks its driver, so it must come before the video start
    // below.
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return Fail(fmt::format("no display: cannot start video ({})", SDL_GetError()));
    }
    std::unique_ptr<Window> window(new Window());
    // Set right after video has started, so that each early return below also shuts it down
    // through the destructor.
    window->ownsVideo_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    // Asks SDL which driver is really in use, as it can differ from what options.offscreen
    // requested.
    window->offscreen_ = driver != nullptr && std::string_view(driver) == "offscreen";

    RequestCoreProfile();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    if (options.hidden || window->offscreen_) {
        flags |= SDL_WINDOW_HIDDEN;
    }
    window->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, options.width), std::max(1, options.height), flags);
    if (window->window_ == nullptr) {
        return Fail(fmt::format("cannot open a {}×{} window with OpenGL ({})", options.width,
                                options.height, SDL_GetError()));
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (window->context_ == nullptr) {
        return Fail(fmt::format("cannot create an OpenGL 3.3 core context ({})", SDL_GetError()));
    }
    // SDL has just made the new context current. The id lets a Texture tell whether its GL name
    // belongs to this context.
    window->contextId_ = GlContext::NextId();
    GlContext::SetCurrentId(window->contextId_);
#ifndef __EMSCRIPTEN__
    if (epoxy_gl_version() < MIN_GL_VERSION) {
        return Fail(fmt::format("OpenGL {}.{} found; 3.3 core is needed", epoxy_gl_version() / 10,
                                epoxy_gl_version() % 10));
    }
#endif
    spdlog::info("OpenGL {} on {} ({} driver)",
                 reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                 reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                 driver == nullptr ? "unknown" : driver);
    window->SetVSync(options.vSyncCount);
    window->RefreshSize();
    return window;
}

// Also runs on a half-built window from Create, hence the null checks. The context goes before its
// window, and video goes last.
Window::~Window() {
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
        GlContext::SetCurrentId(0);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (ownsVideo_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void Window::RefreshSize() {
    SDL_GL_GetDrawableSize(window_, &outputWidth_, &outputHeight_);
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    outputWidth_ = std::max(1, outputWidth_);
    outputHeight_ = std::max(1, outputHeight_);
    drawableWidth_ = outputWidth_;
    drawableHeight_ = outputHeight_;
    areaX_ = 0;
    areaY_ = 0;
    const float outputAspect = static_cast<float>(outputWidth_) / static_cast<float>(outputHeight_);
    // An output of 1920×1080 with the default aspect of 540/1110 is too wide: the width becomes
    // 525 and areaX_ (1920 - 525) / 2 = 697. A 1080×2400 output is too tall: the height becomes
    // 2220 and areaY_ 90. An aspect of 0 or less turns the bars off, and a new aspect takes effect
    // only at the next refresh.
    if (fullscreen_ && letterboxAspect_ > 0.0f) {
        if (outputAspect > letterboxAspect_) {
            drawableWidth_ =
                std::max(1, static_cast<int>(
                                std::lround(static_cast<float>(outputHeight_) * letterboxAspect_)));
            areaX_ = (outputWidth_ - drawableWidth_) / 2;
        } else {
            drawableHeight_ = std::max(
                1,
                static_cast<int>(std::lround(static_cast<float>(outputWidth_) / letterboxAspect_)));
            areaY_ = (outputHeight_ - drawableHeight_) / 2;
        }
    }
    // Screen is given the letterboxed area, not the whole output.
    Screen::SetSize(drawableWidth_, drawableHeight_);
    float diagonal = 0.0f;
    // When offscreen, or when SDL cannot tell the density, Screen keeps the DPI it had.
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (!offscreen_ && display >= 0 &&
        SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) == 0) {
        Screen::SetDpi(diagonal);
    }
}

void Window::SetFullscreen(const bool fullscreen) {
    if (fullscreen == fullscreen_) {
        return;
    }
    const Uint32 mode = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    if (SDL_SetWindowFullscreen(window_, mode) != 0) {
        spdlog::warn("cannot {} full screen ({})", fullscreen ? "go" : "leave", SDL_GetError());
        return;
    }
    // The flag must change before RefreshSize, which letterboxes only in full screen. After a
    // failed switch both stay as they were.
    fullscreen_ = fullscreen;
    RefreshSize();
}

void Window::SetVSync(int count) {
    // vSync_ starts at -1, so a first request for 0 still reaches the driver.
    if (count == vSync_) {
        return;
    }
    vSync_ = count;
#ifndef __EMSCRIPTEN__
    // In the browser a frame shows at each of its animation frames, whatever is asked.
    if (SDL_GL_SetSwapInterval(count > 0 ? 1 : 0) != 0 && count > 0) {
        spdlog::warn("vertical sync is not available here ({})", SDL_GetError());
    }
#endif
}

void Window::Present() {
    const Uint64 start = SDL_GetPerformanceCounter();
    SDL_GL_SwapWindow(window_);
    lastPresentSeconds_ = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                          static_cast<double>(SDL_GetPerformanceFrequency());
}

// The id is changed only if SDL made the switch, so it keeps matching the context that is really
// current.
void Window::MakeCurrent() {
    if (SDL_GL_MakeCurrent(window_, context_) == 0) {
        GlContext::SetCurrentId(contextId_);
    }
}

} // namespace engine
