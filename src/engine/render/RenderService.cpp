#include "engine/render/RenderService.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/PngWriter.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Window.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// How often meshes that no longer exist give back their GPU buffers.
constexpr int MESH_SWEEP_FRAMES = 120;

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

} // namespace

RenderService::RenderService(Window& window, int samples)
    : window_(window), pipeline_(std::make_unique<RenderPipeline>(samples)) {
    if (!pipeline_->ready()) {
        spdlog::error("the renderer's shaders did not build; frames stay black");
    }
}

RenderService::~RenderService() = default;

RenderService* RenderService::Current() {
    return World::HasCurrent() ? World::Current().FindService<RenderService>() : nullptr;
}

bool RenderService::ready() const {
    return pipeline_->ready();
}

void RenderService::AddOverlay(OverlayPass* pass) {
    if (pass != nullptr && std::find(overlays_.begin(), overlays_.end(), pass) == overlays_.end()) {
        overlays_.push_back(pass);
    }
}

void RenderService::RemoveOverlay(OverlayPass* pass) {
    std::erase(overlays_, pass);
}

void RenderService::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Render) {
        return;
    }
    DrawFrame();
    pipeline_->target().BlitToWindow(window_.drawableWidth(), window_.drawableHeight());
    window_.Present();
}

void RenderService::DrawFrame() {
    stats_ = {};
    const int width = window_.drawableWidth();
    const int height = window_.drawableHeight();
    FrameTarget& target = pipeline_->target();
    const int samples = std::min(pipeline_->samples(), QualitySettings::current().antiAliasing);
    if (!target.Ensure(width, height, std::max(0, samples))) {
        return;
    }
    if (!pipeline_->ready()) {
        pipeline_->ClearTarget(target.resolvedFramebuffer(), width, height);
        return;
    }
    const RenderRegistry& registry = World::Current().GetService<RenderRegistry>();
    bool screenDrawn = false;
    for (Camera* camera : CamerasInDrawOrder(registry)) {
        if (camera->targetTexture) {
            const unsigned framebuffer = camera->targetTexture->glFramebuffer();
            if (framebuffer != 0) {
                pipeline_->DrawCamera(*camera, registry, framebuffer, camera->pixelWidth(),
                                      camera->pixelHeight(), stats_);
            }
            continue;
        }
        if (!screenDrawn && camera->clearFlags != CameraClearFlags::SolidColor &&
            camera->clearFlags != CameraClearFlags::Skybox) {
            pipeline_->ClearTarget(target.drawFramebuffer(), width, height);
        }
        pipeline_->DrawCamera(*camera, registry, target.drawFramebuffer(), width, height, stats_);
        screenDrawn = true;
    }
    if (!screenDrawn) {
        pipeline_->ClearTarget(target.drawFramebuffer(), width, height);
    }
    target.Resolve();
    DrawOverlays(width, height);
    if (++framesDrawn_ % MESH_SWEEP_FRAMES == 0) {
        pipeline_->DropUnusedMeshes();
    }
}

void RenderService::DrawOverlays(int width, int height) {
    if (overlays_.empty()) {
        return;
    }
    std::vector<OverlayPass*> ordered = overlays_;
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [](const OverlayPass* a, const OverlayPass* b) { return a->order() < b->order(); });
    glBindFramebuffer(GL_FRAMEBUFFER, pipeline_->target().resolvedFramebuffer());
    for (OverlayPass* pass : ordered) {
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        pass->DrawOverlay(width, height);
    }
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

std::vector<std::uint8_t> RenderService::ReadFramePixels(int& width, int& height) const {
    const FrameTarget& target = pipeline_->target();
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
