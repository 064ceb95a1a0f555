/*
 * Builds flat-shaded meshes in code and hands out one shared copy of each basic shape. A Make
 * function clamps its detail arguments, feeds corners to a local FlatMeshBuilder through the band,
 * side and cap helpers or directly as quads, then moves the result into a Mesh. Winding is settled
 * in one place, Triangle, so callers only supply an outward direction and need not care about
 * corner order. Get makes a shape on first request under a lock and afterwards returns the same
 * mesh to everyone.
 */
#include "engine/render/Primitives.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <mutex>

namespace engine {

namespace {

// Collects flat-shaded triangles: every triangle gets its own three vertices and its face
// normal, which is what gives the low-poly look.
class FlatMeshBuilder {
public:
    // Orders the corners clockwise seen from the side `outward` points to.
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward,
                  std::array<glm::vec2, 3> uv = {}) {
        // The cross product serves three purposes: its length tests for a degenerate triangle, its
        // sign against outward decides the winding, and its direction becomes the normal.
        glm::vec3 face = glm::cross(b - a, c - a);
        const float area = glm::length(face);
        // The length is twice the triangle's area. Corners that coincide or lie on a line would
        // make the division below yield NaN normals, so such a triangle adds nothing and the four
        // arrays stay in step.
        if (area < 1e-9f) {
            return;
        }
        // For a=(0,0,0), b=(1,0,0), c=(0,0,1) the cross product is (0,-1,0). With outward (0,1,0)
        // the dot product is -1, so b and c trade places and the normal becomes (0,1,0). The
        // texture coordinates must swap too, or they would end up on the wrong corners.
        if (glm::dot(face, outward) < 0.0f) {
            std::swap(b, c);
            std::swap(uv[1], uv[2]);
            face = -face;
        }
        const glm::vec3 normal = face / area;
        const glm::vec3 corners[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            // The index is taken before the vertex is added, so it names the vertex pushed next.
            // As nothing is shared, the index list simply counts 0, 1, 2 and so on.
            triangles_.push_back(static_cast<std::uint32_t>(vertices_.size()));
            vertices_.push_back(corners[i]);
            normals_.push_back(normal);
            uv_.push_back(uv[static_cast<size_t>(i)]);
        }
    }

    // Corners in order around the quad.
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward,
              std::array<glm::vec2, 4> uv = {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1),
                                             glm::vec2(0, 1)}) {
        // Splits along the diagonal a-c. Each half is wound on its own from the same outward
        // vector, so the corners may run either way round, but they must not cross over.
        Triangle(a, b, c, outward, {uv[0], uv[1], uv[2]});
        Triangle(a, c, d, outward, {uv[0], uv[2], uv[3]});
    }

    // Moves the arrays out, so a builder is good for one mesh only.
    Mesh Build(std::string name) {
        Mesh mesh(std::move(name));
        mesh.SetVertices(std::move(vertices_));
        mesh.SetNormals(std::move(normals_));
        mesh.SetUV(std::move(uv_));
        mesh.SetTriangles(std::move(triangles_));
        return mesh;
    }

private:
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uv_;
    std::vector<std::uint32_t> triangles_;
};

glm::vec3 Centroid(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    return (a + b + c) / 3.0f;
}

