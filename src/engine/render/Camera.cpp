/*
 * Converts points between world, viewport and screen space for one camera, and keeps the texture
 * its depth buffer is copied into. World points go through worldToCameraMatrix and
 * projectionMatrix to the viewport, then scale by the pixel size to the screen; the way back
 * rebuilds a camera-space point from its depth. The screen versions all go through the viewport
 * ones. Enabling and disabling keep the camera in the world's RenderRegistry, where main() looks
 * for it. The depth texture is tied to the GL context it was made in, so its use and deletion
 * first compare context ids.
 */
#include "engine/render/Camera.h"

#include "engine/core/World.h"
#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Smallest near distance, near-to-far gap and orthographic half height, so the projection never
// divides by a zero extent in those directions.
constexpr float MIN_CLIP_GAP = 1e-4f;

} // namespace

Camera* Camera::main() {
    if (!World::HasCurrent()) {
        return nullptr;
    }
    const RenderRegistry* registry = World::Current().FindService<RenderRegistry>();
    if (registry == nullptr) {
        return nullptr;
    }
    // Only enabled cameras are listed, since OnEnable adds them and OnDisable removes them. With
    // several tagged, the registry's order decides.
    for (Camera* camera : registry->cameras) {
        if (camera->gameObject().CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

int Camera::pixelWidth() const {
    return targetTexture ? targetTexture->width() : Screen::width();
}

int Camera::pixelHeight() const {
    return targetTexture ? targetTexture->height() : Screen::height();
}

float Camera::aspect() const {
    // A height of 0 counts as 1, which keeps the division defined.
    return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(1, pixelHeight()));
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // Only position and rotation go in, so a scaled object does not scale its camera's view. After
    // the flip below, a point 5 units ahead has z = -5.
    const Transform& own = transform();
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), own.position()) * glm::mat4_cast(own.rotation());
    // The world is left-handed (+z ahead); GL's camera space looks down −z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    // Near is settled first because far is measured from it: with both set to 0 they become 0.0001
    // and 0.0002.
    const float nearPlane = std::max(MIN_CLIP_GAP, nearClipPlane);
    const float farPlane = std::max(nearPlane + MIN_CLIP_GAP, farClipPlane);
    if (orthographic) {
        const float halfHeight = std::max(MIN_CLIP_GAP, orthographicSize);
        // The size fixes the height and the aspect gives the width: size 5 on a 1920×1080 target
        // sees about 8.89 units to either side.
        const float halfWidth = halfHeight * aspect();
        return glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
    }
    // The limits keep the half angle's tangent above zero and finite. ViewportToWorldPoint clamps
    // the same way and must stay in step, or the two conversions stop being inverses.
    const float verticalField = std::clamp(fieldOfView, 0.01f, 179.0f);
    return glm::perspective(glm::radians(verticalField), aspect(), nearPlane, farPlane);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec4 cameraSpace = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * cameraSpace;
    // Camera space looks down −z, so the negated z is the distance ahead; it is negative for
    // points behind the camera.
    const float depth = -cameraSpace.z;
    // In a perspective view w is that distance, so a point in the camera's own plane has no
    // projection. It gets the viewport's centre instead of a division by zero.
    if (std::abs(clip.w) < 1e-12f) {
        return {0.5f, 0.5f, depth};
    }
    const glm::vec2 normalized = glm::vec2(clip) / clip.w;
    // Maps −1..1 to 0..1. Behind a perspective camera the negative w mirrors x and y, so such a
    // point can still land within 0..1 and only its depth tells it apart.
    return {normalized.x * 0.5f + 0.5f, normalized.y * 0.5f + 0.5f, depth};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    const float depth = viewport.z;
    // Half the view's height at that depth: the same at every depth for an orthographic view.
    const float halfHeight =
        orthographic
            ? std::max(MIN_CLIP_GAP, orthographicSize)
            : std::tan(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) * 0.5f) * depth;
    // With a 60 degree field at depth 10 the half height is tan(30°) · 10, about 5.77, so viewport
    // (0.5, 1, 10) becomes (0, 5.77, -10) here.
    const glm::vec3 cameraSpace((viewport.x * 2.0f - 1.0f) * halfHeight * aspect(),
                                (viewport.y * 2.0f - 1.0f) * halfHeight, -depth);
    return glm::vec3(glm::inverse(worldToCameraMatrix()) * glm::vec4(cameraSpace, 1.0f));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
    // Undoes ViewportToScreenPoint, passing the depth through untouched; the minimum of 1 avoids
    // dividing by an empty target's size.
    return {screen.x / static_cast<float>(std::max(1, pixelWidth())),
            screen.y / static_cast<float>(std::max(1, pixelHeight())), screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()),
            viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
    // Uses the same near limit as projectionMatrix. A depth above zero also keeps this point apart
    // from the eye, so the difference below has a length to normalize.
    const glm::vec3 onNearPlane =
        ViewportToWorldPoint({viewport.x, viewport.y, std::max(MIN_CLIP_GAP, nearClipPlane)});
    const glm::vec3 eye = transform().position();
    return {onNearPlane, glm::normalize(onNearPlane - eye)};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    // The z is a filler, since only x and y go on to ViewportPointToRay.
    const glm::vec3 viewport = ScreenToViewportPoint({screen.x, screen.y, 0.0f});
    return ViewportPointToRay({viewport.x, viewport.y});
}

