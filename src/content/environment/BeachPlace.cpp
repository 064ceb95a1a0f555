/*
 * Describes the beach as lists of simple coloured shapes and hands it over as a Place: the base
 * template's name, the look, and two functions. Register ties each prop name to the function that
 * builds its parts, and Fill puts some of those names into the layers of an EnvScript. The names
 * are plain strings, so one changed in Register has to change in Fill and in the base's child list
 * as well.
 */
#include "content/environment/Environments.h"
#include "game/environment/EnvMover.h"
#include "game/environment/EnvScript.h"

namespace content::environment {

namespace {

constexpr glm::vec4 SAND = Hex(0xf4dc9c);
constexpr glm::vec4 WET_SAND = Hex(0xd8bc80);
constexpr glm::vec4 SEA = Hex(0x22c2cc);
constexpr glm::vec4 FOAM = Hex(0xf4ffff);
constexpr glm::vec4 PALM_TRUNK = Hex(0x9a7048);
constexpr glm::vec4 PALM_LEAF = Hex(0x3fb04a);

// The right side steps down towards the water: sand at -0.3, wet sand at -0.45, foam at -0.55, sea
// at -0.6. Foam and sea overlap from 15 to 15.6, and the foam shows because it lies 0.05 higher.
std::vector<PropPart> Ground() {
    return {GroundSlab(-1.0f, 4.5f, 80.0f, -0.3f, SAND), GroundSlab(1.0f, 4.5f, 13.0f, -0.3f, SAND),
            GroundSlab(1.0f, 13.0f, 15.0f, -0.45f, WET_SAND),
            GroundSlab(1.0f, 15.0f, 15.6f, -0.55f, FOAM, 0.3f),
            GroundSlab(1.0f, 15.0f, 90.0f, -0.6f, SEA)};
}

std::vector<PropPart> Umbrella(const glm::vec4 a, const glm::vec4 b) {
    std::vector<PropPart> parts = {Tube({0, 1.2f, 0}, {0.1f, 2.6f, 0.1f}, Hex(0xf0f0f0))};
    // Each slat is centred on the pole and reaches out both ways, so six turns of 30 degrees, from
    // 0 to 150, are enough to go all the way round.
    for (int i = 0; i < 6; ++i) {
        parts.push_back(Box({0, 2.4f, 0}, {0.9f, 0.08f, 3.0f}, i % 2 == 0 ? a : b,
                            {-14.0f, static_cast<float>(i) * 30.0f, 0}));
    }
    // A towel in the second colour, 0.04 thick around -0.27, so its underside at -0.29 stays just
    // above the sand's -0.3 and does not flicker against it.
    parts.push_back(Box({0.9f, -0.27f, 0.5f}, {1.0f, 0.04f, 2.0f}, b));
    return parts;
}

std::vector<PropPart> Palm(const float lean) {
    std::vector<PropPart> parts;
    glm::vec3 at{0, -0.3f, 0};
    // Segments are 1.5 tall but only 1.4 apart, so neighbours overlap and hide the joints. The
    // width shrinks from 0.45 to 0.29 on the way up.
    for (int i = 0; i < 5; ++i) {
        parts.push_back(Tube(
            at + glm::vec3(0, 0.7f, 0),
            {0.45f - 0.04f * static_cast<float>(i), 1.5f, 0.45f - 0.04f * static_cast<float>(i)},
            i % 2 == 0 ? PALM_TRUNK : Shade(PALM_TRUNK, 0.85f), {0, 0, lean}));
        // Shifts the next segment sideways to follow the tilt: a lean of 8 moves it by -0.16 each
        // time, -0.8 over the trunk, and a negative lean moves it the other way.
        at += glm::vec3(-0.02f * lean, 1.4f, 0);
    }
    // After the loop the running point is the trunk's top, 6.7 above the prop's origin, and the
    // leaves are centred there.
    for (int i = 0; i < 6; ++i) {
        parts.push_back(Box(at + glm::vec3(0, 0.2f, 0), {0.6f, 0.08f, 3.4f},
                            i % 2 == 0 ? PALM_LEAF : Shade(PALM_LEAF, 1.2f),
                            {22.0f, static_cast<float>(i) * 60.0f, 0}));
    }
    // Covers the spot where the trunk ends and the leaves cross.
    parts.push_back(Ball(at, glm::vec3(0.5f), Hex(0x7a5430)));
    return parts;
}

std::vector<PropPart> LifeguardTower() {
    const glm::vec4 post = Hex(0xf2f2f2);
    std::vector<PropPart> parts = {Box({0, 3.0f, 0}, {2.4f, 1.6f, 2.4f}, Hex(0xe8433a)),
                                   Box({0, 4.1f, 0}, {3.0f, 0.2f, 3.0f}, Hex(0xffd23f)),
                                   Box({0, 3.2f, 1.22f}, {1.6f, 0.7f, 0.05f}, Hex(0x8fd0f0))};
    // The posts run from -0.3 to 2.3 and the cabin starts at 2.2, so they end inside it and leave
    // no gap.
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) {
            parts.push_back(Box({x, 1.0f, z}, {0.18f, 2.6f, 0.18f}, post));
        }
    }
    return parts;
}

