#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace engine {

class Mesh;
class MeshFilter;

// Draws the mesh of the MeshFilter on its object with one material.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Material> material)
        : sharedMaterial_(std::move(material)) {}

    // The material as shared with other renderers; changing it changes them all.
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy: the first call copies the shared material.
    Material& material();
    void SetMaterial(std::shared_ptr<Material> material);

    // The mesh of the MeshFilter on the same object; null without one.
    const std::shared_ptr<Mesh>& drawnMesh() const;
    Bounds bounds() const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> sharedMaterial_;
    bool ownsMaterial_ = false;
    mutable Ref<MeshFilter> filter_;
};

} // namespace engine
