#pragma once

#include <glm/glm.hpp>

namespace engine {

class Camera;
struct RenderStats;

// Something drawn into a screen camera's 3D scene after its meshes and particles, against its
// depth buffer, such as labels placed in the world.
class ScenePass {
public:
    virtual ~ScenePass() = default;
    // Drawn into the camera's bound framebuffer of `width` × `height` pixels, whose depth
    // buffer still holds the scene; the pass leaves depth writes on and blending off.
    virtual void DrawInScene(const Camera& camera, const glm::mat4& viewProjection, int width,
                             int height, RenderStats& stats) = 0;
};

} // namespace engine
