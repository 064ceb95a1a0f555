/*
 * Builds the Japanese town: paved ground, houses and shrines, street decoration and falling
 * petals. Part functions describe each prop, Register turns them into named templates, and Fill
 * sorts the names into a far layer of large buildings and a near layer of small props. The petals
 * belong to neither layer; they are a piece of the base. JapanPlace returns the pointers that let
 * the caller run these steps, registration before any prop is instantiated.
 */
#include "content/environment/Environments.h"
#include "game/environment/EnvMover.h"
#include "game/environment/EnvScript.h"

namespace content::environment {

namespace {

constexpr glm::vec4 STONE = Hex(0xcfc6b6);
constexpr glm::vec4 GRAVEL = Hex(0xe4dccb);
constexpr glm::vec4 TILE = Hex(0x3c4658);
constexpr glm::vec4 PLASTER = Hex(0xf4eee0);
constexpr glm::vec4 TIMBER = Hex(0x6a3a2a);
constexpr glm::vec4 VERMILION = Hex(0xe0402f);
constexpr glm::vec4 BLOSSOM = Hex(0xffb7cf);

std::vector<PropPart> Ground() {
    std::vector<PropPart> parts;
    for (const float side : {-1.0f, 1.0f}) {
        // The paving lies 0.1 above the gravel and meets it at 7.0.
        parts.push_back(GroundSlab(side, 4.5f, 7.0f, -0.25f, STONE));
        parts.push_back(GroundSlab(side, 7.0f, 70.0f, -0.35f, GRAVEL));
    }
    return parts;
}

// A timber house with a wide, dark tiled roof whose eaves turn up.
std::vector<PropPart> House(const glm::vec4 wall) {
    // The front is the +z side. The pale panel stands 0.045 proud of the wall there so that it is
    // not lost in the wall's surface. The two roof slabs tilt 22 degrees in opposite directions
    // and rise to about y 5.05 near the middle, where each crosses the centre by about 0.25. The
    // ridge beam, 0.5 wide around y 5.0, covers that crossing.
    return {Box({0, 1.8f, 0}, {7.0f, 3.6f, 6.0f}, wall),
            Box({0, 1.4f, 3.02f}, {6.0f, 1.6f, 0.05f}, Hex(0xe8d6a8)),
            Box({-3.5f, 1.8f, 3.0f}, {0.3f, 3.6f, 0.3f}, TIMBER),
            Box({3.5f, 1.8f, 3.0f}, {0.3f, 3.6f, 0.3f}, TIMBER),
            Box({0, 3.7f, 0}, {8.6f, 0.3f, 7.6f}, TILE),
            Box({0, 4.3f, -1.6f}, {8.0f, 0.3f, 4.0f}, TILE, {-22, 0, 0}),
            Box({0, 4.3f, 1.6f}, {8.0f, 0.3f, 4.0f}, TILE, {22, 0, 0}),
            Box({0, 5.0f, 0}, {8.2f, 0.35f, 0.5f}, Shade(TILE, 0.8f)),
            Box({0, 0.3f, 3.6f}, {2.0f, 0.12f, 1.2f}, TIMBER)};
}

std::vector<PropPart> Pagoda() {
    std::vector<PropPart> parts;
    for (int tier = 0; tier < 4; ++tier) {
        const float t = static_cast<float>(tier);
        // Each tier is one unit narrower and 2.4 higher: 5.5, 4.5, 3.5 and 2.5 wide, from y 0,
        // 2.4, 4.8 and 7.2. Walls take 0.7 of the width and roofs add 1.6, so the lowest tier has
        // walls of 3.85 under a roof of 7.1. More tiers would need a higher spire, whose position
        // is fixed.
        const float width = 5.5f - t * 1.0f;
        const float y = t * 2.4f;
        parts.push_back(Box({0, y + 1.0f, 0}, {width * 0.7f, 2.0f, width * 0.7f}, VERMILION));
        parts.push_back(Box({0, y + 2.15f, 0}, {width + 1.6f, 0.3f, width + 1.6f}, TILE));
    }
    parts.push_back(Tube({0, 11.0f, 0}, {0.2f, 2.4f, 0.2f}, Hex(0xd4a640)));
    return parts;
}

std::vector<PropPart> Torii() {
    // The posts end at 4.0, exactly where the black top beam starts. The small centre block
    // overlaps both beams and ties them together.
    return {Tube({-2.0f, 2.0f, 0}, {0.45f, 4.0f, 0.45f}, VERMILION),
            Tube({2.0f, 2.0f, 0}, {0.45f, 4.0f, 0.45f}, VERMILION),
            Box({0, 3.3f, 0}, {5.0f, 0.35f, 0.4f}, VERMILION),
            Box({0, 4.2f, 0}, {6.0f, 0.4f, 0.6f}, Hex(0x222222)),
            Box({0, 3.75f, 0}, {0.4f, 0.6f, 0.3f}, VERMILION)};
}

std::vector<PropPart> CherryTree() {
    std::vector<PropPart> parts;
    AddRoundTree(parts, {0, -0.35f, 0}, 4.5f, BLOSSOM, Hex(0x5a3a30));
    // A paler ball set off centre breaks up the even outline of the crown.
    parts.push_back(Ball({-0.9f, 2.7f, 0.4f}, glm::vec3(1.6f), Hex(0xffcfe0)));
    return parts;
}

std::vector<PropPart> StoneLantern() {
    const glm::vec4 stone = Hex(0xa8a398);
    return {Box({0, 0.15f, 0}, {0.9f, 0.3f, 0.9f}, stone),
            Tube({0, 0.8f, 0}, {0.3f, 1.1f, 0.3f}, stone),
            Box({0, 1.55f, 0}, {0.7f, 0.5f, 0.7f}, Hex(0xffe9a8)),
            Box({0, 1.9f, 0}, {1.1f, 0.2f, 1.1f}, stone, {0, 45, 0}),
            Ball({0, 2.1f, 0}, {0.3f, 0.3f, 0.3f}, stone)};
}

std::vector<PropPart> PaperLanterns() {
    std::vector<PropPart> parts = {Box({0, 1.5f, 0}, {0.12f, 3.0f, 0.12f}, TIMBER),
                                   Box({0, 3.0f, 0.6f}, {0.1f, 0.1f, 1.4f}, TIMBER)};
    parts.push_back(Ball({0, 2.5f, 1.1f}, {0.6f, 0.8f, 0.6f}, VERMILION));
    parts.push_back(Ball({0, 2.5f, 0.2f}, {0.6f, 0.8f, 0.6f}, Hex(0xfff0c0)));
    return parts;
}

std::vector<PropPart> Petals() {
    std::vector<PropPart> parts;
    AddFallingFlakes(parts, {26.0f, 9.0f, 70.0f}, 150, BLOSSOM, 0.14f, 17u);
    return parts;
}

void SetPetals(game::EnvMover& mover) {
    mover.velocity = {0.0f, -0.9f, 0.0f};
    // Equal to the 9.0 height of the volume that Petals fills; change the two together. Following
    // the player keeps the petals around the view instead of at the base's fixed spot.
    mover.loopDistance = 9.0f;
    mover.followPlayer = true;
}

void Register() {
    RegisterAll({
        Base("Env Japan", Ground, {{"Japan Petals", {0.0f, 0.0f, 30.0f}}}),
        MovingProp("Japan Petals", Petals, SetPetals, 0.0f),
        StaticProp(
            "Japan House Dark", [] { return House(PLASTER); }, FAR_PROP_CULL),
        StaticProp(
            "Japan House Warm", [] { return House(Hex(0xe8c9a0)); }, FAR_PROP_CULL),
        StaticProp("Japan Pagoda", Pagoda, FAR_PROP_CULL),
        StaticProp("Japan Torii", Torii, FAR_PROP_CULL),
        StaticProp("Japan Cherry Tree", CherryTree),
        StaticProp("Japan Stone Lantern", StoneLantern),
        StaticProp("Japan Paper Lanterns", PaperLanterns),
    });
}

void Fill(game::EnvScript& env) {
    // The widest building is a house with 8.6 of eaves. Square to the road at x 11.5 its near edge
    // is at 7.2, just behind the paving that ends at 7.0.
    env.japanBigs = Layer(
        {"Japan House Dark", "Japan House Warm", "Japan Pagoda", "Japan House Dark", "Japan Torii"},
        0, 5.0f, 0.2f, 11.5f, 12.5f, 1);
    env.japanSmalls = Layer(
        {"Japan Cherry Tree", "Japan Stone Lantern", "Japan Cherry Tree", "Japan Paper Lanterns"},
        0, 3.5f, 0.4f, 6.0f, 7.5f, 1);
}

} // namespace

Place JapanPlace() {
    game::EnvLook look;
    look.skyTopColor = Hex(0xf29ab8);
    look.skyHorizonColor = look.fogColor = Hex(0xfde8e4);
    look.ambientLight = Hex(0x8a7c84);
    look.sunColor = Hex(0xfff0e4);
    return {"Env Japan", look, Register, Fill};
}

} // namespace content::environment
