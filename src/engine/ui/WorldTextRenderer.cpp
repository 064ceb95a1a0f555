/*
 * Draws canvas-less texts as one world-space mesh, rebuilt for each camera. Build lets every
 * visible text append its glyph quads to a flat mesh, then moves the new vertices into the world;
 * the indices and batches stay in the flat mesh and are used with the placed vertices, so both
 * vertex lists must keep the same order and length. DrawInScene builds first and asks for GL
 * objects only when there is something to draw. Those objects are made on first use and again when
 * another GL context is current.
 */
#include "engine/ui/WorldTextRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiService.h"

#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <spdlog/spdlog.h>
#include <string>

namespace engine {

namespace {

// The camera looks down negative z in view space, so the negated z is the distance ahead that the
// fog needs: a point at z -12 has depth 12. The mode arrives as a float and is rounded by adding
// 0.5 before the cut to int, and it is passed flat so that it is not interpolated.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aThreshold;
layout(location = 4) in float aMode;
uniform mat4 uViewProjection;
uniform mat4 uView;
out vec2 vUv;
out vec4 vColor;
out float vThreshold;
out float vViewDepth;
flat out int vMode;
void main() {
    vUv = aUv;
    vColor = aColor;
    vThreshold = aThreshold;
    vMode = int(aMode + 0.5);
    vViewDepth = -(uView * vec4(aPosition, 1.0)).z;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The glyph modes of the canvas shader: 2 premultiplied texture (colour emoji), 3 distance
// field, 4 silhouette. Derivatives are taken before branching. Fog fades the text towards
// the fog colour as it does the meshes around it.
constexpr const char* FRAGMENT_SHADER = R"(
in vec2 vUv;
in vec4 vColor;
in float vThreshold;
in float vViewDepth;
flat in int vMode;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uAtlas, vUv / vec2(textureSize(uAtlas, 0)));
    float fieldEdge = max(fwidth(texel.a) * 0.7, 1e-4);
    vec4 color = vec4(vColor.rgb * vColor.a, vColor.a);
    vec4 result;
    if (vMode == 3) {
        result = color * smoothstep(vThreshold - fieldEdge, vThreshold + fieldEdge, texel.a);
    } else if (vMode == 2) {
        result = texel * color;
    } else {
        result = color * texel.a;
    }
    if (result.a < 0.002) {
        discard;
    }
    result.rgb = mix(uFogColor.rgb * result.a, result.rgb, FogClear(vViewDepth));
    fragColor = result;
}
)";

// Glyph images are picked as if drawn this many pixels per em: full size, as the distance
// field keeps its edge at any size and only colour emoji come in smaller images.
constexpr float GLYPH_PIXELS_PER_SIZE_UNIT = 100.0f;

// With a buffer bound to GL_ARRAY_BUFFER, GL takes the pointer argument as a byte offset into it.
// The vertex array remembers that buffer, so both must be bound before this is called.
void FloatAttribute(GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(WorldTextRenderer::Vertex),
                          reinterpret_cast<const void*>(offset));
}

// Layer 3 is seen when bit 3 of the mask, value 8, is set. A layer outside 0 to 31 has no bit and
// is seen by every camera; the range is tested first because shifting by such an amount is
// undefined.
bool SeenBy(const GameObject& object, unsigned cullingMask) {
    const int layer = object.layer;
    return layer < 0 || layer > 31 || (cullingMask & (1u << static_cast<unsigned>(layer))) != 0;
}

} // namespace

WorldTextRenderer::WorldTextRenderer(UiService& ui) : ui_(ui) {}

// Runs before the members are destroyed, so that the shader is deleted only in the context that
// made it.
WorldTextRenderer::~WorldTextRenderer() {
    ReleaseGl();
}

// Needs no GL context: it only fills the CPU-side lists, replacing those of the previous camera.
void WorldTextRenderer::Build(unsigned cullingMask) {
    local_.Clear();
    vertices_.clear();
    // Scales from the text's size units to its local world units; the text's own transform is
    // applied afterwards.
    const glm::mat4 toLocal =
        glm::scale(glm::mat4(1.0f), glm::vec3(Text::WORLD_UNITS_PER_SIZE_UNIT));
    for (Text* text : ui_.worldTexts()) {
        if (!SeenBy(text->gameObject(), cullingMask)) {
            continue;
        }
        // Marks where this text's vertices begin, as each text has its own matrix. If the first
        // text adds 8 vertices, the second is placed from index 8 on.
        const std::size_t first = local_.vertices().size();
        text->Populate(UiDrawContext{local_, toLocal, 1.0f, GLYPH_PIXELS_PER_SIZE_UNIT});
        const glm::mat4& toWorld = text->transform().localToWorldMatrix();
        for (std::size_t i = first; i < local_.vertices().size(); ++i) {
            const UiVertex& corner = local_.vertices()[i];
            Vertex placed;
            // The glyphs lie in the text's z = 0 plane; w = 1 lets the matrix's translation apply.
            placed.position = glm::vec3(toWorld * glm::vec4(corner.position, 0.0f, 1.0f));
            placed.uv = corner.uv;
            placed.color = corner.color;
            // For distance-field glyphs shape.x holds the fill threshold; the shader's other modes
            // do not read it.
            placed.threshold = corner.shape.x;
            placed.mode = corner.mode;
            vertices_.push_back(placed);
        }
    }
}

