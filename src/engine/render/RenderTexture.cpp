/*
 * Creates an off-screen colour texture and its depth buffer on demand. The constructor only fixes
 * the size; drawing, sampling and reading back all pass through EnsureCreated, which builds the GL
 * objects in the current context. The context's id is kept with the framebuffer, so a change of
 * context leads to a rebuild.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace engine {

namespace {
constexpr int MAX_SIDE = 8192;
}

RenderTexture::RenderTexture(int width, int height) {
    // One bad side replaces both: 0×512 becomes 1×1, not 1×512.
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) {
        spdlog::error("render texture: size {}×{} is not usable; using 1×1", width, height);
        width = 1;
        height = 1;
    }
    width_ = width;
    height_ = height;
}

RenderTexture::~RenderTexture() {
    Release();
}

void RenderTexture::Release() {
    // GL names mean something only in the context that made them; under another one, the same
    // numbers could delete unrelated objects. The fields are zeroed either way.
    if (framebufferContext_ != 0 && framebufferContext_ == GlContext::currentId()) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &depthBuffer_);
    }
    framebuffer_ = 0;
    depthBuffer_ = 0;
    framebufferContext_ = 0;
    ReleaseGl();
}

bool RenderTexture::EnsureCreated() {
    if (!GlContext::current()) {
        return false;
    }
    if (framebuffer_ != 0 && framebufferContext_ == GlContext::currentId()) {
        return true;
    }
    if (failed_) {
        return false;
    }
    // Reached with old names only after a context change, so they are forgotten here and not
    // deleted.
    framebuffer_ = 0;
    depthBuffer_ = 0;
    glName_ = 0;
    glGenTextures(1, &glName_);
    glContext_ = GlContext::currentId();
    glBindTexture(GL_TEXTURE_2D, glName_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    // The texture has a single level, while GL's default minifying filter expects mipmaps and
    // would leave it incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);

    // Creation can happen while another framebuffer is being drawn to, so the binding is put back
    // afterwards.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, glName_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // Set before the status is checked, because Release deletes the objects only when this id
    // matches the current context.
    framebufferContext_ = GlContext::currentId();
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        spdlog::error("render texture {}×{}: framebuffer incomplete (0x{:x}); it stays blank",
                      width_, height_, status);
        Release();
        // Stops later calls from retrying and logging the same error each time.
        failed_ = true;
        return false;
    }
    return true;
}

unsigned RenderTexture::glTexture() {
    if (!EnsureCreated()) {
        return 0;
    }
    // Bound like every other texture's name, so a draw that asks for it samples it.
    glBindTexture(GL_TEXTURE_2D, glName_);
    return glName_;
}

unsigned RenderTexture::glFramebuffer() {
    return EnsureCreated() ? framebuffer_ : 0;
}

std::vector<std::uint8_t> RenderTexture::ReadPixels() {
    if (!EnsureCreated()) {
        return {};
    }
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_) *
                                     4u);
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    return pixels;
}

} // namespace engine
