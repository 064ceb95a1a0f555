#pragma once

#include <glm/glm.hpp>

namespace engine {

// The depth of the scene seen from the sun, for cheap directional shadows.
class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool Create(int size);
    unsigned framebuffer() const { return framebuffer_; }
    unsigned texture() const { return texture_; }
    int size() const { return size_; }

    // An orthographic view along `lightDirection` of a box `extent` wide around `focus`, moved
    // in whole texels so edges do not crawl as the camera moves.
    glm::mat4 LightViewProjection(glm::vec3 lightDirection, glm::vec3 focus, float extent) const;
    // Maps world points to shadow-map coordinates 0..1 and depth 0..1.
    static glm::mat4 SamplingMatrix(const glm::mat4& lightViewProjection);

private:
    unsigned framebuffer_ = 0;
    unsigned texture_ = 0;
    int size_ = 0;
};

} // namespace engine
