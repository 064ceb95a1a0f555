#pragma once

#include "engine/render/GlShader.h"
#include "engine/render/ScenePass.h"
#include "engine/ui/UiMesh.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

class UiService;

// Draws the texts that have no canvas above them into each screen camera's scene: every text
// goes into one mesh in world space, drawn in one call per glyph atlas, depth-tested against
// the scene without writing depth, with premultiplied alpha.
class WorldTextRenderer : public ScenePass {
public:
    // One corner of a glyph quad in world space.
    struct Vertex {
        glm::vec3 position{0.0f};
        glm::vec2 uv{0.0f}; // atlas texels
        glm::u8vec4 color{255};
        float threshold = 0.5f;
        float mode = 0.0f;
    };

    explicit WorldTextRenderer(UiService& ui);
    ~WorldTextRenderer() override;
    WorldTextRenderer(const WorldTextRenderer&) = delete;
    WorldTextRenderer& operator=(const WorldTextRenderer&) = delete;

    // Gathers the texts a camera with `cullingMask` sees into `vertices()` and `batches()`.
    void Build(unsigned cullingMask);
    void DrawInScene(const Camera& camera, const glm::mat4& viewProjection, int width, int height,
                     RenderStats& stats) override;

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<UiBatch>& batches() const { return local_.batches(); }
    // Draw calls of the last camera drawn.
    int drawCalls() const { return drawCalls_; }

private:
    bool EnsureGl();
    void ReleaseGl();

    UiService& ui_;
    // The glyph quads in each text's own plane, before they are placed in the world.
    UiMesh local_;
    std::vector<Vertex> vertices_;
    std::unique_ptr<GlShader> shader_;
    unsigned context_ = 0;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    bool failed_ = false;
    int drawCalls_ = 0;
};

} // namespace engine
