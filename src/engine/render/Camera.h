#pragma once

#include "engine/core/Component.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"

#include <glm/glm.hpp>
#include <memory>

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
enum class DepthTextureMode { None, Depth };

class RenderPipeline;

// A perspective view of the world. Screen points are pixels with the origin at the bottom left;
// viewport points run 0..1 across the camera's target; the z of both is the distance in front
// of the camera in world units.
class Camera : public Component {
public:
    // The first enabled camera tagged "MainCamera"; null when there is none.
    static Camera* main();

    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    // Orthographic cameras see a box instead of a pyramid: `orthographicSize` is half its height
    // in world units.
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    // Cameras draw in increasing depth; the screen's cameras after every texture's.
    float depth = 0.0f;
    // Renders into this texture instead of the screen.
    std::shared_ptr<RenderTexture> targetTexture;
    // Only objects whose layer bit is set are drawn.
    unsigned cullingMask = 0xffffffffu;
    // Depth: after the camera has drawn, its depth buffer is copied into a texture of its pixel
    // size that shaders sample like any 2D texture (window depth 0..1 in the red channel).
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

    ~Camera() override;

    // The GL name of that texture; 0 before the first frame drawn with depth on, when depth is
    // off, and headless.
    unsigned depthTexture() const;

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    glm::mat4 worldToCameraMatrix() const;
    // GL clip space from the camera space of worldToCameraMatrix (which looks down −z).
    glm::mat4 projectionMatrix() const;

    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
    // From the camera's position through the screen point.
    Ray ScreenPointToRay(glm::vec2 screen) const;
    Ray ViewportPointToRay(glm::vec2 viewport) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderPipeline;

    struct DepthTarget {
        unsigned texture = 0;
        unsigned framebuffer = 0;
        unsigned context = 0;
        int width = 0;
        int height = 0;
        bool stencil = false;
    };

    // Remakes the texture when the size, the format or the GL context changed; false when GL
    // refuses it. The format must be the drawn buffer's, or the copy is refused.
    bool EnsureDepthTarget(int width, int height, bool stencil);
    void ReleaseDepthTarget();

    DepthTarget depthTarget_;
};

} // namespace engine
