/*
 * Checks the built-in meshes for size, winding and normals. One parameter table drives the first
 * two tests, which fetch the shared mesh by type; two plain tests cover sharing and the facing of
 * the flat shapes. The winding test ties triangle order to the stored normals.
 */
#include "engine/render/Primitives.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using engine::PrimitiveType;

struct PrimitiveCase {
    const char* name;
    PrimitiveType type;
    glm::vec3 size;
    // True for shapes that enclose a volume; only for these does facing away from the centre make
    // sense.
    bool closed;
};

// Lets GoogleTest print a case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const PrimitiveCase& primitive) {
    return out << primitive.name;
}

class Primitive : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(Primitive, HasTheAgreedSize) {
    const auto mesh = engine::Primitives::Get(GetParam().type);
    const glm::vec3 size = mesh->bounds().size();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(size[axis], GetParam().size[axis], 1e-4f) << "axis " << axis;
    }
}

TEST_P(Primitive, EveryTriangleIsClockwiseSeenFromItsNormal) {
    const auto mesh = engine::Primitives::Get(GetParam().type);
    const auto& vertices = mesh->vertices();
    const auto& normals = mesh->normals();
    const auto& triangles = mesh->triangles();
    ASSERT_FALSE(triangles.empty());
    ASSERT_EQ(normals.size(), vertices.size());
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const glm::vec3 a = vertices[triangles[i]];
        const glm::vec3 b = vertices[triangles[i + 1]];
        const glm::vec3 c = vertices[triangles[i + 2]];
        // For a = (0,0,0), b = (0,1,0), c = (1,0,0) the cross product is (0,0,-1): up, then right,
        // is clockwise for a viewer on the -z side. A triangle without area gives NaN and fails
        // the comparison below.
        const glm::vec3 face = glm::normalize(glm::cross(b - a, c - a));
        ASSERT_GT(glm::dot(face, normals[triangles[i]]), 0.999f) << "triangle " << i / 3;
        if (GetParam().closed) {
            // The closed shapes are convex, so an outward face points away from the bounds'
            // centre. This catches a mesh whose winding and normals are both reversed, which the
            // check above accepts.
            const glm::vec3 centroid = (a + b + c) / 3.0f;
            ASSERT_GT(glm::dot(face, centroid - mesh->bounds().center), 0.0f)
                << "triangle " << i / 3 << " faces inwards";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Meshes, Primitive,
    ::testing::Values(PrimitiveCase{"Cube", PrimitiveType::Cube, {1, 1, 1}, true},
                      PrimitiveCase{"Sphere", PrimitiveType::Sphere, {1, 1, 1}, true},
                      PrimitiveCase{"Cylinder", PrimitiveType::Cylinder, {1, 2, 1}, true},
                      PrimitiveCase{"Capsule", PrimitiveType::Capsule, {1, 2, 1}, true},
                      PrimitiveCase{"Plane", PrimitiveType::Plane, {10, 0, 10}, false},
                      PrimitiveCase{"Quad", PrimitiveType::Quad, {1, 1, 0}, false}),
    [](const auto& info) { return info.param.name; });

// Compares the returned handles, not the contents, so an equal but separate copy would fail.
TEST(Primitives, AreSharedAndBuiltOnce) {
    EXPECT_EQ(engine::Primitives::Cube(), engine::Primitives::Cube());
}

TEST(Primitives, FaceWhereTheirNamesSay) {
    EXPECT_EQ(engine::Primitives::Plane()->normals().front(), glm::vec3(0, 1, 0));
    EXPECT_EQ(engine::Primitives::Quad()->normals().front(), glm::vec3(0, 0, -1));
}

} // namespace