void WorldTextRenderer::ReleaseGl() {
    // GL names belong to the context that made them; another context's are only forgotten.
    if (context_ != 0 && context_ == GlContext::currentId()) {
        glDeleteVertexArrays(1, &vertexArray_);
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
        shader_.reset();
    } else {
        // Deleting its program here would delete whatever this context calls by that name.
        static_cast<void>(shader_.release());
    }
    // Zero means that nothing is held, so a second call deletes nothing and EnsureGl builds anew.
    context_ = 0;
    vertexArray_ = 0;
    vertexBuffer_ = 0;
    indexBuffer_ = 0;
}

// Returns true only when the GL objects belong to the current context. A failed shader build sets
// failed_ for good, so the error is logged once and not in every frame.
bool WorldTextRenderer::EnsureGl() {
    if (!GlContext::current() || failed_) {
        return false;
    }
    if (context_ == GlContext::currentId()) {
        return true;
    }
    // Must come before the new shader is assigned: the assignment would destroy the old one, whose
    // program name may mean something else in this context.
    ReleaseGl();
    shader_ = std::make_unique<GlShader>();
    // The fog source goes first because the fragment shader uses uFogColor and FogClear without
    // declaring them.
    const std::string fragment = std::string(shaders::FOG) + FRAGMENT_SHADER;
    if (!shader_->Build("world text", VERTEX_SHADER, fragment.c_str())) {
        spdlog::error("the world text shader did not build; texts in the scene are not drawn");
        failed_ = true;
        return false;
    }
    context_ = GlContext::currentId();
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // Bound first so that it records the index buffer and the attribute layout below; drawing then
    // only has to bind it again.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    FloatAttribute(0, 3, offsetof(Vertex, position));
    FloatAttribute(1, 2, offsetof(Vertex, uv));
    glEnableVertexAttribArray(2);
    // GL_TRUE normalises the colour bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    FloatAttribute(3, 1, offsetof(Vertex, threshold));
    FloatAttribute(4, 1, offsetof(Vertex, mode));
    glBindVertexArray(0);
    return true;
}

void WorldTextRenderer::DrawInScene(const Camera& camera, const glm::mat4& viewProjection,
                                    int /*width*/, int /*height*/, RenderStats& stats) {
    // Reset before the early return, so a camera that sees no text reports 0 instead of the last
    // camera's count.
    drawCalls_ = 0;
    Build(camera.cullingMask);
    if (local_.indices().empty() || !EnsureGl()) {
        return;
    }
    shader_->Use();
    shader_->Set("uViewProjection", viewProjection);
    shader_->Set("uView", camera.worldToCameraMatrix());
    shader_->Set("uAtlas", 0);
    shader_->Set("uFogEnabled", RenderSettings::fog ? 1.0f : 0.0f);
    shader_->Set("uFogColor", RenderSettings::fogColor);
    shader_->Set("uFogRange",
                 glm::vec2(RenderSettings::fogStartDistance, RenderSettings::fogEndDistance));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The whole buffer is replaced for each camera, since a different culling mask can give a
    // different mesh.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(local_.indices().size() * sizeof(std::uint32_t)),
                 local_.indices().data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Glyph quads are mostly transparent; writing their depth would hide things drawn later behind
    // the empty parts.
    glDepthMask(GL_FALSE);
    // Keeps texts visible from behind, where their triangles wind the other way.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The shader's colours are already multiplied by alpha, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Labels laid on a surface win its depth instead of flickering against it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the depth towards the camera; the first grows with the polygon's slope,
    // the second is a constant step.
    glPolygonOffset(-1.0f, -4.0f);
    for (const UiBatch& batch : local_.batches()) {
        if (batch.texture == nullptr || batch.texture->glTexture() == 0) {
            continue;
        }
        // firstIndex counts indices while GL wants bytes: a batch starting at index 12 begins at
        // byte 48.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
        ++drawCalls_;
        stats.triangles += static_cast<int>(batch.indexCount / 3);
    }
    stats.drawCalls += drawCalls_;
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
    glUseProgram(0);
    // Clearing the depth buffer obeys this mask too, so leaving it off would make a later depth
    // clear do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace engine
