/*
 * Builds the dock scenery as lists of coloured primitives and hands it out through one Place.
 * DockPlace itself builds nothing: it returns the sky colours with pointers to Register and Fill,
 * which the caller runs later. Pieces and Fill refer to props by name alone, so those names have
 * to match the ones in Register. Heights are tied together by plain numbers: the planks end at
 * -0.3 and the water at -1.8, and props are placed against these levels.
 */
#include "content/environment/Environments.h"
#include "game/environment/EnvMover.h"
#include "game/environment/EnvScript.h"

namespace content::environment {

namespace {

constexpr glm::vec4 PLANKS = Hex(0xa07a50);
constexpr glm::vec4 PILE = Hex(0x6a4e34);
constexpr glm::vec4 WATER = Hex(0x2a86a8);
constexpr glm::vec4 ROPE = Hex(0xe6d3a0);

std::vector<PropPart> Ground() {
    std::vector<PropPart> parts;
    for (const float side : {-1.0f, 1.0f}) {
        parts.push_back(GroundSlab(side, 4.5f, 10.0f, -0.3f, PLANKS, 0.5f));
        parts.push_back(GroundSlab(side, 10.0f, 90.0f, -1.8f, WATER));
    }
    return parts;
}

std::vector<PropPart> Piles() {
    std::vector<PropPart> parts;
    // Ten piles at z 0 to 54. Pieces repeats this prop every 60, so the next copy starts one
    // 6-unit gap after the last pile; change the length here and the step there together. Each
    // pile spans y -2.0 to 0.0, from just under the water to 0.3 above the planks.
    for (float z = 0.0f; z < 60.0f; z += 6.0f) {
        parts.push_back(Tube({0, -1.0f, z}, {0.5f, 2.0f, 0.5f}, PILE));
    }
    return parts;
}

std::vector<BasePiece> Pieces() {
    std::vector<BasePiece> pieces = {{"Dock Gulls", {4.0f, 5.0f, 24.0f}},
                                     {"Dock Crane", {11.0f, -0.3f, 60.0f}},
                                     {"Dock Crane", {11.0f, -0.3f, 170.0f}},
                                     {"Dock Crane", {11.0f, -0.3f, 280.0f}},
                                     {"Dock Crane", {11.0f, -0.3f, 390.0f}}};
    for (const float side : {-1.0f, 1.0f}) {
        // At 9.8 the 0.5-wide piles straddle the plank edge at 10.
        const auto row = Along({"Dock Piles"}, side * 9.8f, 0.0f, 60.0f);
        pieces.insert(pieces.end(), row.begin(), row.end());
    }
    return pieces;
}

std::vector<PropPart> Container(const glm::vec4 paint) {
    std::vector<PropPart> parts = {Box({0, 1.0f, 0}, {2.4f, 2.6f, 6.0f}, paint)};
    // Nine ribs, at -2.6, -1.95 and so on up to 2.6. The limit is 2.7 so that rounding in the
    // repeated additions cannot drop the last one. Ribs are 0.1 wider than the body but 0.1 lower,
    // so they show on the sides and not on top.
    for (float z = -2.6f; z <= 2.7f; z += 0.65f) {
        parts.push_back(Box({0, 1.0f, z}, {2.5f, 2.5f, 0.12f}, Shade(paint, 0.8f)));
    }
    return parts;
}

std::vector<PropPart> ContainerStack() {
    std::vector<PropPart> parts = Container(Hex(0xd9483b));
    for (PropPart part : Container(Hex(0x2f7ad0))) {
        // The lift equals the body height of 2.6: the lower container ends at 2.3 and the upper
        // one starts there. The loop variable is a copy, so it can be moved before it is added.
        part.position += glm::vec3(0.0f, 2.6f, 0.4f);
        parts.push_back(part);
    }
    return parts;
}

std::vector<PropPart> Crates() {
    const glm::vec4 wood = Hex(0xc79a5a);
    return {Box({0, 0.3f, 0}, {1.2f, 1.2f, 1.2f}, wood),
            Box({1.3f, 0.3f, 0.2f}, {1.2f, 1.2f, 1.2f}, Shade(wood, 0.9f), {0, 12, 0}),
            Box({0.6f, 1.5f, 0.1f}, {1.1f, 1.1f, 1.1f}, Shade(wood, 1.1f), {0, -8, 0}),
            Tube({-1.4f, 0.4f, 0.3f}, {0.9f, 1.4f, 0.9f}, Hex(0x3f9a5a))};
}

std::vector<PropPart> Bollard() {
    return {Tube({0, 0.2f, 0}, {0.5f, 0.9f, 0.5f}, Hex(0x333a40)),
            Tube({0, 0.7f, 0}, {0.7f, 0.12f, 0.7f}, Hex(0x333a40)),
            Tube({0, 0.45f, 0}, {0.56f, 0.2f, 0.56f}, ROPE)};
}

// The cable spans y 4.25 to 8.75, which takes it into both the hook block below and the jib above.
// The jib reaches from x -3 to 7, so a crane placed at x 11 stays between 8 and 18, clear of the
// road.
std::vector<PropPart> Crane() {
    const glm::vec4 yellow = Hex(0xf2b52a);
    return {Box({-1.5f, 4.0f, 0}, {0.5f, 9.0f, 0.5f}, yellow),
            Box({1.5f, 4.0f, 0}, {0.5f, 9.0f, 0.5f}, yellow),
            Box({0, 8.5f, 0}, {3.5f, 0.6f, 0.8f}, yellow),
            Box({2.0f, 8.9f, 0}, {10.0f, 0.5f, 0.6f}, yellow),
            Box({5.5f, 6.5f, 0}, {0.05f, 4.5f, 0.05f}, Hex(0x222222)),
            Box({5.5f, 4.2f, 0}, {0.8f, 0.3f, 0.8f}, Hex(0x444444))};
}

// The origin is the middle of the hull, not its bottom. With the layer height of -1.4 from Fill
// the hull spans -2.0 to -0.8, which puts its lowest 0.2 under the water before any bobbing. The
// window band is slightly wider than the cabin so that it shows through the walls.
std::vector<PropPart> FishingBoat(const glm::vec4 hull) {
    return {Box({0, 0.0f, 0}, {2.2f, 1.2f, 6.0f}, hull),
            Box({0, 0.65f, 0}, {2.3f, 0.15f, 6.1f}, Hex(0xf4f0e8)),
            Box({0, 1.3f, -1.2f}, {1.5f, 1.2f, 1.6f}, Hex(0xf4f0e8)),
            Box({0, 1.45f, -1.2f}, {1.55f, 0.35f, 1.65f}, Hex(0x8fd0f0)),
            Tube({0, 2.6f, 0.8f}, {0.12f, 3.6f, 0.12f}, Hex(0x6a4e34))};
}

std::vector<PropPart> Sailboat() {
    return {Box({0, 0.0f, 0}, {1.8f, 0.9f, 5.0f}, Hex(0xf7f7f2)),
            Tube({0, 2.8f, 0}, {0.1f, 5.2f, 0.1f}, Hex(0xb0b0b0)),
            Box({0, 2.9f, -1.0f}, {0.05f, 4.2f, 2.0f}, Hex(0xffffff), {-8, 0, 0}),
            Box({0, 0.5f, 0}, {1.85f, 0.12f, 5.05f}, Hex(0x2f64c9))};
}

void SetBoat(game::EnvMover& mover) {
    mover.velocity = {0.0f, 0.0f, 0.7f};
    mover.bobHeight = 0.2f;
    mover.bobSpeed = 1.6f;
}

void Register() {
    RegisterAll({
        Base("Env Dock", Ground, Pieces()),
        StaticProp("Dock Piles", Piles, FAR_PROP_CULL, false),
        Flock("Dock Gulls", Hex(0xf6f6f6), {-0.4f, 0.0f, 2.6f}),
        StaticProp("Dock Containers", ContainerStack, FAR_PROP_CULL),
        StaticProp(
            "Dock Container", [] { return Container(Hex(0x3aa86a)); }, FAR_PROP_CULL),
        StaticProp("Dock Crates", Crates),
        StaticProp("Dock Bollard", Bollard),
        StaticProp("Dock Crane", Crane, FAR_PROP_CULL),
        MovingProp(
            "Boat Fishing Red", [] { return FishingBoat(Hex(0xc8392f)); }, SetBoat),
        MovingProp(
            "Boat Fishing Teal", [] { return FishingBoat(Hex(0x1f8a8a)); }, SetBoat),
        MovingProp("Boat Sail", Sailboat, SetBoat),
    });
}

void Fill(game::EnvScript& env) {
    // With x from 6.5 to 8.0, a container 2.5 wide and parallel to the road covers 5.25 to 9.25 at
    // the extremes, inside the planks that run from 4.5 to 10.
    env.dock =
        Layer({"Dock Containers", "Dock Container", "Dock Crates", "Dock Bollard", "Dock Crates"},
              0, 6.0f, 0.5f, 6.5f, 8.0f, 0);
    // The nearest boat centre is 12.5, so a hull 2.2 wide stays 1.4 beyond the dock edge at 10.
    env.casualBoats = Layer({"Boat Fishing Red", "Boat Fishing Teal", "Boat Sail"}, 0, 12.0f, 0.6f,
                            12.5f, 17.0f, 4, -1.4f);
}

} // namespace

Place DockPlace() {
    game::EnvLook look;
    look.skyTopColor = Hex(0x5a9cc0);
    // Fog and horizon share one colour so that distant ground fades into the sky without a visible
    // edge.
    look.skyHorizonColor = look.fogColor = Hex(0xd2e2e6);
    look.ambientLight = Hex(0x7a8288);
    look.sunColor = Hex(0xf4f2ea);
    return {"Env Dock", look, Register, Fill};
}

} // namespace content::environment
