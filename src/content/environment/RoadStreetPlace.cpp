/*
 * Describes a shopping street as data and hands it out as one Place: sky and light colours plus
 * two functions. Register adds the base, with its ground and lane lines, and the roadside props as
 * templates. Fill lists those props by name in the script's layers. The names are the only link
 * between the two, so a string used in Pieces or Fill has to match one given in Register.
 */
#include "content/environment/Environments.h"
#include "game/environment/EnvScript.h"

namespace content::environment {

namespace {

constexpr glm::vec4 SIDEWALK = Hex(0xcdc6bb);
constexpr glm::vec4 WALL = Hex(0x9c8f84);
constexpr glm::vec4 LANE = Hex(0x4a4d55);
constexpr glm::vec4 LINE = Hex(0xf2f2f2);
constexpr glm::vec4 STEEL = Hex(0x4a5058);
// Shared by the road slabs and the lane lines, so the markings stay on the road when it is raised
// or lowered.
constexpr float LANE_TOP = -5.0f;

// The run goes along a raised boulevard; a two-way road runs below it on each side, then the
// shops stand on their own pavement.
std::vector<PropPart> Ground() {
    // Neighbouring strips share their edges: 4.5 to 6.0, 6.0 to 10.5, 10.5 to 11.5, then out to
    // 70, so no gap opens between them. The 4.7 of the wall is tied to LANE_TOP by hand, as -0.3 -
    // 4.7 = -5.0; a new road level needs a new value there too.
    std::vector<PropPart> parts;
    for (const float side : {-1.0f, 1.0f}) {
        parts.push_back(GroundSlab(side, 4.5f, 6.0f, -0.25f, SIDEWALK, 5.0f));
        parts.push_back(GroundSlab(side, 5.8f, 6.0f, 0.75f, STEEL, 0.12f));
        parts.push_back(GroundSlab(side, 6.0f, 10.5f, LANE_TOP, LANE));
        parts.push_back(GroundSlab(side, 10.5f, 11.5f, -0.3f, WALL, 4.7f));
        parts.push_back(GroundSlab(side, 11.5f, 70.0f, -0.3f, SIDEWALK));
    }
    return parts;
}

std::vector<PropPart> LaneLines() {
    std::vector<PropPart> parts;
    // Eight dashes, at 0, 8 and so on up to 56. The one at 64 is left out because the next stretch
    // begins there with its own first dash. The 64 must match the length that Pieces passes to
    // Along.
    for (float z = 0.0f; z < 64.0f; z += 8.0f) {
        parts.push_back(Box({0, 0.01f, z}, {0.2f, 0.04f, 3.5f}, LINE));
    }
    return parts;
}

std::vector<BasePiece> Pieces() {
    // The road spans 6.0 to 10.5 on each side, so 8.2 puts the dashes close to its middle and
    // parts the two directions.
    std::vector<BasePiece> pieces = Along({"Lane Lines"}, -8.2f, LANE_TOP, 64.0f);
    const auto right = Along({"Lane Lines"}, 8.2f, LANE_TOP, 64.0f);
    pieces.insert(pieces.end(), right.begin(), right.end());
    return pieces;
}

// A shop facing +z: a coloured front with a big window, an awning and a sign.
std::vector<PropPart> Shop(const glm::vec4 front, const glm::vec4 awning, const float height) {
    // The body is centred at height / 2 - 0.3 so that its foot stays at -0.3 whatever the height;
    // at 6 it runs from -0.3 to 5.7. Only the body follows `height`. The sign's top is at 4.75, so
    // a shop lower than about 5.05 would leave it sticking out above the roof.
    return {Box({0, height / 2.0f - 0.3f, -2.0f}, {9.0f, height, 8.0f}, Shade(front, 0.85f)),
            Box({0, 1.6f, 2.02f}, {8.6f, 3.8f, 0.1f}, front),
            Box({-1.0f, 1.5f, 2.08f}, {5.0f, 2.4f, 0.05f}, Hex(0x9ad2ee)),
            Box({2.7f, 1.2f, 2.08f}, {1.4f, 2.8f, 0.05f}, Hex(0x4a3a30)),
            Box({0, 3.2f, 2.8f}, {8.8f, 0.15f, 1.8f}, awning, {20, 0, 0}),
            Box({0, 4.3f, 2.1f}, {5.0f, 0.9f, 0.2f}, Hex(0xfafafa)),
            Box({0, 4.3f, 2.22f}, {3.6f, 0.5f, 0.05f}, awning)};
}

std::vector<PropPart> Lamp() {
    // The arm starts at the pole and reaches out along +z, the way the shops face, with the light
    // near its end.
    return {Tube({0, 2.3f, 0}, {0.16f, 4.6f, 0.16f}, STEEL),
            Box({0, 4.6f, 0.8f}, {0.1f, 0.1f, 1.6f}, STEEL),
            Box({0, 4.5f, 1.5f}, {0.5f, 0.18f, 0.7f}, Hex(0xfff4c0))};
}

std::vector<PropPart> Planter() {
    std::vector<PropPart> parts = {Box({0, 0.1f, 0}, {0.9f, 0.8f, 2.2f}, Hex(0x8a8078)),
                                   Ball({0, 0.65f, -0.5f}, glm::vec3(0.9f), Hex(0x4faa4a)),
                                   Ball({0, 0.7f, 0.5f}, glm::vec3(0.8f), Hex(0xe85a8a))};
    return parts;
}

std::vector<PropPart> BusStop() {
    return {Box({0, 1.3f, -0.6f}, {0.08f, 2.6f, 2.6f}, Hex(0xb8e0f4)),
            Box({0, 2.65f, 0}, {1.4f, 0.1f, 2.8f}, STEEL),
            Box({0.3f, 0.5f, -0.4f}, {0.5f, 0.08f, 2.0f}, Hex(0xd85a3a))};
}

void Register() {
    // Pieces() runs right here, while Ground and the shop lambdas are passed as functions. Each
    // shop is its own template and so gets its own mesh. The lane lines lie flat on the road and
    // cast no shadow.
    RegisterAll({
        Base("Env Road Street", Ground, Pieces()),
        StaticProp("Lane Lines", LaneLines, FAR_PROP_CULL, false),
        StaticProp(
            "Shop Bakery", [] { return Shop(Hex(0xf0c08a), Hex(0xd8452f), 6.0f); }, FAR_PROP_CULL),
        StaticProp(
            "Shop Florist", [] { return Shop(Hex(0xa8dcb0), Hex(0xf08ab0), 7.0f); }, FAR_PROP_CULL),
        StaticProp(
            "Shop Cafe", [] { return Shop(Hex(0x7aa8d8), Hex(0xfafafa), 8.0f); }, FAR_PROP_CULL),
        StaticProp(
            "Shop Books", [] { return Shop(Hex(0xd8c0e8), Hex(0x4a3a8a), 6.5f); }, FAR_PROP_CULL),
        StaticProp("Street Lamp", Lamp),
        StaticProp("Street Planter", Planter),
        StaticProp("Street Bus Stop", BusStop),
    });
}

void Fill(game::EnvScript& env) {
    env.shops = Layer({"Shop Bakery", "Shop Florist", "Shop Cafe", "Shop Books"}, 0, 4.6f, 0.0f,
                      16.0f, 16.0f, 1);
    // The -0.25 here and in the next layer repeats the level of the raised pavement in Ground;
    // change them together.
    env.lampsSimple = Layer({"Street Lamp"}, 0, 7.0f, 0.0f, 5.2f, 5.2f, 1, -0.25f);
    env.roadObjectsSimple = Layer({"Street Planter", "Street Bus Stop", "Street Planter"}, 0, 5.0f,
                                  0.5f, 5.3f, 5.3f, 1, -0.25f, 0.0f, 3.0f);
    env.carPrefabs = TrafficCars();
}

} // namespace

Place RoadStreetPlace() {
    game::EnvLook look;
    look.skyTopColor = Hex(0x8aa6d8);
    // Fog and horizon share one colour, so distant scenery fades into the sky without an edge.
    look.skyHorizonColor = look.fogColor = Hex(0xefe4d6);
    look.ambientLight = Hex(0x807c84);
    look.sunColor = Hex(0xfff0dc);
    // Register and Fill are only handed over here; calling this function registers nothing.
    return {"Env Road Street", look, Register, Fill};
}

} // namespace content::environment
