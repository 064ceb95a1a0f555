#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/FrameTarget.h"
#include "engine/render/GlShader.h"
#include "engine/render/GpuMeshCache.h"
#include "engine/render/ParticleBatcher.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ShadowMap.h"

#include <memory>

namespace engine {

class Camera;
class RenderRegistry;
class Texture;

// The GL side of drawing a frame: shaders, buffers and the passes of each camera.
class RenderPipeline {
public:
    explicit RenderPipeline(int samples);
    ~RenderPipeline();
    RenderPipeline(const RenderPipeline&) = delete;
    RenderPipeline& operator=(const RenderPipeline&) = delete;

    // False when a shader did not build; nothing is drawn then.
    bool ready() const { return ready_; }
    int samples() const { return samples_; }
    FrameTarget& target() { return target_; }

    // Shadows, the sky or clear, opaque meshes, blended meshes, particles, then the copy of the
    // depth buffer for a camera that asks for it.
    void DrawCamera(Camera& camera, const RenderRegistry& registry, unsigned framebuffer, int width,
                    int height, RenderStats& stats);
    void ClearTarget(unsigned framebuffer, int width, int height);
    void DropUnusedMeshes() { meshes_.DropExpired(); }

private:
    struct Lighting {
        glm::vec3 direction{0.0f, -1.0f, 0.0f};
        glm::vec3 color{0.0f};
        float shadowStrength = 0.0f;
        glm::mat4 lightViewProjection{1.0f};
    };

    Lighting LightFor(const Camera& camera, const RenderRegistry& registry) const;
    void DrawShadows(const Lighting& lighting, RenderStats& stats);
    void ClearForCamera(const Camera& camera);
    void DrawSky(const glm::mat4& viewProjection, glm::vec3 cameraPosition, RenderStats& stats);
    // The lit programs of a camera's meshes: one for textured batches and one for those drawn
    // with the white texture, which skips the texture read (the same program when per pixel).
    struct LitPrograms {
        GlShader* textured = nullptr;
        GlShader* untextured = nullptr;
    };

    // The per-pixel or the per-vertex lit shaders, as the preset and the shadows ask, with their
    // uniforms set.
    LitPrograms SetLitUniforms(const Camera& camera, const glm::mat4& view,
                               const glm::mat4& viewProjection, const Lighting& lighting);
    void SetLitUniformsOf(GlShader& shader, bool perPixel, const Camera& camera,
                          const glm::mat4& view, const glm::mat4& viewProjection,
                          const Lighting& lighting);
    void DrawMeshes(const std::vector<DrawBatch>& batches, const LitPrograms& programs,
                    RenderStats& stats);
    void DrawParticles(const Camera& camera, const RenderRegistry& registry, const glm::mat4& view,
                       const glm::mat4& viewProjection, const Frustum& frustum, RenderStats& stats);
    static void ApplyBlend(BlendMode blend);
    static void CopyDepth(Camera& camera, unsigned framebuffer, int width, int height);

    int samples_ = 0;
    bool ready_ = false;
    GlShader lit_;
    GlShader vertexLit_;
    GlShader vertexLitUntextured_;
    GlShader shadow_;
    GlShader sky_;
    GlShader particle_;
    GpuMeshCache meshes_;
    std::shared_ptr<Texture> white_;
    FrameTarget target_;
    ShadowMap shadowMap_;
    bool shadowsAvailable_ = false;
    DrawList drawList_;
    ParticleBatcher particles_;
    unsigned instanceBuffer_ = 0;
    unsigned emptyVertexArray_ = 0;
    unsigned particleVertexArray_ = 0;
    unsigned particleVertexBuffer_ = 0;
    unsigned particleIndexBuffer_ = 0;
};

} // namespace engine
