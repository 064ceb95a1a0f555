/*
 * Draws everything one camera sees through OpenGL. DrawCamera computes the light, lets the draw
 * list sort the visible renderers into shadow, opaque and blended batches, and uploads all their
 * instance data once into a buffer that the shadow and mesh passes both read. The passes then run
 * in a fixed order and hand GL state such as blending, culling and depth writes on to one another,
 * so moving one means checking what it leaves set. Shaders, buffers and the shadow map are made in
 * the constructor, which therefore needs a current GL context, and are reused for every camera.
 */
#include "engine/render/RenderPipeline.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/Texture.h"

#include <cstddef>
#include <string>

namespace engine {

namespace {

constexpr int SHADOW_MAP_SIZE = 2048;
// The shadow map has a unit of its own so that it stays bound while the batches swap material
// textures on unit 0.
constexpr int MATERIAL_TEXTURE_UNIT = 0;
constexpr int SHADOW_TEXTURE_UNIT = 1;

// Records the layout in the bound vertex array and ties it to the buffer bound to GL_ARRAY_BUFFER
// at that moment, so both must be bound before the call. The offset is in bytes and passed as a
// pointer, as GL expects.
void ParticleAttribute(GLuint location, int size, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(ParticleBatcher::Vertex),
                          reinterpret_cast<const void*>(offset));
}

glm::vec3 Rgb(glm::vec4 color) {
    return glm::vec3(color);
}

} // namespace

RenderPipeline::RenderPipeline(int samples) : samples_(samples) {
    const std::string inputs = shaders::LIT_INPUTS;
    const std::string fog = shaders::FOG;
    const std::string light = shaders::LIGHT;
    // The && chain stops at the first program that fails, leaving the later ones unbuilt, and
    // DrawCamera then draws nothing. Shared pieces go in front of the main source because GLSL
    // needs functions declared before use. The per-vertex programs take the light code in the
    // vertex stage, the per-pixel one in the fragment stage.
    ready_ = lit_.Build("lit", (inputs + shaders::LIT_VERTEX).c_str(),
                        (fog + light + shaders::LIT_FRAGMENT).c_str()) &&
             vertexLit_.Build("vertex-lit", (inputs + light + shaders::VERTEX_LIT_VERTEX).c_str(),
                              (fog + shaders::VERTEX_LIT_FRAGMENT).c_str()) &&
             vertexLitUntextured_.Build(
                 "vertex-lit untextured", (inputs + light + shaders::VERTEX_LIT_VERTEX).c_str(),
                 ("#define UNTEXTURED\n" + fog + shaders::VERTEX_LIT_FRAGMENT).c_str()) &&
             shadow_.Build("shadow", shaders::SHADOW_VERTEX, shaders::SHADOW_FRAGMENT) &&
             sky_.Build("sky", shaders::SKY_VERTEX, shaders::SKY_FRAGMENT) &&
             particle_.Build("particle", shaders::PARTICLE_VERTEX,
                             (fog + shaders::PARTICLE_FRAGMENT).c_str());
    // Plain white leaves a color unchanged when multiplied, and DrawMeshes recognizes it to pick
    // the untextured program.
    white_ = Texture::SolidColor(glm::vec4(1.0f));
    // A failed shadow map is not fatal: LightFor then reports no shadows and the rest still draws.
    shadowsAvailable_ = shadowMap_.Create(SHADOW_MAP_SIZE);
    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &emptyVertexArray_);
    glGenVertexArrays(1, &particleVertexArray_);
    glGenBuffers(1, &particleVertexBuffer_);
    glGenBuffers(1, &particleIndexBuffer_);
    glBindVertexArray(particleVertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVertexBuffer_);
    ParticleAttribute(0, 3, offsetof(ParticleBatcher::Vertex, position));
    ParticleAttribute(1, 4, offsetof(ParticleBatcher::Vertex, color));
    ParticleAttribute(2, 2, offsetof(ParticleBatcher::Vertex, uv));
    ParticleAttribute(3, 1, offsetof(ParticleBatcher::Vertex, sprite));
    // The index buffer binding is part of the vertex array's state. It must be bound while the
    // array is, so that DrawParticles gets it back by binding the array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleIndexBuffer_);
    glBindVertexArray(0);
}

// Deletes GL objects, so the context must still be current here.
RenderPipeline::~RenderPipeline() {
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &emptyVertexArray_);
    glDeleteVertexArrays(1, &particleVertexArray_);
    glDeleteBuffers(1, &particleVertexBuffer_);
    glDeleteBuffers(1, &particleIndexBuffer_);
}

