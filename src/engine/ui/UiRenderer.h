#pragma once

#include "engine/render/OverlayPass.h"
#include "engine/ui/UiMesh.h"

#include <memory>

namespace engine {

class Texture;
class UiService;

// Draws the user interface over the 3D scene: lays the canvases out, builds their mesh and
// draws it in as few calls as its textures allow, with premultiplied alpha.
class UiRenderer : public OverlayPass {
public:
    explicit UiRenderer(UiService& ui);
    ~UiRenderer() override;
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Above most overlays, below developer tools.
    int order() const override { return 100; }
    void DrawOverlay(int width, int height) override;

    const UiMesh& mesh() const { return mesh_; }
    int drawCalls() const { return drawCalls_; }

private:
    bool EnsureGl();
    void ReleaseGl();

    UiService& ui_;
    UiMesh mesh_;
    std::shared_ptr<Texture> white_;
    unsigned context_ = 0;
    unsigned program_ = 0;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    int screenLocation_ = -1;
    int textureLocation_ = -1;
    bool failed_ = false;
    int drawCalls_ = 0;
};

} // namespace engine