// Angle 0 lies on +x and a quarter turn on +z.
glm::vec3 OnRing(float angle, float radius, float y) {
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

// Latitude rings of a sphere of `radius` around `center`, from `fromLatitude` to `toLatitude`
// (radians, −π/2 at the bottom).
void SphereBand(FlatMeshBuilder& builder, glm::vec3 center, float radius, int segments, int rings,
                float fromLatitude, float toLatitude) {
    for (int ring = 0; ring < rings; ++ring) {
        // With the default sphere of 8 rings from -90 to 90 degrees, each ring spans 22.5: ring 0
        // runs from -90 to -67.5, ring 1 from -67.5 to -45. The upper edge uses the same formula
        // with ring + 1, so neighbouring rings meet without cracks.
        const float low = fromLatitude + (toLatitude - fromLatitude) * static_cast<float>(ring) /
                                             static_cast<float>(rings);
        const float high = fromLatitude + (toLatitude - fromLatitude) *
                                              static_cast<float>(ring + 1) /
                                              static_cast<float>(rings);
        for (int segment = 0; segment < segments; ++segment) {
            const float left =
                glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
            const float right = glm::two_pi<float>() * static_cast<float>(segment + 1) /
                                static_cast<float>(segments);
            const glm::vec3 a =
                center + OnRing(left, radius * std::cos(low), radius * std::sin(low));
            const glm::vec3 b =
                center + OnRing(right, radius * std::cos(low), radius * std::sin(low));
            const glm::vec3 c =
                center + OnRing(right, radius * std::cos(high), radius * std::sin(high));
            const glm::vec3 d =
                center + OnRing(left, radius * std::cos(high), radius * std::sin(high));
            // On a sphere the way out is from its center through the triangle's middle.
            // Subtracting center matters for the capsule, whose domes are not at the origin. No
            // texture coordinates are passed, so they stay zero.
            builder.Triangle(a, b, c, Centroid(a, b, c) - center);
            builder.Triangle(a, c, d, Centroid(a, c, d) - center);
        }
    }
}

void CylinderSide(FlatMeshBuilder& builder, float radius, float bottom, float top, int segments) {
    for (int segment = 0; segment < segments; ++segment) {
        const float left =
            glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
        const float right =
            glm::two_pi<float>() * static_cast<float>(segment + 1) / static_cast<float>(segments);
        const glm::vec3 a = OnRing(left, radius, bottom);
        const glm::vec3 b = OnRing(right, radius, bottom);
        const glm::vec3 c = OnRing(right, radius, top);
        const glm::vec3 d = OnRing(left, radius, top);
        // The middle angle gives the direction the flat side really faces. With 12 segments,
        // segment 3 spans 90 to 120 degrees and faces 105; its u runs from 0.25 to 0.333.
        const glm::vec3 outward = OnRing((left + right) * 0.5f, 1.0f, 0.0f);
        const float u0 = static_cast<float>(segment) / static_cast<float>(segments);
        // The last segment ends at u = 1 instead of wrapping to 0, which works because the seam's
        // vertices are not shared.
        const float u1 = static_cast<float>(segment + 1) / static_cast<float>(segments);
        builder.Quad(a, b, c, d, outward,
                     {glm::vec2(u0, 0), glm::vec2(u1, 0), glm::vec2(u1, 1), glm::vec2(u0, 1)});
    }
}

// A fan of triangles around the middle. Only the sign of `facing` counts: positive makes the disc
// face up, negative down.
void Cap(FlatMeshBuilder& builder, float radius, float y, float facing, int segments) {
    const glm::vec3 center(0.0f, y, 0.0f);
    for (int segment = 0; segment < segments; ++segment) {
        const float left =
            glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
        const float right =
            glm::two_pi<float>() * static_cast<float>(segment + 1) / static_cast<float>(segments);
        builder.Triangle(center, OnRing(left, radius, y), OnRing(right, radius, y),
                         glm::vec3(0.0f, facing, 0.0f));
    }
}

} // namespace

Mesh Primitives::MakeCube(glm::vec3 size) {
    FlatMeshBuilder builder;
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        // The other two axes span the face: for axis x they are y and z. A size of (2,4,6) gives h
        // = (1,2,3), so the +x face is centered at (1,0,0) with corners (1,±2,±3).
        const glm::vec3 u = axes[(axis + 1) % 3];
        const glm::vec3 v = axes[(axis + 2) % 3];
        for (const float side : {-1.0f, 1.0f}) {
            const glm::vec3 normal = axes[axis] * side;
            const glm::vec3 center = normal * h;
            const glm::vec3 du = u * h;
            const glm::vec3 dv = v * h;
            builder.Quad(center - du - dv, center + du - dv, center + du + dv, center - du + dv,
                         normal);
        }
    }
    return builder.Build("Cube");
}

Mesh Primitives::MakeSphere(int segments, int rings) {
    // Three segments are the fewest that enclose a volume, and two rings the fewest that leave a
    // belt at the equator between the poles.
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    FlatMeshBuilder builder;
    SphereBand(builder, glm::vec3(0.0f), 0.5f, segments, rings, -glm::half_pi<float>(),
               glm::half_pi<float>());
    return builder.Build("Sphere");
}