void RenderPipeline::ClearTarget(unsigned framebuffer, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    // glClear obeys the depth mask; with writes left off the depth buffer would keep its old
    // contents.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

RenderPipeline::Lighting RenderPipeline::LightFor(const Camera& camera,
                                                  const RenderRegistry& registry) const {
    Lighting lighting;
    // Only the first registered light counts. Without one the defaults remain: black light, so
    // just the ambient color shows, and a direction that is not zero, which the later normalize
    // needs.
    const Light* sun = registry.lights.empty() ? nullptr : registry.lights.front();
    if (sun == nullptr) {
        return lighting;
    }
    lighting.direction = sun->transform().forward();
    lighting.color = Rgb(sun->color) * sun->intensity;
    if (shadowsAvailable_ && QualitySettings::current().shadows &&
        sun->shadows != LightShadows::None && sun->shadowStrength > 0.0f) {
        const Transform& eye = camera.transform();
        const float extent = std::max(1.0f, sun->shadowDistance);
        // Centers the shadow area ahead of the camera, so little of the map is spent behind it. A
        // shadowDistance of 40 puts the focus 18 units in front; distances below 1 count as 1.
        const glm::vec3 focus = eye.position() + eye.forward() * (extent * 0.45f);
        lighting.shadowStrength = std::min(1.0f, sun->shadowStrength);
        lighting.lightViewProjection =
            shadowMap_.LightViewProjection(lighting.direction, focus, extent);
    }
    return lighting;
}

void RenderPipeline::DrawCamera(Camera& camera, const RenderRegistry& registry,
                                unsigned framebuffer, int width, int height, RenderStats& stats) {
    if (!ready_) {
        return;
    }
    ++stats.cameras;
    const glm::mat4 view = camera.worldToCameraMatrix();
    const glm::mat4 viewProjection = camera.projectionMatrix() * view;
    const Frustum frustum(viewProjection);
    const Lighting lighting = LightFor(camera, registry);
    // With no shadows this comes from an identity matrix and means nothing, so the settings get a
    // null pointer instead.
    const Frustum shadowVolume(lighting.lightViewProjection);

    DrawList::Settings settings;
    settings.cameraPosition = camera.transform().position();
    settings.cullingMask = camera.cullingMask;
    // These point at locals of this function, so the draw list must not use them after it returns.
    settings.view = &frustum;
    settings.shadowVolume = lighting.shadowStrength > 0.0f ? &shadowVolume : nullptr;
    drawList_.Build(registry.meshRenderers, settings, meshes_, *white_);
    const auto& instances = drawList_.instances();
    // Uploaded before any pass, since each batch refers to this buffer by its firstInstance. An
    // instance that also casts a shadow is counted once in the stats although it is drawn twice.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)),
                 instances.data(), GL_STREAM_DRAW);
    stats.instances += static_cast<int>(instances.size());

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    if (lighting.shadowStrength > 0.0f) {
        DrawShadows(lighting, stats);
    }

    // The shadow pass leaves its own framebuffer and viewport bound, so the camera's are set again
    // after it.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    ClearForCamera(camera);

    glEnable(GL_DEPTH_TEST);
    // Set here and not earlier because the shadow pass turns culling off.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Triangles are clockwise seen from the front, and stay so on screen.
    glFrontFace(GL_CW);
    glDepthMask(GL_TRUE);
    const LitPrograms lit = SetLitUniforms(camera, view, viewProjection, lighting);
    DrawMeshes(drawList_.opaque(), lit, stats);
    // After the opaque meshes, so the depth test spares the pixels they cover.
    if (camera.clearFlags == CameraClearFlags::Skybox) {
        DrawSky(viewProjection, settings.cameraPosition, stats);
        // DrawSky turns culling off, and the blended meshes need it again.
        glEnable(GL_CULL_FACE);
    }
    glEnable(GL_BLEND);
    // Blended surfaces are still hidden by opaque ones but write no depth, so one does not cut out
    // another that is drawn later behind it.
    glDepthMask(GL_FALSE);
    DrawMeshes(drawList_.blended(), lit, stats);
    DrawParticles(camera, registry, view, viewProjection, frustum, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    // Comes last and so holds the depth of the opaque meshes only, as the blended passes wrote
    // none. A camera that no longer asks for it gives its copy back.
    if (camera.depthTextureMode == DepthTextureMode::Depth) {
        CopyDepth(camera, framebuffer, width, height);
    } else if (camera.depthTarget_.texture != 0) {
        camera.ReleaseDepthTarget();
    }
}

void RenderPipeline::CopyDepth(Camera& camera, unsigned framebuffer, int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // A depth copy needs the very format it reads; the engine's buffers are 24-bit depth, with
    // or without stencil.
    GLint stencilBits = 0;
    // The window's own framebuffer, number 0, names its depth buffer GL_DEPTH, while created
    // framebuffers use GL_DEPTH_ATTACHMENT; the wrong name is a GL error.
    glGetFramebufferAttachmentParameteriv(GL_READ_FRAMEBUFFER,
                                          framebuffer == 0 ? GL_DEPTH : GL_DEPTH_ATTACHMENT,
                                          GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &stencilBits);
    if (camera.EnsureDepthTarget(width, height, stencilBits > 0)) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, camera.depthTarget_.framebuffer);
        // Also resolves a multisampled buffer.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
    }
    // The calls above split the read and draw bindings; this joins them again on the camera's
    // target.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void RenderPipeline::DrawShadows(const Lighting& lighting, RenderStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_.framebuffer());
    glViewport(0, 0, shadowMap_.size(), shadowMap_.size());
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both faces cast, so thin or open meshes still do.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light so that lit surfaces do not shadow themselves
    // through rounding. A triangle whose depth changes by 0.001 per pixel moves by 0.002 plus four
    // of the smallest depth steps. It is switched off after the loop, or the camera's meshes would
    // shift too.
    glPolygonOffset(2.0f, 4.0f);
    shadow_.Use();
    shadow_.Set("uViewProjection", lighting.lightViewProjection);
    for (const DrawBatch& batch : drawList_.shadowCasters()) {
        // The offset is in bytes: a batch with firstInstance 5 starts five InstanceData records
        // into the shared buffer.
        GpuMeshCache::BindInstances(*batch.mesh, instanceBuffer_,
                                    batch.firstInstance * sizeof(InstanceData));
        glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                batch.instanceCount);
        ++stats.drawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void RenderPipeline::ClearForCamera(const Camera& camera) {
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
    case CameraClearFlags::SolidColor: {
        const glm::vec4 color = camera.backgroundColor;
        glClearColor(color.x, color.y, color.z, color.w);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    }
    case CameraClearFlags::Skybox:
        // Color is left alone because the sky later fills every pixel no mesh covers.
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Depth:
        // Keeps the picture already in the target, so this camera draws on top of it.
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing:
        break;
    }
}

