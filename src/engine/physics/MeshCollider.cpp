/*
 * Keeps a mesh alive through shared ownership and hands the physics code a shape holding only a
 * raw pointer.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/mesh/Mesh.h"

namespace engine {

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

ColliderShape MeshCollider::shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Mesh;
    shape.mesh = mesh_.get();
    return shape;
}

} // namespace engine
