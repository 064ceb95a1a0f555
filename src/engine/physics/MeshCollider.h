#pragma once

#include "engine/physics/Collider.h"

#include <memory>

namespace engine {

class Mesh;

// A triangle surface from a run-time mesh, for static or kinematic geometry such as the road.
// It never becomes part of a moving body's shape; it follows its Transform instead. Edits to
// the mesh are picked up on the next physics step.
class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    ColliderShape shape() const override;

private:
    std::shared_ptr<Mesh> mesh_;
};

} // namespace engine