Camera::~Camera() {
    ReleaseDepthTarget();
}

unsigned Camera::depthTexture() const {
    // A GL name means something only in its own context; under another one the same number could
    // belong to an unrelated texture, so 0 is returned.
    const bool live = depthTarget_.context != 0 && depthTarget_.context == GlContext::currentId();
    return depthTextureMode == DepthTextureMode::Depth && live ? depthTarget_.texture : 0;
}

void Camera::ReleaseDepthTarget() {
    // Names of a context that is gone died with it.
    if (depthTarget_.context != 0 && depthTarget_.context == GlContext::currentId()) {
        glDeleteFramebuffers(1, &depthTarget_.framebuffer);
        glDeleteTextures(1, &depthTarget_.texture);
    }
    // Cleared even when nothing was deleted, so that a stale context or size cannot match in
    // EnsureDepthTarget.
    depthTarget_ = {};
}

bool Camera::EnsureDepthTarget(int width, int height, bool stencil) {
    const unsigned context = GlContext::currentId();
    if (context == 0) {
        return false;
    }
    DepthTarget& target = depthTarget_;
    if (target.context == context && target.width == width && target.height == height &&
        target.stencil == stencil) {
        // A refused size is not retried every frame.
        return target.texture != 0;
    }
    ReleaseDepthTarget();
    // The request is recorded before GL is asked. If the framebuffer turns out incomplete, only
    // the names are zeroed, so the same request later matches above and returns false at once.
    target.context = context;
    target.width = width;
    target.height = height;
    target.stencil = stencil;

    // The bindings changed here are read first and put back afterwards, so the caller's own
    // texture and framebuffers stay bound.
    GLint previousTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
    glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    if (stencil) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, width, height, 0, GL_DEPTH_STENCIL,
                     GL_UNSIGNED_INT_24_8, nullptr);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
    }
    // Depths do not blend between texels, and plain sampling must not compare.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_NONE);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));

    GLint previousDraw = 0;
    GLint previousRead = 0;
    // Binding GL_FRAMEBUFFER replaces both the draw and the read binding, and these can differ, so
    // each is saved on its own.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousDraw);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER,
                           stencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                           GL_TEXTURE_2D, target.texture, 0);
    // Without colour the default colour buffers would leave it incomplete.
    const GLenum none = GL_NONE;
    // Draw and read buffer settings belong to the bound framebuffer, so they must be set before
    // the caller's is bound again.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(previousDraw));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previousRead));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        spdlog::error("camera '{}': depth texture of {}×{} is incomplete (0x{:x}); it stays absent",
                      gameObject().name, width, height, status);
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteTextures(1, &target.texture);
        target.framebuffer = 0;
        target.texture = 0;
        return false;
    }
    return true;
}

void Camera::OnEnable() {
    RenderRegistry::Add(world().GetService<RenderRegistry>().cameras, this);
}

// The registry holds plain pointers, so a disabled camera has to leave the list.
void Camera::OnDisable() {
    RenderRegistry::Remove(world().GetService<RenderRegistry>().cameras, this);
}

} // namespace engine