Mesh Primitives::MakeCylinder(int segments) {
    segments = std::max(3, segments);
    FlatMeshBuilder builder;
    CylinderSide(builder, 0.5f, -1.0f, 1.0f, segments);
    Cap(builder, 0.5f, 1.0f, 1.0f, segments);
    Cap(builder, 0.5f, -1.0f, -1.0f, segments);
    return builder.Build("Cylinder");
}

Mesh Primitives::MakeCapsule(int segments, int rings) {
    segments = std::max(3, segments);
    // One ring is enough here, unlike for the sphere, because the count applies to each dome
    // separately.
    rings = std::max(1, rings);
    FlatMeshBuilder builder;
    CylinderSide(builder, 0.5f, -0.5f, 0.5f, segments);
    // At latitude 0 the dome has radius 0.5 at y = 0.5, exactly the top edge of the side, and it
    // rises to y = 1. The lower dome mirrors this, for a total height of 2.
    SphereBand(builder, glm::vec3(0.0f, 0.5f, 0.0f), 0.5f, segments, rings, 0.0f,
               glm::half_pi<float>());
    SphereBand(builder, glm::vec3(0.0f, -0.5f, 0.0f), 0.5f, segments, rings, -glm::half_pi<float>(),
               0.0f);
    return builder.Build("Capsule");
}

Mesh Primitives::MakePlane(int subdivisions) {
    // Zero or negative input would break the division below, so it becomes a single cell.
    subdivisions = std::max(1, subdivisions);
    FlatMeshBuilder builder;
    const float step = 10.0f / static_cast<float>(subdivisions);
    for (int row = 0; row < subdivisions; ++row) {
        for (int column = 0; column < subdivisions; ++column) {
            const float x0 = -5.0f + step * static_cast<float>(column);
            const float z0 = -5.0f + step * static_cast<float>(row);
            const float u0 = static_cast<float>(column) / static_cast<float>(subdivisions);
            const float v0 = static_cast<float>(row) / static_cast<float>(subdivisions);
            // Width of a cell in texture space; the texture covers the plane once. With 4
            // subdivisions, column 1 starts at x = -2.5 and u = 0.25, and is 2.5 wide and 0.25
            // across in u.
            const float texel = 1.0f / static_cast<float>(subdivisions);
            builder.Quad({x0, 0, z0}, {x0 + step, 0, z0}, {x0 + step, 0, z0 + step},
                         {x0, 0, z0 + step}, {0, 1, 0},
                         {glm::vec2(u0, v0), glm::vec2(u0 + texel, v0),
                          glm::vec2(u0 + texel, v0 + texel), glm::vec2(u0, v0 + texel)});
        }
    }
    return builder.Build("Plane");
}

Mesh Primitives::MakeQuad() {
    FlatMeshBuilder builder;
    builder.Quad({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0},
                 {0, 0, -1});
    return builder.Build("Quad");
}

// Callers share the returned mesh, so an edit through one pointer shows for all of them; the Make
// functions give separate ones. The static array keeps a reference, so a mesh lives on after its
// last user.
std::shared_ptr<Mesh> Primitives::Get(PrimitiveType type) {
    static std::mutex guard;
    static std::array<std::shared_ptr<Mesh>, 6> shared;
    // Held while the mesh is built, so two threads asking at once cannot build the same shape
    // twice.
    const std::lock_guard lock(guard);
    // The enum value is the array index. A new shape needs a larger array as well as a case below;
    // without the case its slot would stay null.
    std::shared_ptr<Mesh>& slot = shared[static_cast<size_t>(type)];
    if (!slot) {
        switch (type) {
        case PrimitiveType::Cube:
            slot = std::make_shared<Mesh>(MakeCube());
            break;
        case PrimitiveType::Sphere:
            slot = std::make_shared<Mesh>(MakeSphere());
            break;
        case PrimitiveType::Cylinder:
            slot = std::make_shared<Mesh>(MakeCylinder());
            break;
        case PrimitiveType::Capsule:
            slot = std::make_shared<Mesh>(MakeCapsule());
            break;
        case PrimitiveType::Plane:
            slot = std::make_shared<Mesh>(MakePlane());
            break;
        case PrimitiveType::Quad:
            slot = std::make_shared<Mesh>(MakeQuad());
            break;
        }
    }
    return slot;
}

} // namespace engine
