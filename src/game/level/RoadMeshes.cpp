/*
 * Turns the rows of a road into triangle lists. Road shares each row's two vertices between the
 * spans on either side, while Curbs works out a CurbSection at both ends of a span and feeds the
 * corners to a QuadList, which numbers them. Left and right curbs use the same corner order, so
 * the right one goes through Back to turn its faces round. With fewer than two rows neither mesh
 * gets a triangle.
 */
#include "game/level/RoadMeshes.h"

#include "engine/mesh/Mesh.h"

#include <cstdint>

namespace game {
namespace {

constexpr glm::vec3 RIGHT{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 UP{0.0f, 1.0f, 0.0f};

// The cross-section of one side at a row; `side` is -1 for the left curb, +1 for the right.
struct CurbSection {
    glm::vec3 edge;        // road edge
    glm::vec3 innerTop;    // curb top, inner
    glm::vec3 outerTop;    // curb top, outer
    glm::vec3 outerBottom; // outer bottom, at a fixed world height
    glm::vec3 innerBottom; // inner bottom, only for the start cap
};

// The top follows the row's height, but the bottom ignores it. For a row at (0, 2, 10), side -1,
// half width 4, curb width 0.5, height 0.2 and bottom -1, the edge is (-4, 2, 10), the outer top
// (-4.5, 2.2, 10) and the outer bottom (-4.5, -1, 10).
CurbSection Section(glm::vec3 row, float side, float halfWidth, float curbWidth, float curbHeight,
                    float bordBottom) {
    const glm::vec3 ground{row.x, 0.0f, row.z};
    const glm::vec3 edge = row + side * RIGHT * halfWidth;
    return {edge, edge + UP * curbHeight,
            row + side * RIGHT * (halfWidth + curbWidth) + UP * curbHeight,
            ground + side * RIGHT * (halfWidth + curbWidth) + UP * bordBottom,
            ground + side * RIGHT * halfWidth + UP * bordBottom};
}

class QuadList {
public:
    // Left-side winding: (s, s+1, s+2) and (s, s+2, s+3).
    void Front(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
        const auto s = Add(a, b, c, d);
        triangles.insert(triangles.end(), {s, s + 1, s + 2, s, s + 2, s + 3});
    }
    // Right-side winding, reversed so the mirrored faces still face outward.
    void Back(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
        const auto s = Add(a, b, c, d);
        // For s = 8 this adds 10, 9, 8 and 11, 10, 8, where Front would add 8, 9, 10 and 8, 10,
        // 11.
        triangles.insert(triangles.end(), {s + 2, s + 1, s, s + 3, s + 2, s});
    }

    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;

private:
    std::uint32_t Add(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
        // The size must be read before the insert, as it is the index of the quad's first corner.
        const auto start = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        return start;
    }
};

} // namespace

std::shared_ptr<engine::Mesh> RoadMeshes::Road(const std::vector<glm::vec3>& rows, float width) {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> triangles;
    vertices.reserve(rows.size() * 2);
    uv.reserve(rows.size() * 2);
    // The size is unsigned, so subtracting one from an empty list would wrap to a huge reserve.
    triangles.reserve(rows.empty() ? 0 : (rows.size() - 1) * 6);
    // A single row would otherwise divide zero by zero below. Five rows make four spans, with v at
    // 0, 0.25, 0.5, 0.75 and 1.
    const float spans = rows.size() > 1 ? static_cast<float>(rows.size() - 1) : 1.0f;
    for (size_t i = 0; i < rows.size(); ++i) {
        vertices.push_back(rows[i] - RIGHT * width / 2.0f);
        vertices.push_back(rows[i] + RIGHT * width / 2.0f);
        const float along = static_cast<float>(i) / spans;
        uv.push_back({0.0f, along});
        uv.push_back({1.0f, along});
        if (i + 1 < rows.size()) {
            // Counted after this row's pair went in, so c and c + 1 are the next row's left and
            // right vertices, which don't exist yet; the last row must therefore add no triangles.
            // For the first row c is 2, giving 0, 3, 1 and 0, 2, 3.
            const auto c = static_cast<std::uint32_t>(vertices.size());
            triangles.insert(triangles.end(), {c - 2, c + 1, c - 1, c - 2, c, c + 1});
        }
    }
    auto mesh = std::make_shared<engine::Mesh>("Road");
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<engine::Mesh> RoadMeshes::Curbs(const std::vector<glm::vec3>& rows, float halfWidth,
                                                const CurbSize& curbs, float bordBottom) {
    QuadList quads;
    const auto left = [&](size_t i) {
        return Section(rows[i], -1.0f, halfWidth, curbs.widthLeft, curbs.heightLeft, bordBottom);
    };
    const auto right = [&](size_t i) {
        return Section(rows[i], 1.0f, halfWidth, curbs.widthRight, curbs.heightRight, bordBottom);
    };
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        const CurbSection l0 = left(i);
        const CurbSection l1 = left(i + 1);
        const CurbSection r0 = right(i);
        const CurbSection r1 = right(i + 1);
        quads.Front(l0.edge, l0.innerTop, l1.innerTop, l1.edge);
        quads.Front(l0.innerTop, l0.outerTop, l1.outerTop, l1.innerTop);
        quads.Front(l0.outerTop, l0.outerBottom, l1.outerBottom, l1.outerTop);
        quads.Back(r0.edge, r0.innerTop, r1.innerTop, r1.edge);
        quads.Back(r0.innerTop, r0.outerTop, r1.outerTop, r1.innerTop);
        quads.Back(r0.outerTop, r0.outerBottom, r1.outerBottom, r1.outerTop);
        // The cap's three quads, left curb, road and right curb, all run from left to right and
        // face back along -z, so even the right one needs Front.
        if (i == 0) {
            quads.Front(l0.outerBottom, l0.outerTop, l0.innerTop, l0.innerBottom);
            quads.Front(l0.innerBottom, l0.edge, r0.edge, r0.innerBottom);
            quads.Front(r0.innerBottom, r0.innerTop, r0.outerTop, r0.outerBottom);
        }
    }
    auto mesh = std::make_shared<engine::Mesh>("Curbs");
    mesh->SetVertices(std::move(quads.vertices));
    mesh->SetTriangles(std::move(quads.triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace game
