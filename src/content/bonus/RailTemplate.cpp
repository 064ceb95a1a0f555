/*
 * Builds the bonus rail and the delivery parcel from cubes and two wedge meshes, and registers
 * both builders under their template names. The rail is made one unit long: the deck covers z 0 to
 * 1, the slope up ends at z 0 and the slope down starts at z 1. Length is left to whoever places
 * the rail, who stretches its children along z. Meshes and rail materials are made on first use
 * and shared by later rails.
 */
#include "content/bonus/BonusTemplates.h"
#include "content/street/HazardMaterials.h"
#include "content/street/HazardParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace content::bonus {

namespace {

// Measured downwards from RAIL_HEIGHT, so a thicker deck does not raise the surface the player
// rides.
constexpr float TOP_THICKNESS = 0.35f;
constexpr float EDGE_WIDTH = 0.18f;
constexpr float BEAM_DEPTH = 0.6f;

const std::shared_ptr<engine::Material>& RailDeck() {
    static const auto material =
        street::FlatMaterial("Rail Deck", {0.56f, 0.32f, 0.88f, 1.0f}, 0.35f);
    return material;
}

const std::shared_ptr<engine::Material>& RailBeam() {
    static const auto material =
        street::FlatMaterial("Rail Beam", {0.33f, 0.18f, 0.55f, 1.0f}, 0.2f);
    return material;
}

// A solid wedge of unit width from the street up to the deck over local z -1..0 (`rising`) or
// down from it over 0..1; its owner scales x to the rail's width and z to the slope's length. Faces
// are kept apart for flat shading.
std::shared_ptr<engine::Mesh> Wedge(const bool rising) {
    const float w = 0.5f;
    const float h = RAIL_HEIGHT;
    // Both wedges have their tall end at z 0, where they meet the deck; only the low end changes
    // side.
    const float low = rising ? -1.0f : 1.0f;
    const glm::vec3 lowL{-w, 0.0f, low};
    const glm::vec3 lowR{w, 0.0f, low};
    const glm::vec3 baseL{-w, 0.0f, 0.0f};
    const glm::vec3 baseR{w, 0.0f, 0.0f};
    const glm::vec3 topL{-w, h, 0.0f};
    const glm::vec3 topR{w, h, 0.0f};
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;
    // Splits a convex face into a fan: four corners give triangles 0-1-2 and 0-2-3. Each face adds
    // its own copies of the corners, so normals are not averaged across an edge.
    const auto face = [&](std::vector<glm::vec3> corners) {
        // Indices count from where this face begins: after a four-cornered first face, the second
        // starts at 4.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
            triangles.insert(triangles.end(), {first, first + i, first + i + 1});
        }
    };
    // The falling wedge is a mirror image, which turns the winding round, so its corners are
    // listed in reverse to keep the faces pointing outwards. The underside on the street gets no
    // face.
    if (rising) {
        face({lowL, topL, topR, lowR});
        face({lowL, baseL, topL});
        face({lowR, topR, baseR});
        face({baseL, baseR, topR, topL});
    } else {
        face({lowR, topR, topL, lowL});
        face({lowL, topL, baseL});
        face({lowR, baseR, topR});
        face({baseR, baseL, topL, topR});
    }
    auto mesh = std::make_shared<engine::Mesh>(rising ? "Rail Slope Up" : "Rail Slope Down");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    // Normals and bounds are worked out from the vertices and triangles, so both must be set by
    // now.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

void AddSlope(engine::GameObject& root, const char* name, const bool rising, const float z) {
    // The order must match the index below: 0 rising, 1 falling.
    static const std::array<std::shared_ptr<engine::Mesh>, 2> meshes = {Wedge(true), Wedge(false)};
    const std::shared_ptr<engine::Mesh>& mesh = meshes[rising ? 0 : 1];
    engine::GameObject& slope = street::AddChild(root, name, {0.0f, 0.0f, z});
    // The slopes belong to the rail: the player riding them is held to its width too.
    slope.tag = "rail";
    // Height stays at 1 because the wedge is already modelled RAIL_HEIGHT tall; only its width is
    // a unit.
    slope.transform().SetLocalScale({RAIL_WIDTH, 1.0f, 1.0f});
    slope.AddComponent<engine::MeshFilter>(mesh);
    slope.AddComponent<engine::MeshRenderer>(RailBeam());
    slope.AddComponent<engine::MeshCollider>(mesh);
}

void BuildRail(engine::GameObject& root) {
    // The order of these calls fixes the child indices: slope up 0, deck 1, slope down 2. Edges
    // and beam must come after them.
    AddSlope(root, "Slope Up", true, 0.0f);
    // The cube is placed by its centre: 3.0 - 0.175 = 2.825, which puts its upper face at 3.0,
    // level with the slope tops.
    engine::GameObject& top = street::AddPart(
        root, "Deck", engine::PrimitiveType::Cube, {0.0f, RAIL_HEIGHT - TOP_THICKNESS / 2.0f, 0.5f},
        {RAIL_WIDTH, TOP_THICKNESS, 1.0f}, glm::vec3(0.0f), RailDeck());
    top.tag = "rail";
    // A unit box under the part's own scale, so it matches the visible deck however far that is
    // stretched.
    top.AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(1.0f));
    AddSlope(root, "Slope Down", false, 1.0f);
    // The centres lie at x -1.11 and 1.11, so the strips' outer faces are flush with the deck at
    // 1.2. They reach from 2.99 to 3.07 in height, sunk slightly into the deck to leave no gap.
    for (const float side : {-1.0f, 1.0f}) {
        street::AddPart(root, "Edge", engine::PrimitiveType::Cube,
                        {side * (RAIL_WIDTH - EDGE_WIDTH) / 2.0f, RAIL_HEIGHT + 0.03f, 0.5f},
                        {EDGE_WIDTH, 0.08f, 1.0f}, glm::vec3(0.0f), street::PlateYellow());
    }
    // Centred at 3.0 - 0.35 - 0.3 = 2.35, so its top at 2.65 touches the underside of the deck.
    street::AddPart(root, "Beam", engine::PrimitiveType::Cube,
                    {0.0f, RAIL_HEIGHT - TOP_THICKNESS - BEAM_DEPTH / 2.0f, 0.5f},
                    {RAIL_WIDTH * 0.5f, BEAM_DEPTH, 1.0f}, glm::vec3(0.0f), RailBeam());
}

void BuildPackageBox(engine::GameObject& root) {
    street::AddPart(root, "Parcel", engine::PrimitiveType::Cube, glm::vec3(0.0f),
                    {0.42f, 0.32f, 0.34f}, glm::vec3(0.0f), street::CrateWood());
    // A hundredth taller and deeper than the parcel, so the band stands just proud of it instead
    // of flickering in the same plane.
    street::AddPart(root, "Tape", engine::PrimitiveType::Cube, glm::vec3(0.0f),
                    {0.08f, 0.33f, 0.35f}, glm::vec3(0.0f), street::CrateBand());
}

} // namespace

void RegisterBonusTemplates() {
    engine::Templates::Register({RAIL_TEMPLATE, BuildRail});
    engine::Templates::Register({PACKAGE_BOX_TEMPLATE, BuildPackageBox});
}

} // namespace content::bonus
