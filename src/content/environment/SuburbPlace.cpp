/*
 * Builds the suburb: lawns and pavements as the base, one layer of houses and one of trees and
 * mailboxes. Houses differ only in colours and roof shape and share a single part list.
 * HouseTemplate also extends the build step of the ordinary static prop, so each house gets a
 * child object tagged as a garage. As the layers refer to templates by name, Register and Fill
 * have to use the same strings.
 */
#include "content/environment/Environments.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/environment/EnvScript.h"

namespace content::environment {

namespace {

constexpr glm::vec4 LAWN = Hex(0x8fd16a);
constexpr glm::vec4 SIDEWALK = Hex(0xe2ddd2);
constexpr glm::vec4 DRIVE = Hex(0xb8b2a8);
constexpr glm::vec4 WINDOW = Hex(0x9ed4f2);
constexpr glm::vec4 TRIM = Hex(0xffffff);
constexpr glm::vec4 TRUNK = Hex(0x7a5434);

std::vector<PropPart> Ground() {
    std::vector<PropPart> parts;
    // Both sides come from one loop, with `side` as the sign. The lawn begins where the pavement
    // ends, at 6.8, and lies 0.1 lower, which leaves a small kerb.
    for (const float side : {-1.0f, 1.0f}) {
        parts.push_back(GroundSlab(side, 4.5f, 6.8f, -0.25f, SIDEWALK));
        parts.push_back(GroundSlab(side, 6.8f, 70.0f, -0.35f, LAWN));
    }
    return parts;
}

// A two-storey house facing +z (the layer turns it to the road), its garage on the right.
std::vector<PropPart> House(const glm::vec4 wall, const glm::vec4 roof, const bool pitched) {
    // House body and garage both have their front at z = 3.5, so doors and windows can share z =
    // 3.52. At 0.06 thick they are sunk slightly into the wall and stand 0.05 out from it. Moving
    // either front means moving these too.
    std::vector<PropPart> parts = {
        Box({-1.5f, 2.6f, 0}, {8.0f, 5.6f, 7.0f}, wall),
        Box({4.0f, 1.6f, 0.5f}, {4.0f, 3.6f, 6.0f}, Shade(wall, 0.92f)),
        Box({4.0f, 1.3f, 3.52f}, {3.2f, 2.6f, 0.06f}, TRIM),
        Box({4.0f, -0.3f, 6.0f}, {3.4f, 0.12f, 5.0f}, DRIVE),
        Box({-3.2f, 1.3f, 3.52f}, {1.2f, 2.4f, 0.06f}, Shade(roof, 0.8f)),
        Box({-0.6f, 1.8f, 3.52f}, {2.0f, 1.4f, 0.06f}, WINDOW),
        Box({-3.2f, 4.1f, 3.52f}, {1.8f, 1.3f, 0.06f}, WINDOW),
        Box({-0.2f, 4.1f, 3.52f}, {1.8f, 1.3f, 0.06f}, WINDOW),
        Box({4.0f, 3.5f, 0.5f}, {4.3f, 0.3f, 6.3f}, roof),
    };
    if (pitched) {
        // The slabs mirror each other and overlap at the ridge. Half a slab, 2.45, tilted by 30
        // degrees covers about 2.1 in depth, more than the 1.4 to the middle, so no slit is left
        // open.
        parts.push_back(Box({-1.5f, 5.6f, -1.4f}, {8.4f, 0.3f, 4.9f}, roof, {-30, 0, 0}));
        parts.push_back(Box({-1.5f, 5.6f, 1.4f}, {8.4f, 0.3f, 4.9f}, roof, {30, 0, 0}));
    } else {
        parts.push_back(Box({-1.5f, 5.5f, 0}, {8.4f, 0.35f, 7.4f}, roof));
    }
    // A hedge along the front lawn.
    parts.push_back(Box({-2.0f, 0.1f, 6.8f}, {6.0f, 0.9f, 0.9f}, Hex(0x4f9a3e)));
    return parts;
}

engine::Template HouseTemplate(std::string name, const glm::vec4 wall, const glm::vec4 roof,
                               const bool pitched) {
    // Colours and roof shape are captured by value, because the parts are made later, when these
    // parameters no longer exist.
    engine::Template house = StaticProp(
        std::move(name), [=] { return House(wall, roof, pitched); }, FAR_PROP_CULL);
    // The original build function has to be copied out before the field is replaced. The new one
    // calls this copy to show the mesh and then adds the garage.
    auto build = house.build;
    house.build = [build](engine::GameObject& root) {
        build(root);
        // Where a car may stand: on the driveway, one unit above the ground.
        engine::GameObject& garage = *root.world().CreateGameObject("Garage", &root.transform());
        garage.tag = "garage";
        // Repeats by hand the centre of the drive slab in House, x = 4 and z = 6, with y = -0.3 +
        // 1. The position is local to the house, so it turns and moves with it.
        garage.transform().SetLocalPosition({4.0f, 0.7f, 6.0f});
    };
    return house;
}

std::vector<PropPart> Tree(const float height, const glm::vec4 leaves) {
    std::vector<PropPart> parts;
    // The foot is sunk to -0.3 to suit the ground. A tree of 4.2 has a trunk of 1.89, which
    // therefore ends at 1.59.
    AddRoundTree(parts, {0, -0.3f, 0}, height, leaves, TRUNK);
    return parts;
}

std::vector<PropPart> Mailbox() {
    return {Box({0, 0.5f, 0}, {0.12f, 1.1f, 0.12f}, Hex(0x6b5a48)),
            Box({0, 1.1f, 0}, {0.35f, 0.35f, 0.6f}, Hex(0x2f64c9)),
            Box({0.2f, 1.25f, 0.1f}, {0.04f, 0.3f, 0.12f}, Hex(0xe8402f))};
}

void Register() {
    // House and Tree take arguments but a template wants a function without any, so lambdas fix
    // the values. Every combination has a name of its own and thus a mesh of its own.
    RegisterAll({
        Base("Env Suburb", Ground, {{"Suburb Birds", {-5.0f, 6.0f, 28.0f}}}),
        Flock("Suburb Birds", Hex(0x303844), {0.5f, 0.0f, 3.0f}),
        HouseTemplate("House Blue", Hex(0xa9cdea), Hex(0x5a6678), true),
        HouseTemplate("House Cream", Hex(0xf3e3c0), Hex(0xb5523b), true),
        HouseTemplate("House White", Hex(0xf4f4f0), Hex(0x3d4652), false),
        HouseTemplate("House Mint", Hex(0xbfe8cf), Hex(0x6a4a3a), true),
        StaticProp("Suburb Tree", [] { return Tree(4.2f, Hex(0x5fb84a)); }),
        StaticProp("Suburb Tree Autumn", [] { return Tree(3.8f, Hex(0xf0a43a)); }),
        StaticProp("Suburb Mailbox", Mailbox),
    });
}

void Fill(game::EnvScript& env) {
    env.modernHouses = Layer({"House Blue", "House Cream", "House White", "House Mint"}, 0, 13.0f,
                             0.15f, 14.5f, 14.5f, 1, 0, 0, 6);
    // The mailbox is one of four entries in the tree layer, so it shares the trees' spacing and
    // has no layer to itself.
    env.treesSub = Layer({"Suburb Tree", "Suburb Tree Autumn", "Suburb Tree", "Suburb Mailbox"}, 0,
                         16.0f, 0.4f, 7.5f, 9.5f, 3);
    env.carPrefabsPoly = ParkedCars();
}

} // namespace

Place SuburbPlace() {
    game::EnvLook look;
    look.skyTopColor = Hex(0x62b6ff);
    // Setting both at once keeps the haze over the far lawn the same colour as the sky behind it.
    look.skyHorizonColor = look.fogColor = Hex(0xe4f4ff);
    look.ambientLight = Hex(0x7d8592);
    look.sunColor = Hex(0xfff8e8);
    return {"Env Suburb", look, Register, Fill};
}

} // namespace content::environment
