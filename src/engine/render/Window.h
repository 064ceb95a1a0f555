#pragma once

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "slapstreet";
    int width = 540;
    int height = 1110;
    bool resizable = true;
    // Created hidden; for screenshots and tests, which also work on the offscreen driver.
    bool hidden = false;
    // Use SDL's offscreen driver: a real GL context without a display.
    bool offscreen = false;
    int vSyncCount = 0;
};

// The SDL window and its OpenGL 3.3 core context. Keeps Screen's size up to date.
class Window {
public:
    // Null, with a logged reason, when there is no display or no usable GL.
    static std::unique_ptr<Window> Create(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size in pixels the game is drawn at: the whole drawable (which high-DPI screens make
    // larger than the window's size), or in full screen the portrait letterbox inside it.
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    // Where that area sits in the whole drawable, from its bottom left, and the whole size.
    int areaX() const { return areaX_; }
    int areaY() const { return areaY_; }
    int outputWidth() const { return outputWidth_; }
    int outputHeight() const { return outputHeight_; }
    bool letterboxed() const { return areaX_ != 0 || areaY_ != 0; }
    // A borderless window over the whole display; the game keeps `aspect` (width over height)
    // inside it, with black bars. Off gives the window back its size.
    void SetFullscreen(bool fullscreen);
    bool fullscreen() const { return fullscreen_; }
    void SetLetterboxAspect(float aspect) { letterboxAspect_ = aspect; }
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    bool offscreen() const { return offscreen_; }
    // Reads the sizes again after a resize.
    void RefreshSize();
    void SetVSync(int count);
    void Present();
    // How long the last Present waited for the display (and the driver's queued drawing).
    double lastPresentSeconds() const { return lastPresentSeconds_; }
    void MakeCurrent();
    SDL_Window* sdlWindow() const { return window_; }
    // The reason the last Create failed.
    static const std::string& lastError();

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    unsigned contextId_ = 0;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    int areaX_ = 0;
    int areaY_ = 0;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    bool fullscreen_ = false;
    float letterboxAspect_ = 540.0f / 1110.0f;
    bool offscreen_ = false;
    bool ownsVideo_ = false;
    int vSync_ = -1;
    double lastPresentSeconds_ = 0.0;
};

} // namespace engine
