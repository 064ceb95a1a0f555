#pragma once

#include "engine/core/Service.h"
#include "engine/render/RenderStats.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class FrameTarget;
class OverlayPass;
class RenderPipeline;
class ScenePass;
class Window;

// Draws every camera, then every overlay pass, in the Render phase of the frame, and shows the
// result in the window. Only worlds with a window get one; headless worlds create no GL objects.
class RenderService : public Service {
public:
    // `samples` is the multisampling of the 3D scene; 0 turns it off.
    explicit RenderService(Window& window, int samples = 4);
    ~RenderService() override;

    // The current world's renderer; null headless.
    static RenderService* Current();

    void AddOverlay(OverlayPass* pass);
    void RemoveOverlay(OverlayPass* pass);
    // Passes drawn into every screen camera's scene, in the order they were added.
    void AddScenePass(ScenePass* pass);
    void RemoveScenePass(ScenePass* pass);

    // Draws the frame without showing it; the Render phase draws and shows.
    void DrawFrame();
    void OnFrame(FramePhase phase) override;
    // Kept frames (the default) are drawn off the window so they can be read back. Unkept, a
    // scaled-down scene is stretched straight into the window and the overlays are drawn
    // there: one full-window copy less each frame, and nothing to read.
    void SetFrameKept(bool kept) { frameKept_ = kept; }

    // The last drawn frame as RGBA8, rows bottom to top, at the window's size whatever the
    // render scale; empty, with a log line, when it went straight to the window.
    std::vector<std::uint8_t> ReadFramePixels(int& width, int& height) const;
    bool SaveScreenshot(const std::filesystem::path& file) const;

    const RenderStats& stats() const { return stats_; }
    // The size the screen cameras drew the last frame's 3D scene at: the window's size times the
    // quality preset's render scale.
    int sceneWidth() const;
    int sceneHeight() const;
    Window& window() { return window_; }
    bool ready() const;

private:
    // Sizes the scene target for this frame; false when it cannot be made.
    bool PrepareScene();
    // The screen cameras into the scene target, resolved.
    void DrawScene();
    void DrawStraightToWindow();
    void DrawScreenCameras(int width, int height);
    void DrawScenePasses(const Camera& camera, unsigned framebuffer, int width, int height);
    // Stretches a scaled-down scene to the window's size; returns what overlays draw over.
    FrameTarget& Upscale(int windowWidth, int windowHeight);
    const FrameTarget& output() const;
    void DrawOverlays(unsigned framebuffer, int width, int height);

    Window& window_;
    std::unique_ptr<RenderPipeline> pipeline_;
    // Window-sized frame the scaled scene is stretched into; none at a render scale of 1.
    std::unique_ptr<FrameTarget> upscaled_;
    std::vector<OverlayPass*> overlays_;
    std::vector<ScenePass*> scenePasses_;
    RenderStats stats_;
    int framesDrawn_ = 0;
    bool frameKept_ = true;
    bool frameInWindowOnly_ = false;
};

} // namespace engine
