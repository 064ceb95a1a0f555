/*
 * Draws one frame at a time: sizes the pipeline's scene target, draws the cameras and scene passes
 * into it, resolves it, brings it to the window's size, lays the overlays on top and presents.
 * DrawFrame leaves an image that can be read back, while DrawStraightToWindow stretches a reduced
 * scene into the window and leaves none. Both call PrepareScene before DrawScene. They share
 * upscaled_ and frameInWindowOnly_, from which output() and ReadFramePixels learn where the last
 * frame ended up.
 */
#include "engine/render/RenderService.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameTarget.h"
#include "engine/render/Gl.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/PngWriter.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/ScenePass.h"
#include "engine/render/Window.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// How often meshes that no longer exist give back their GPU buffers.
constexpr int MESH_SWEEP_FRAMES = 120;

// Texture cameras come first, so a screen camera showing such a texture samples this frame's
// image. Within each group lower depth draws first, and the stable sort keeps registration order
// on ties: screen 0, texture 5, screen -1 becomes texture 5, screen -1, screen 0.
std::vector<Camera*> CamerasInDrawOrder(const RenderRegistry& registry) {
    std::vector<Camera*> cameras = registry.cameras;
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        const bool aTexture = a->targetTexture != nullptr;
        const bool bTexture = b->targetTexture != nullptr;
        if (aTexture != bTexture) {
            return aTexture;
        }
        return a->depth < b->depth;
    });
    return cameras;
}

int Scaled(int size, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

} // namespace

RenderService::RenderService(Window& window, int samples)
    : window_(window), pipeline_(std::make_unique<RenderPipeline>(samples)) {
    // Not fatal: the service stays usable, and DrawFrame then only clears its target.
    if (!pipeline_->ready()) {
        spdlog::error("the renderer's shaders did not build; frames stay black");
    }
}

// Defined here because the unique_ptr members need the complete RenderPipeline and FrameTarget
// types to delete them.
RenderService::~RenderService() = default;

RenderService* RenderService::Current() {
    return World::HasCurrent() ? World::Current().FindService<RenderService>() : nullptr;
}

bool RenderService::ready() const {
    return pipeline_->ready();
}

// Keeps a bare pointer without owning it, so a pass must be removed before it is destroyed. Null
// and repeated passes are ignored, so one removal is enough however often a pass was added.
void RenderService::AddOverlay(OverlayPass* pass) {
    if (pass != nullptr && std::find(overlays_.begin(), overlays_.end(), pass) == overlays_.end()) {
        overlays_.push_back(pass);
    }
}

void RenderService::RemoveOverlay(OverlayPass* pass) {
    std::erase(overlays_, pass);
}

void RenderService::AddScenePass(ScenePass* pass) {
    if (pass != nullptr &&
        std::find(scenePasses_.begin(), scenePasses_.end(), pass) == scenePasses_.end()) {
        scenePasses_.push_back(pass);
    }
}

void RenderService::RemoveScenePass(ScenePass* pass) {
    std::erase(scenePasses_, pass);
}

