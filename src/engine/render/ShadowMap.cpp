/*
 * Builds a depth-only framebuffer and the matrices for drawing the scene from the sun and looking
 * its depth up again. Create needs a current GL context and stores the size that
 * LightViewProjection snaps to. SamplingMatrix must be given the same matrix the depth pass used,
 * or lookups miss.
 */
#include "engine/render/ShadowMap.h"

#include "engine/render/Gl.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <spdlog/spdlog.h>

namespace engine {

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

bool ShadowMap::Create(int size) {
    size_ = size;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, a shadow sampler returns the outcome of the depth test rather than the
    // depth, and linear filtering can blend neighbouring outcomes.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        spdlog::warn("shadow map framebuffer is incomplete; shadows are off");
    }
    return complete;
}

glm::mat4 ShadowMap::LightViewProjection(glm::vec3 lightDirection, glm::vec3 focus,
                                         float extent) const {
    const glm::vec3 direction = glm::length(lightDirection) > 1e-6f ? glm::normalize(lightDirection)
                                                                    : glm::vec3(0.0f, -1.0f, 0.0f);
    // lookAt needs an up vector that is not parallel to the view, so a nearly vertical light takes
    // z instead.
    const glm::vec3 up =
        std::abs(direction.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::mat4 rotation = glm::lookAt(glm::vec3(0.0f), direction, up);
    glm::vec3 snapped = glm::vec3(rotation * glm::vec4(focus, 1.0f));
    // With extent 20 and size 2000 a texel is 0.01 units, so a focus at light-space x 1.237 snaps
    // to 1.23.
    const float texel = extent / static_cast<float>(std::max(1, size_));
    snapped.x = std::floor(snapped.x / texel) * texel;
    snapped.y = std::floor(snapped.y / texel) * texel;
    const glm::vec3 center = glm::vec3(glm::inverse(rotation) * glm::vec4(snapped, 1.0f));
    const float half = extent * 0.5f;
    // The eye stands 1.5 extents back and the far plane is 3 extents away, so the focus lies
    // mid-range: 30 of 60 units for extent 20.
    const glm::mat4 view = glm::lookAt(center - direction * extent * 1.5f, center, up);
    const glm::mat4 projection = glm::ortho(-half, half, -half, half, 0.01f, extent * 3.0f);
    return projection * view;
}

glm::mat4 ShadowMap::SamplingMatrix(const glm::mat4& lightViewProjection) {
    // The scale applies before the shift: -1 becomes -0.5, then 0.
    const glm::mat4 bias = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) *
                           glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    return bias * lightViewProjection;
}

} // namespace engine
