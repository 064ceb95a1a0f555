/*
 * Turns the mesh built by UiService into GL draw calls. DrawOverlay updates the canvases, has the
 * mesh built, uploads it and draws it batch by batch. EnsureGl makes the program and buffers on
 * first use and again whenever the current context is a different one, so the GL names held here
 * belong to the context in context_. The shaders work in screen pixels and put out premultiplied
 * colour, which the blend state set while drawing relies on.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiService.h"

#include <cstddef>
#include <spdlog/spdlog.h>
#include <string>
#include <vector>

namespace engine {

namespace {

// The bodies stay within GLSL ES 3.00; the desktop header goes in front.
#ifdef __EMSCRIPTEN__
constexpr const char* HEADER = "#version 300 es\nprecision highp float;\n";
#else
// GLSL wants the version line before any other code, so this text is passed as the first of two
// source strings.
constexpr const char* HEADER = "#version 330 core\nprecision highp float;\n";
#endif

// Pixels map to clip space with y upwards: on a screen 800 wide, x 0 gives -1, 400 gives 0 and 800
// gives 1. The mode arrives as a float, so half is added before the cut to an integer, and it is
// passed flat because a blend of two modes would mean nothing.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
layout(location = 5) in float aMode;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
flat out int vMode;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    vMode = int(aMode + 0.5);
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Modes: 0 solid, 1 straight-alpha texture, 2 premultiplied texture, 3 distance-field glyph,
// 4 silhouette. Modes 2 to 4 read the glyph atlas in texels, as it may grow while a frame is
// built. Derivatives are taken before branching so every pixel of a quad has them.
constexpr const char* FRAGMENT_SHADER = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
flat in int vMode;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec2 uv = vMode >= 2 ? vUv / vec2(textureSize(uTexture, 0)) : vUv;
    vec4 texel = texture(uTexture, uv);
    vec2 halfSize = max(vShape.xy, vec2(0.0));
    float radius = clamp(vShape.z, 0.0, min(halfSize.x, halfSize.y));
    vec2 q = abs(vLocal) - halfSize + radius;
    float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    if (vShape.w > 0.0) {
        distance = abs(distance + vShape.w * 0.5) - vShape.w * 0.5;
    }
    float edge = max(fwidth(distance), 1e-4);
    float coverage = vShape.z < 0.0 ? 1.0 : clamp(0.5 - distance / edge, 0.0, 1.0);
    float fieldEdge = max(fwidth(texel.a) * 0.7, 1e-4);
    vec4 color = vec4(vColor.rgb * vColor.a, vColor.a);
    vec4 result;
    if (vMode == 0) {
        result = color * coverage;
    } else if (vMode == 1) {
        result = vec4(texel.rgb * texel.a, texel.a) * color * coverage;
    } else if (vMode == 2) {
        result = texel * color * coverage;
    } else if (vMode == 3) {
        result = color * smoothstep(vShape.x - fieldEdge, vShape.x + fieldEdge, texel.a);
    } else {
        result = color * texel.a;
    }
    fragColor = result;
}
)";

GLuint CompileStage(GLenum stage, const char* body) {
    const GLuint shader = glCreateShader(stage);
    const char* parts[2] = {HEADER, body};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one character, so that an empty log still prints as an empty string.
        std::vector<char> log(static_cast<size_t>(std::max(1, length)), '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        spdlog::error("canvas shader ({}): {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                      log.data());
        glDeleteShader(shader);
        // GL gives no shader the name 0, so it can stand for failure.
        return 0;
    }
    return shader;
}

GLuint LinkProgram() {
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, VERTEX_SHADER);
    const GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    if (vertex == 0 || fragment == 0) {
        // One of the two may have compiled and must be freed; GL ignores a delete of 0.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked here and are freed along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        spdlog::error("canvas shader does not link");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// The offset counts bytes from the start of the bound vertex buffer; GL takes it in a pointer
// parameter for historical reasons. The call records that buffer in the bound vertex array, so
// both must be bound beforehand.
void FloatAttribute(GLuint index, GLint size, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offset));
}

} // namespace

UiRenderer::UiRenderer(UiService& ui) : ui_(ui), white_(Texture::SolidColor(glm::vec4(1.0f))) {}

UiRenderer::~UiRenderer() {
    ReleaseGl();
}

void UiRenderer::ReleaseGl() {
    // GL names belong to the context that made them; another context's are only forgotten.
    if (context_ != 0 && context_ == GlContext::currentId()) {
        // After a failed build these names are still 0, which the delete calls ignore.
        glDeleteProgram(program_);
        glDeleteVertexArrays(1, &vertexArray_);
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
    }
    context_ = 0;
    program_ = 0;
    vertexArray_ = 0;
    vertexBuffer_ = 0;
    indexBuffer_ = 0;
}

// Returns true only with a current context and a working program. Everything is built once per
// context, and the checks before that are cheap enough for each frame.
bool UiRenderer::EnsureGl() {
    if (!GlContext::current()) {
        return false;
    }
    if (context_ == GlContext::currentId()) {
        return program_ != 0;
    }
    ReleaseGl();
    // Set before the build, so a failure is remembered too: the next frame finds the same context
    // with program 0 and returns false without compiling again.
    context_ = GlContext::currentId();
    program_ = LinkProgram();
    if (program_ == 0) {
        // Reported once in the renderer's life, even if a later context fails as well.
        if (!failed_) {
            spdlog::error("the canvas shader did not build; the user interface is not drawn");
            failed_ = true;
        }
        return false;
    }
    screenLocation_ = glGetUniformLocation(program_, "uScreen");
    textureLocation_ = glGetUniformLocation(program_, "uTexture");
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The index buffer binding is stored in the vertex array, so this has to come while that array
    // is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    FloatAttribute(0, 2, offsetof(UiVertex, position));
    FloatAttribute(1, 2, offsetof(UiVertex, uv));
    glEnableVertexAttribArray(2);
    // Four colour bytes, normalised on reading: 255 becomes 1.0 and 0 stays 0.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    FloatAttribute(3, 2, offsetof(UiVertex, local));
    // The shader reads x and y as half the size, z as the corner radius and w as the width of an
    // outline, drawn inward from the edge. A negative z switches the rounded shape off, and mode 3
    // uses x as the glyph's threshold instead.
    FloatAttribute(4, 4, offsetof(UiVertex, shape));
    FloatAttribute(5, 1, offsetof(UiVertex, mode));
    // Unbound so that later buffer bindings elsewhere do not change this array.
    glBindVertexArray(0);
    return true;
}

void UiRenderer::DrawOverlay(int width, int height) {
    // Reset first, so a frame that leaves early reports no calls.
    drawCalls_ = 0;
    ui_.UpdateCanvases();
    ui_.BuildMesh(mesh_);
    // The mesh is built before this test, so mesh() is current even when nothing can be drawn.
    // EnsureGl comes last and makes no GL objects until there is something to show.
    if (mesh_.indices().empty() || width <= 0 || height <= 0 || !EnsureGl()) {
        return;
    }
    glUseProgram(program_);
    glUniform2f(screenLocation_, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(textureLocation_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Each upload replaces the whole store, so the mesh may grow or shrink freely between frames.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh_.vertices().size() * sizeof(UiVertex)),
                 mesh_.vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh_.indices().size() * sizeof(std::uint32_t)),
                 mesh_.indices().data(), GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    // The source is already multiplied by its alpha. Half-transparent red leaves the shader as
    // (0.5, 0, 0, 0.5) and over white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Order in the mesh alone decides what covers what, and with culling off a polygon shows
    // whichever way it winds.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    for (const UiBatch& batch : mesh_.batches()) {
        Texture* texture = batch.texture != nullptr ? batch.texture : white_.get();
        if (texture->glTexture() == 0) {
            continue;
        }
        // The start is given in bytes: firstIndex 6 means byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
        ++drawCalls_;
    }
    glBindVertexArray(0);
    glUseProgram(0);
    // Puts back straight-alpha blending for whatever draws next.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace engine
