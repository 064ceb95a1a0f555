/*
 * Builds the winter setting: snowy ground with ponds, a layer of pines and cabins, a layer of
 * small props, and falling snow. The snow is one looping mesh, made by Snowfall and moved by
 * SetSnow, and these two must agree on the height of the loop. Pieces attaches ponds and snow to
 * the base by name, while Fill names the props for the layers. WinterPlace returns both functions
 * with the colours.
 */
#include "content/environment/Environments.h"
#include "game/environment/EnvMover.h"
#include "game/environment/EnvScript.h"

namespace content::environment {

namespace {

constexpr glm::vec4 SNOW = Hex(0xf4f8fc);
constexpr glm::vec4 SNOW_SHADE = Hex(0xdce8f4);
constexpr glm::vec4 ICE = Hex(0xa8d8ee);
constexpr glm::vec4 TRUNK = Hex(0x5a4030);

std::vector<PropPart> Ground() {
    std::vector<PropPart> parts;
    // Packed snow next to the road, 4.5 to 6.0, lies 0.1 above the wide field that continues from
    // 6.0 to 80.
    for (const float side : {-1.0f, 1.0f}) {
        parts.push_back(GroundSlab(side, 4.5f, 6.0f, -0.2f, SNOW_SHADE));
        parts.push_back(GroundSlab(side, 6.0f, 80.0f, -0.3f, SNOW));
    }
    return parts;
}

std::vector<PropPart> Pond() {
    // A ball squashed to 0.1 gives an oval sheet of ice. Pieces places its centre at the level of
    // the snow field, so just the upper 0.05 shows.
    return {Ball({0, 0, 0}, {12.0f, 0.1f, 20.0f}, ICE)};
}

std::vector<BasePiece> Pieces() {
    // A frozen pond here and there on the right.
    std::vector<BasePiece> pieces = Along({"Winter Pond"}, 16.0f, -0.3f, 90.0f, 40.0f);
    pieces.push_back({"Winter Snowfall", {0.0f, 0.0f, 30.0f}});
    return pieces;
}

std::vector<PropPart> SnowyPine(const float height) {
    std::vector<PropPart> parts;
    // SNOW has alpha 1, which is what makes AddPine add its white caps.
    AddPine(parts, {0, -0.3f, 0}, height, Hex(0x2a6a58), TRUNK, SNOW);
    return parts;
}

std::vector<PropPart> Snowman() {
    // The balls sink into one another so they look pressed together: the lowest ends at 0.95 and
    // the next begins at about 0.68. The nose starts inside the head and comes out at the front.
    return {Ball({0, 0.3f, 0}, glm::vec3(1.3f), SNOW),
            Ball({0, 1.15f, 0}, glm::vec3(0.95f), SNOW),
            Ball({0, 1.85f, 0}, glm::vec3(0.65f), SNOW),
            Box({0, 1.85f, 0.4f}, {0.1f, 0.1f, 0.4f}, Hex(0xf08a24)),
            Tube({0, 2.25f, 0}, {0.5f, 0.4f, 0.5f}, Hex(0x222228)),
            Box({0, 1.55f, 0}, {0.75f, 0.15f, 0.75f}, Hex(0xd83a34)),
            Box({0.4f, 1.35f, 0.25f}, {0.15f, 0.5f, 0.15f}, Hex(0xd83a34))};
}

std::vector<PropPart> SnowPile() {
    return {Ball({0, -0.2f, 0}, {2.2f, 1.2f, 1.8f}, SNOW),
            Ball({0.9f, -0.2f, 0.4f}, {1.3f, 0.8f, 1.2f}, SNOW_SHADE)};
}

std::vector<PropPart> Cabin() {
    const glm::vec4 logs = Hex(0x8a5a3a);
    // The walls start at -0.2 and the two roof slabs lean against each other with opposite tilts.
    // Window and door are centred 0.02 in front of the wall at z = 2.25, so they don't flicker
    // against it.
    return {Box({0, 1.3f, 0}, {5.0f, 3.0f, 4.5f}, logs),
            Box({0, 3.3f, -1.2f}, {5.6f, 0.3f, 3.0f}, SNOW, {-32, 0, 0}),
            Box({0, 3.3f, 1.2f}, {5.6f, 0.3f, 3.0f}, SNOW, {32, 0, 0}),
            Box({-1.2f, 1.4f, 2.27f}, {1.0f, 1.0f, 0.05f}, Hex(0xffd27a)),
            Box({1.0f, 1.0f, 2.27f}, {1.0f, 2.0f, 0.05f}, Hex(0x4a2e20)),
            Box({1.8f, 3.8f, 0}, {0.6f, 1.4f, 0.6f}, Hex(0x7a6a66))};
}

std::vector<PropPart> Sled() {
    return {Box({0, 0.35f, 0}, {0.8f, 0.08f, 1.6f}, Hex(0xc8402f)),
            Box({-0.35f, 0.15f, 0}, {0.06f, 0.06f, 1.8f}, Hex(0x444444)),
            Box({0.35f, 0.15f, 0}, {0.06f, 0.06f, 1.8f}, Hex(0x444444)),
            Box({0, 0.55f, 0.2f}, {0.5f, 0.4f, 0.4f}, Hex(0x3a8a4a))};
}

std::vector<PropPart> Snowfall() {
    std::vector<PropPart> parts;
    // The second number, 9.0, is the height of one layer and has to equal loopDistance in SetSnow.
    // 200 flakes become 400 boxes, because each is repeated one layer higher. The fixed seed gives
    // the same snow on each run.
    AddFallingFlakes(parts, {26.0f, 9.0f, 70.0f}, 200, Hex(0xffffff), 0.12f, 29u);
    return parts;
}

void SetSnow(game::EnvMover& mover) {
    // Falling 9 units at 1.5 a second makes a loop of 6 seconds. At that point the upper layer is
    // where the lower one began, so starting over can't be seen. Another distance would make the
    // snow jump.
    mover.velocity = {0.0f, -1.5f, 0.0f};
    mover.loopDistance = 9.0f;
    mover.followPlayer = true;
}

void Register() {
    RegisterAll({
        Base("Env Winter", Ground, Pieces()),
        StaticProp("Winter Pond", Pond, FAR_PROP_CULL, false),
        MovingProp("Winter Snowfall", Snowfall, SetSnow, 0.0f),
        StaticProp(
            "Winter Pine", [] { return SnowyPine(7.5f); }, FAR_PROP_CULL),
        StaticProp(
            "Winter Pine Tall", [] { return SnowyPine(10.0f); }, FAR_PROP_CULL),
        StaticProp("Winter Snowman", Snowman),
        StaticProp("Winter Snow Pile", SnowPile),
        StaticProp("Winter Cabin", Cabin, FAR_PROP_CULL),
        StaticProp("Winter Sled", Sled),
    });
}

void Fill(game::EnvScript& env) {
    // Cabins share the layer of the pines as one of its four entries, so they turn up among the
    // trees.
    env.winterTrees = Layer({"Winter Pine", "Winter Pine Tall", "Winter Pine", "Winter Cabin"}, 0,
                            2.6f, 0.5f, 7.5f, 22.0f, 3);
    env.winterSmalls =
        Layer({"Winter Snowman", "Winter Snow Pile", "Winter Sled", "Winter Snow Pile"}, 0, 2.2f,
              0.6f, 5.4f, 7.0f, 1);
}

} // namespace

Place WinterPlace() {
    game::EnvLook look;
    look.skyTopColor = Hex(0x8ab4e0);
    // Horizon and fog are kept equal so the snow field has no hard far edge.
    look.skyHorizonColor = look.fogColor = Hex(0xeef3f8);
    look.ambientLight = Hex(0x8a94a4);
    look.sunColor = Hex(0xf0f4ff);
    return {"Env Winter", look, Register, Fill};
}

} // namespace content::environment
