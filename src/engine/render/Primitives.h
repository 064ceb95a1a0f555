#pragma once

#include "engine/mesh/Mesh.h"

#include <memory>

namespace engine {

enum class PrimitiveType { Cube, Sphere, Cylinder, Capsule, Plane, Quad };

// Shared unit meshes, built once and flat shaded. Sizes follow the usual conventions: a cube of
// side 1, a sphere of diameter 1, a cylinder and a capsule 2 high and 1 across along y, a plane
// 10 × 10 facing up, a quad 1 × 1 facing −z (towards a camera looking down +z).
class Primitives {
public:
    static std::shared_ptr<Mesh> Get(PrimitiveType type);
    static std::shared_ptr<Mesh> Cube() { return Get(PrimitiveType::Cube); }
    static std::shared_ptr<Mesh> Sphere() { return Get(PrimitiveType::Sphere); }
    static std::shared_ptr<Mesh> Cylinder() { return Get(PrimitiveType::Cylinder); }
    static std::shared_ptr<Mesh> Capsule() { return Get(PrimitiveType::Capsule); }
    static std::shared_ptr<Mesh> Plane() { return Get(PrimitiveType::Plane); }
    static std::shared_ptr<Mesh> Quad() { return Get(PrimitiveType::Quad); }

    // Fresh meshes to edit, with the given detail.
    static Mesh MakeCube(glm::vec3 size = glm::vec3(1.0f));
    static Mesh MakeSphere(int segments = 12, int rings = 8);
    static Mesh MakeCylinder(int segments = 12);
    static Mesh MakeCapsule(int segments = 12, int rings = 4);
    static Mesh MakePlane(int subdivisions = 1);
    static Mesh MakeQuad();
};

} // namespace engine