void RenderService::DrawScenePasses(const Camera& camera, unsigned framebuffer, int width,
                                    int height) {
    if (scenePasses_.empty()) {
        return;
    }
    const glm::mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    for (ScenePass* pass : scenePasses_) {
        // Bound again for every pass, since the one before may have left another framebuffer or
        // viewport set.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, width, height);
        pass->DrawInScene(camera, viewProjection, width, height, stats_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // A depth clear obeys the depth mask, so leaving writes off here would keep a later clear from
    // touching the depth buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void RenderService::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Render) {
        return;
    }
    // The direct route pays off only when the scene is smaller than the window; at full scale
    // Upscale makes no copy that could be saved. A letterboxed window needs the blit with an
    // offset instead.
    if (!frameKept_ && !window_.letterboxed() && pipeline_->ready() &&
        QualitySettings::RenderScale() < 1.0f) {
        DrawStraightToWindow();
    } else if (window_.letterboxed()) {
        DrawFrame();
        output().BlitToWindowArea(window_.areaX(), window_.areaY(), window_.drawableWidth(),
                                  window_.drawableHeight());
    } else {
        DrawFrame();
        output().BlitToWindow(window_.drawableWidth(), window_.drawableHeight());
    }
    window_.Present();
}

int RenderService::sceneWidth() const {
    return pipeline_->target().width();
}

int RenderService::sceneHeight() const {
    return pipeline_->target().height();
}

// A non-null upscaled_ means the last frame was stretched, so paths that do not stretch must reset
// it or a stale image would be read.
const FrameTarget& RenderService::output() const {
    return upscaled_ ? *upscaled_ : pipeline_->target();
}

bool RenderService::PrepareScene() {
    // Cleared once per frame, so the counts add up over all cameras and scene passes.
    stats_ = {};
    const float scale = QualitySettings::RenderScale();
    const int windowWidth = window_.drawableWidth();
    const int windowHeight = window_.drawableHeight();
    // A scale of 1 or more uses the window's size unchanged, so the scene is never larger than the
    // window.
    const int width = scale < 1.0f ? Scaled(windowWidth, scale) : windowWidth;
    const int height = scale < 1.0f ? Scaled(windowHeight, scale) : windowHeight;
    // The lower of the two limits wins: 4 from the constructor and 2 from the quality settings
    // give 2.
    const int samples = std::min(pipeline_->samples(), QualitySettings::current().antiAliasing);
    return pipeline_->target().Ensure(width, height, std::max(0, samples));
}

void RenderService::DrawScene() {
    FrameTarget& target = pipeline_->target();
    DrawScreenCameras(target.width(), target.height());
    target.Resolve();
    // Counting before the test puts the first sweep on the 120th scene, not the first.
    if (++framesDrawn_ % MESH_SWEEP_FRAMES == 0) {
        pipeline_->DropUnusedMeshes();
    }
}

void RenderService::DrawFrame() {
    frameInWindowOnly_ = false;
    if (!PrepareScene()) {
        return;
    }
    const int windowWidth = window_.drawableWidth();
    const int windowHeight = window_.drawableHeight();
    if (!pipeline_->ready()) {
        FrameTarget& target = pipeline_->target();
        // Clears the resolved framebuffer directly, because this path skips DrawScene and with it
        // the Resolve that would fill it.
        pipeline_->ClearTarget(target.resolvedFramebuffer(), target.width(), target.height());
        Upscale(windowWidth, windowHeight);
        return;
    }
    DrawScene();
    // Overlays go on after the stretch, so they are drawn at window resolution even when the scene
    // is not.
    FrameTarget& frame = Upscale(windowWidth, windowHeight);
    DrawOverlays(frame.resolvedFramebuffer(), frame.width(), frame.height());
}

void RenderService::DrawStraightToWindow() {
    if (!PrepareScene()) {
        return;
    }
    DrawScene();
    const int windowWidth = window_.drawableWidth();
    const int windowHeight = window_.drawableHeight();
    // The window-sized copy would only be read back, and nobody reads this frame.
    upscaled_.reset();
    // Must come before the overlays, which are drawn into the window's own framebuffer 0 and would
    // be covered by the blit.
    pipeline_->target().BlitToWindow(windowWidth, windowHeight);
    DrawOverlays(0, windowWidth, windowHeight);
    frameInWindowOnly_ = true;
}

void RenderService::DrawScreenCameras(int width, int height) {
    FrameTarget& target = pipeline_->target();
    const RenderRegistry& registry = World::Current().GetService<RenderRegistry>();
    bool screenDrawn = false;
    for (Camera* camera : CamerasInDrawOrder(registry)) {
        if (camera->targetTexture) {
            const unsigned framebuffer = camera->targetTexture->glFramebuffer();
            // Zero means the texture has no framebuffer; drawing with it would land in the window
            // instead.
            if (framebuffer != 0) {
                pipeline_->DrawCamera(*camera, registry, framebuffer, camera->pixelWidth(),
                                      camera->pixelHeight(), stats_);
            }
            continue;
        }
        // A first screen camera that does not clear colour itself would otherwise draw over the
        // previous frame. Later ones are left alone, so they can layer over what is already there.
        if (!screenDrawn && camera->clearFlags != CameraClearFlags::SolidColor &&
            camera->clearFlags != CameraClearFlags::Skybox) {
            pipeline_->ClearTarget(target.drawFramebuffer(), width, height);
        }
        pipeline_->DrawCamera(*camera, registry, target.drawFramebuffer(), width, height, stats_);
        DrawScenePasses(*camera, target.drawFramebuffer(), width, height);
        screenDrawn = true;
    }
    if (!screenDrawn) {
        pipeline_->ClearTarget(target.drawFramebuffer(), width, height);
    }
}

FrameTarget& RenderService::Upscale(int windowWidth, int windowHeight) {
    FrameTarget& scene = pipeline_->target();
    if (scene.width() == windowWidth && scene.height() == windowHeight) {
        upscaled_.reset();
        return scene;
    }
    if (!upscaled_) {
        upscaled_ = std::make_unique<FrameTarget>();
    }
    if (!upscaled_->Ensure(windowWidth, windowHeight, 0)) {
        // The window then stretches the small scene itself, and the UI comes out blurred.
        upscaled_.reset();
        return scene;
    }
    // Reads the resolved image because GL refuses a stretching blit from a multisampled
    // framebuffer.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.resolvedFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, upscaled_->resolvedFramebuffer());
    glBlitFramebuffer(0, 0, scene.width(), scene.height(), 0, 0, windowWidth, windowHeight,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return *upscaled_;
}

void RenderService::DrawOverlays(unsigned framebuffer, int width, int height) {
    if (overlays_.empty()) {
        return;
    }
    // Sorting a copy leaves overlays_ in the order of adding, which decides between equal order()
    // values. Lower values are drawn first and so lie underneath.
    std::vector<OverlayPass*> ordered = overlays_;
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [](const OverlayPass* a, const OverlayPass* b) { return a->order() < b->order(); });
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    for (OverlayPass* pass : ordered) {
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that an opaque frame stays opaque: 0.5 over 1 gives 0.5 + 1
        // × 0.5 = 1, where the colour factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        pass->DrawOverlay(width, height);
    }
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

std::vector<std::uint8_t> RenderService::ReadFramePixels(int& width, int& height) const {
    if (frameInWindowOnly_) {
        spdlog::error("the last frame went straight to the window and cannot be read back; "
                      "keep frames with SetFrameKept(true) to read them");
        width = 0;
        height = 0;
        return {};
    }
    const FrameTarget& target = output();
    width = target.width();
    height = target.height();
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u);
    if (pixels.empty()) {
        return pixels;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.resolvedFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return pixels;
}

bool RenderService::SaveScreenshot(const std::filesystem::path& file) const {
    int width = 0;
    int height = 0;
    const std::vector<std::uint8_t> pixels = ReadFramePixels(width, height);
    if (pixels.empty()) {
        spdlog::error("screenshot '{}': nothing has been drawn yet", file.string());
        return false;
    }
    return WritePng(file, width, height, pixels);
}

} // namespace engine
