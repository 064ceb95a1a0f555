/*
 * Gives a renderer its material, copied on the first material() call, and its mesh, found through
 * the MeshFilter on the same object. Enabling and disabling add it to and take it from the world's
 * RenderRegistry.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = std::move(material);
    ownsMaterial_ = false;
}

Material& MeshRenderer::material() {
    if (!ownsMaterial_) {
        sharedMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_)
                                          : std::make_shared<Material>("Default");
        ownsMaterial_ = true;
    }
    return *sharedMaterial_;
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = std::move(material);
    // A null material is not counted as owned, so the next material() call makes a "Default" one
    // instead of dereferencing null.
    ownsMaterial_ = sharedMaterial_ != nullptr;
}

const std::shared_ptr<Mesh>& MeshRenderer::drawnMesh() const {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const std::shared_ptr<Mesh> none;
    MeshFilter* filter = filter_.Get();
    if (filter == nullptr) {
        filter = GetComponent<MeshFilter>();
        filter_ = filter;
    }
    return filter == nullptr ? none : filter->sharedMesh();
}

Bounds MeshRenderer::bounds() const {
    const std::shared_ptr<Mesh>& mesh = drawnMesh();
    const glm::mat4& localToWorld = transform().localToWorldMatrix();
    if (!mesh || mesh->vertices().empty()) {
        // Nothing to measure: a zero-size box at the object's world position, the matrix's fourth
        // column.
        return {glm::vec3(localToWorld[3]), glm::vec3(0.0f)};
    }
    return TransformBounds(mesh->bounds(), localToWorld);
}

void MeshRenderer::OnEnable() {
    RenderRegistry::Add(world().GetService<RenderRegistry>().meshRenderers, this);
}

void MeshRenderer::OnDisable() {
    RenderRegistry::Remove(world().GetService<RenderRegistry>().meshRenderers, this);
}

} // namespace engine
