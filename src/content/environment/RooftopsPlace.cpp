/*
 * Builds the rooftop setting: a base of roof strips with blocks of lower roofs beyond the parapet,
 * and a layer of roof clutter. Register turns the part lists into named templates and Fill picks
 * from them by those names. Two of the templates go beyond plain scenery: the pigeons come from
 * Flock, and the vent carries a mover that SetVent sets spinning. RooftopsPlace bundles both
 * functions with the dusk colours.
 */
#include "content/environment/Environments.h"
#include "game/environment/EnvMover.h"
#include "game/environment/EnvScript.h"

namespace content::environment {

namespace {

constexpr glm::vec4 ROOF = Hex(0x8f7f78);
constexpr glm::vec4 PARAPET = Hex(0xb8695a);
constexpr glm::vec4 LOWER_ROOF = Hex(0x5e5470);
constexpr glm::vec4 METAL = Hex(0xc4cad0);

// The road runs over the roofs: a tar roof each side, a brick parapet, then the drop to lower
// roofs in the dusk.
std::vector<PropPart> Ground() {
    // The strips meet at 12.0 and 12.8. The parapet starts at 0.6 and is 1.6 deep, so it reaches
    // down to -1.0 and covers the edge of the tar roof at -0.3.
    std::vector<PropPart> parts;
    for (const float side : {-1.0f, 1.0f}) {
        parts.push_back(GroundSlab(side, 4.5f, 12.0f, -0.3f, ROOF));
        parts.push_back(GroundSlab(side, 12.0f, 12.8f, 0.6f, PARAPET, 1.6f));
        parts.push_back(GroundSlab(side, 12.8f, 90.0f, -7.0f, LOWER_ROOF));
    }
    return parts;
}

// Three lower roofs of different heights over 72.
std::vector<PropPart> LowerRoofs(const glm::vec4 color) {
    std::vector<PropPart> parts;
    const float heights[] = {4.5f, 1.5f, 3.0f};
    // The blocks are 20 deep and 24 apart, which leaves gaps of 4. The last ends at 58 and a
    // repeat at 72 would begin at 62, so the gap is the same across the seam. Half the height as
    // centre keeps every foot at 0.
    for (int i = 0; i < 3; ++i) {
        const float height = heights[i];
        parts.push_back(
            Box({0, height / 2.0f, static_cast<float>(i) * 24.0f}, {12.0f, height, 20.0f}, color));
    }
    return parts;
}

std::vector<BasePiece> Pieces() {
    std::vector<BasePiece> pieces = {{"Rooftop Pigeons", {-3.0f, 4.0f, 26.0f}}};
    // -7.0 is the level of the lower roof slab in Ground, so the blocks stand on it. The 72 is the
    // length that three blocks at steps of 24 take up in LowerRoofs.
    const auto left = Along({"Lower Roofs Violet"}, -22.0f, -7.0f, 72.0f);
    const auto right = Along({"Lower Roofs Plum"}, 22.0f, -7.0f, 72.0f, -30.0f);
    pieces.insert(pieces.end(), left.begin(), left.end());
    pieces.insert(pieces.end(), right.begin(), right.end());
    return pieces;
}

std::vector<PropPart> WaterTower() {
    const glm::vec4 wood = Hex(0x9b5e3a);
    // The tank runs from 2.8 to 5.6 and the lid starts exactly there. The two dark hoops are 0.05
    // wider than the tank, so they show as thin rings round it.
    std::vector<PropPart> parts = {Tube({0, 4.2f, 0}, {2.6f, 2.8f, 2.6f}, wood),
                                   Tube({0, 5.85f, 0}, {2.8f, 0.5f, 2.8f}, Shade(wood, 0.7f)),
                                   Tube({0, 3.6f, 0}, {2.65f, 0.12f, 2.65f}, Hex(0x333333)),
                                   Tube({0, 4.8f, 0}, {2.65f, 0.12f, 2.65f}, Hex(0x333333))};
    // Four legs, one for each pair of signs. They end at 3.0, which is 0.2 inside the tank, and
    // their centres lie about 1.27 from the axis, just within the tank's radius of 1.3.
    for (const float x : {-0.9f, 0.9f}) {
        for (const float z : {-0.9f, 0.9f}) {
            parts.push_back(Box({x, 1.4f, z}, {0.15f, 3.2f, 0.15f}, Hex(0x3a3a3a)));
        }
    }
    return parts;
}

std::vector<PropPart> AirUnit() {
    return {Box({0, 0.5f, 0}, {2.0f, 1.2f, 1.4f}, METAL),
            Tube({0, 1.15f, 0}, {1.0f, 0.1f, 1.0f}, Hex(0x5a6068)),
            Box({1.4f, 0.3f, 0}, {0.8f, 0.8f, 0.8f}, Shade(METAL, 0.85f))};
}

std::vector<PropPart> Chimneys() {
    const glm::vec4 brick = Hex(0xa8523e);
    return {Box({0, 1.0f, 0}, {1.0f, 2.6f, 1.0f}, brick),
            Box({0, 2.35f, 0}, {1.2f, 0.2f, 1.2f}, Shade(brick, 0.7f)),
            Box({1.3f, 0.7f, 0.4f}, {0.8f, 2.0f, 0.8f}, brick)};
}

std::vector<PropPart> Billboard() {
    // The board is 0.2 thick, so its face is at z = 0.1. The red panel and the disc are centred at
    // 0.12 to stand out from it instead of flickering in the same plane. The disc is a ball
    // flattened to a depth of 0.1.
    return {Box({0, 2.0f, 0}, {0.15f, 4.6f, 0.15f}, Hex(0x3a3a3a)),
            Box({0, 4.6f, 0}, {5.0f, 2.4f, 0.2f}, Hex(0xffd23f)),
            Box({-0.9f, 4.6f, 0.12f}, {2.2f, 1.2f, 0.05f}, Hex(0xe8433a)),
            Ball({1.4f, 4.6f, 0.12f}, {1.0f, 1.0f, 0.1f}, Hex(0x2f64c9))};
}

std::vector<PropPart> Vent() {
    // Tube and blades become one mesh and therefore turn together. All are centred on x = z = 0,
    // so a turn about the upright axis doesn't make them wobble, and the round tube hardly shows
    // it.
    return {Tube({0, 0.5f, 0}, {0.5f, 1.0f, 0.5f}, METAL),
            Box({0, 1.1f, 0}, {1.1f, 0.12f, 0.25f}, Hex(0x7a8088)),
            Box({0, 1.1f, 0}, {0.25f, 0.12f, 1.1f}, Hex(0x7a8088))};
}

// Called for each vent as it is built. Only the spin is set; the mover's other fields keep their
// defaults.
void SetVent(game::EnvMover& mover) {
    mover.spinSpeed = 240.0f;
}

void Register() {
    // The vent names NEAR_PROP_CULL because MovingProp draws as far as FAR_PROP_CULL by default,
    // while the small static props get the near distance without asking. The lower roofs are told
    // to cast no shadows.
    RegisterAll({
        Base("Env Rooftops", Ground, Pieces()),
        StaticProp(
            "Lower Roofs Violet", [] { return LowerRoofs(Hex(0x6e5f86)); }, FAR_PROP_CULL, false),
        StaticProp(
            "Lower Roofs Plum", [] { return LowerRoofs(Hex(0x7a5f6a)); }, FAR_PROP_CULL, false),
        Flock("Rooftop Pigeons", Hex(0x5a5f6e), {0.3f, 0.0f, 2.4f}),
        StaticProp("Rooftop Water Tower", WaterTower, FAR_PROP_CULL),
        StaticProp("Rooftop Air Unit", AirUnit),
        StaticProp("Rooftop Chimneys", Chimneys),
        StaticProp("Rooftop Billboard", Billboard, FAR_PROP_CULL),
        MovingProp("Rooftop Vent", Vent, SetVent, NEAR_PROP_CULL),
    });
}

void Fill(game::EnvScript& env) {
    // The air unit fills two of the six entries. The closing -0.3 is the level of the tar roof in
    // Ground.
    env.rooftops = Layer({"Rooftop Water Tower", "Rooftop Air Unit", "Rooftop Chimneys",
                          "Rooftop Billboard", "Rooftop Vent", "Rooftop Air Unit"},
                         0, 6.0f, 0.5f, 6.5f, 10.0f, 1, -0.3f);
}

} // namespace

Place RooftopsPlace() {
    game::EnvLook look;
    look.skyTopColor = Hex(0x5b4a9a);
    // One value for horizon and fog: were they to differ, the far lower roofs would stand out
    // against the sky.
    look.skyHorizonColor = look.fogColor = Hex(0xf6b98e);
    look.ambientLight = Hex(0x8a7888);
    look.sunColor = Hex(0xffd2a8);
    return {"Env Rooftops", look, Register, Fill};
}

} // namespace content::environment
