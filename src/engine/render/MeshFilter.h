#pragma once

#include "engine/core/Component.h"
#include "engine/mesh/Mesh.h"

#include <memory>

namespace engine {

// The mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> mesh) : sharedMesh_(std::move(mesh)) {}

    // The mesh as it may be shared with other filters.
    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // This filter's own mesh: the first call copies the shared mesh, so edits stay here.
    const std::shared_ptr<Mesh>& mesh();
    // Makes `mesh` this filter's own.
    void SetMesh(std::shared_ptr<Mesh> mesh);

private:
    std::shared_ptr<Mesh> sharedMesh_;
    bool ownsMesh_ = false;
};

} // namespace engine