std::vector<PropPart> Surfboards() {
    // The last two parts are a beach ball: the red band is 0.62 wide against the ball's 0.6, which
    // keeps it visible outside the white surface.
    return {Box({0, 0.9f, 0}, {0.6f, 2.4f, 0.1f}, Hex(0xff7a3a), {0, 0, 8}),
            Box({0.7f, 0.9f, 0}, {0.6f, 2.2f, 0.1f}, Hex(0x3a9ae8), {0, 0, -6}),
            Ball({-0.9f, 0.0f, 0.5f}, glm::vec3(0.6f), Hex(0xffffff)),
            Ball({-0.9f, 0.0f, 0.5f}, {0.62f, 0.2f, 0.62f}, Hex(0xe8433a))};
}

std::vector<PropPart> Sailboat(const glm::vec4 sail) {
    return {Box({0, 0.0f, 0}, {1.6f, 0.6f, 4.0f}, Hex(0xffffff)),
            Tube({0, 2.4f, 0}, {0.08f, 4.4f, 0.08f}, Hex(0xb0b0b0)),
            Box({0, 2.4f, -0.8f}, {0.05f, 3.6f, 1.8f}, sail, {-8, 0, 0})};
}

void SetBoat(game::EnvMover& mover) {
    mover.velocity = {0.0f, 0.0f, 1.0f};
    mover.bobHeight = 0.25f;
    mover.bobSpeed = 1.8f;
}

void Register() {
    // The sailboats in the base stand at x 18 to 24 and y -0.6, which is past the foam's edge at
    // 15.6 and level with the sea slab.
    RegisterAll({
        Base("Env Beach", Ground,
             {{"Beach Gulls", {6.0f, 5.0f, 24.0f}},
              {"Beach Sailboat Red", {19.0f, -0.6f, 40.0f}},
              {"Beach Sailboat Yellow", {24.0f, -0.6f, 110.0f}},
              {"Beach Sailboat Red", {21.0f, -0.6f, 190.0f}},
              {"Beach Sailboat Yellow", {18.0f, -0.6f, 270.0f}}}),
        Flock("Beach Gulls", Hex(0xfafafa), {-0.6f, 0.0f, 3.0f}),
        MovingProp(
            "Beach Sailboat Red", [] { return Sailboat(Hex(0xe8433a)); }, SetBoat),
        MovingProp(
            "Beach Sailboat Yellow", [] { return Sailboat(Hex(0xffd23f)); }, SetBoat),
        StaticProp("Beach Umbrella Red", [] { return Umbrella(Hex(0xe8433a), Hex(0xffffff)); }),
        StaticProp("Beach Umbrella Blue", [] { return Umbrella(Hex(0x2f7ad0), Hex(0xffd23f)); }),
        StaticProp("Beach Lifeguard Tower", LifeguardTower, FAR_PROP_CULL),
        StaticProp("Beach Surfboards", Surfboards),
        StaticProp(
            "Beach Palm", [] { return Palm(8.0f); }, FAR_PROP_CULL),
        StaticProp(
            "Beach Palm Leaning", [] { return Palm(-14.0f); }, FAR_PROP_CULL),
    });
}

void Fill(game::EnvScript& env) {
    // The red umbrella is listed twice, so it takes two of the five entries.
    env.beachObjects = Layer({"Beach Umbrella Red", "Beach Umbrella Blue", "Beach Surfboards",
                              "Beach Umbrella Red", "Beach Lifeguard Tower"},
                             0, 2.0f, 0.6f, 6.0f, 10.0f, 3);
    env.beachTrees = Layer({"Beach Palm", "Beach Palm Leaning"}, 0, 2.6f, 0.6f, 6.5f, 12.0f, 3);
}

} // namespace

Place BeachPlace() {
    game::EnvLook look;
    look.skyTopColor = Hex(0x2aa8ff);
    // Fog and horizon share one colour, so distant props fade into the sky without a visible edge.
    look.skyHorizonColor = look.fogColor = Hex(0xfff2d2);
    look.ambientLight = Hex(0x8a8a84);
    look.sunColor = Hex(0xfff4d8);
    return {"Env Beach", look, Register, Fill};
}

} // namespace content::environment