void RenderPipeline::DrawSky(const glm::mat4& viewProjection, glm::vec3 cameraPosition,
                             RenderStats& stats) {
    // The sky lies on the far plane: it shows only where the cleared depth is left.
    glEnable(GL_DEPTH_TEST);
    // The equal part matters: sky depth 1 against cleared depth 1 would fail a plain less-than
    // test.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    sky_.Use();
    sky_.Set("uInverseViewProjection", glm::inverse(viewProjection));
    sky_.Set("uCameraPosition", cameraPosition);
    sky_.Set("uTopColor", Rgb(RenderSettings::skyTopColor));
    sky_.Set("uHorizonColor", Rgb(RenderSettings::skyHorizonColor));
    // A core profile refuses to draw without a vertex array, even an empty one. The single
    // triangle has no attributes, so its corners must come from the vertex shader.
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    glDepthMask(GL_TRUE);
}

RenderPipeline::LitPrograms RenderPipeline::SetLitUniforms(const Camera& camera,
                                                           const glm::mat4& view,
                                                           const glm::mat4& viewProjection,
                                                           const Lighting& lighting) {
    // Only the per-pixel program gets shadow uniforms, so active shadows force it even when the
    // preset asks for vertex lighting. Of the default presets, Low and Medium light at the
    // vertices and High per pixel.
    const bool perPixel =
        QualitySettings::current().perPixelLighting || lighting.shadowStrength > 0.0f;
    if (perPixel) {
        SetLitUniformsOf(lit_, true, camera, view, viewProjection, lighting);
        return {&lit_, &lit_};
    }
    // Uniforms belong to a program, so both per-vertex programs need the full set before
    // DrawMeshes switches between them.
    SetLitUniformsOf(vertexLitUntextured_, false, camera, view, viewProjection, lighting);
    SetLitUniformsOf(vertexLit_, false, camera, view, viewProjection, lighting);
    return {&vertexLit_, &vertexLitUntextured_};
}

void RenderPipeline::SetLitUniformsOf(GlShader& shader, const bool perPixel, const Camera& camera,
                                      const glm::mat4& view, const glm::mat4& viewProjection,
                                      const Lighting& lighting) {
    shader.Use();
    shader.Set("uViewProjection", viewProjection);
    shader.Set("uView", view);
    shader.Set("uLightDirection", glm::normalize(lighting.direction));
    shader.Set("uLightColor", lighting.color);
    shader.Set("uAmbient", Rgb(RenderSettings::ambientLight));
    shader.Set("uCameraPosition", camera.transform().position());
    shader.Set("uFogColor", RenderSettings::fogColor);
    shader.Set("uFogRange",
               glm::vec2(RenderSettings::fogStartDistance, RenderSettings::fogEndDistance));
    shader.Set("uFogEnabled", RenderSettings::fog ? 1.0f : 0.0f);
    shader.Set("uTexture", MATERIAL_TEXTURE_UNIT);
    if (perPixel) {
        shader.Set("uShadowMatrix", ShadowMap::SamplingMatrix(lighting.lightViewProjection));
        shader.Set("uShadowMap", SHADOW_TEXTURE_UNIT);
        shader.Set("uShadowStrength", lighting.shadowStrength);
        // Size of one shadow map texel in texture coordinates, 1/2048 or about 0.00049. The max
        // avoids dividing by zero when the map has no size.
        shader.Set("uShadowTexel", 1.0f / static_cast<float>(std::max(1, shadowMap_.size())));
        glActiveTexture(GL_TEXTURE0 + SHADOW_TEXTURE_UNIT);
        glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
        // Unit 0 must be active again, as DrawMeshes binds without choosing a unit and would
        // otherwise replace the shadow map.
        glActiveTexture(GL_TEXTURE0 + MATERIAL_TEXTURE_UNIT);
    }
}

void RenderPipeline::DrawMeshes(const std::vector<DrawBatch>& batches, const LitPrograms& programs,
                                RenderStats& stats) {
    // Starts empty on each call, since the sky may have put another program in use between the
    // opaque and blended passes. After that a program is switched only when it changes.
    const GlShader* inUse = nullptr;
    for (const DrawBatch& batch : batches) {
        GlShader* program =
            batch.texture == white_->glTexture() ? programs.untextured : programs.textured;
        if (program != inUse) {
            program->Use();
            inUse = program;
        }
        // Blending is disabled during the opaque pass, so its batches need no blend function.
        if (batch.blend != BlendMode::Opaque) {
            ApplyBlend(batch.blend);
        }
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        GpuMeshCache::BindInstances(*batch.mesh, instanceBuffer_,
                                    batch.firstInstance * sizeof(InstanceData));
        glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                batch.instanceCount);
        ++stats.drawCalls;
        // For example, 36 indices drawn 10 times add 12 * 10 = 120 triangles.
        stats.triangles += batch.mesh->indexCount / 3 * batch.instanceCount;
    }
}

void RenderPipeline::ApplyBlend(BlendMode blend) {
    if (blend == BlendMode::Additive) {
        // Adds light without dimming what is behind: 0.8 at alpha 0.5 over 0.3 gives 0.4 + 0.3 =
        // 0.7, where the normal blend gives 0.4 + 0.15 = 0.55.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    } else {
        // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 +
        // 0.5 = 1, while the color factors would give 0.25 + 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// Relies on DrawCamera having enabled blending and turned depth writes off.
void RenderPipeline::DrawParticles(const Camera& camera, const RenderRegistry& registry,
                                   const glm::mat4& view, const glm::mat4& viewProjection,
                                   const Frustum& frustum, RenderStats& stats) {
    ParticleBatcher::View particleView;
    particleView.position = camera.transform().position();
    // The camera's right and up axes let the batcher lay out particles facing the viewer.
    particleView.right = camera.transform().right();
    particleView.up = camera.transform().up();
    particleView.cullingMask = camera.cullingMask;
    particleView.frustum = &frustum;
    particles_.Build(registry.particleSystems, particleView, *white_);
    stats.particles += particles_.particleCount();
    if (particles_.batches().empty()) {
        return;
    }
    glBindVertexArray(particleVertexArray_);
    // Unlike the index buffer, this binding is not stored in the vertex array, and the instance
    // buffer may still be bound here.
    glBindBuffer(GL_ARRAY_BUFFER, particleVertexBuffer_);
    glBufferData(
        GL_ARRAY_BUFFER,
        static_cast<GLsizeiptr>(particles_.vertices().size() * sizeof(ParticleBatcher::Vertex)),
        particles_.vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(particles_.indices().size() * sizeof(std::uint32_t)),
                 particles_.indices().data(), GL_STREAM_DRAW);
    // Particles show from both sides, whatever their winding. Culling stays off on return.
    glDisable(GL_CULL_FACE);
    particle_.Use();
    particle_.Set("uViewProjection", viewProjection);
    particle_.Set("uView", view);
    particle_.Set("uTexture", MATERIAL_TEXTURE_UNIT);
    particle_.Set("uFogColor", RenderSettings::fogColor);
    particle_.Set("uFogRange",
                  glm::vec2(RenderSettings::fogStartDistance, RenderSettings::fogEndDistance));
    particle_.Set("uFogEnabled", RenderSettings::fog ? 1.0f : 0.0f);
    for (const ParticleBatch& batch : particles_.batches()) {
        ApplyBlend(batch.blend);
        particle_.Set("uAdditive", batch.blend == BlendMode::Additive ? 1.0f : 0.0f);
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        // With a buffer bound, the pointer argument is a byte offset into it: firstIndex 12
        // becomes 48.
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
        ++stats.drawCalls;
    }
}

} // namespace engine
