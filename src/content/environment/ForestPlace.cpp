/*
 * Builds the forest: ground, trees, small undergrowth and a flock of birds, returned as one Place
 * whose Register and Fill are run later by the caller. The forest floor lies at -0.35, and the
 * trees and small props take their base heights from it. Names in Register, the bird piece and the
 * two layers have to agree, because they are the only link between them.
 */
#include "content/environment/Environments.h"
#include "game/environment/EnvScript.h"

namespace content::environment {

namespace {

constexpr glm::vec4 FLOOR = Hex(0x4d8a3a);
constexpr glm::vec4 SHOULDER = Hex(0x9a7a4e);
constexpr glm::vec4 TRUNK = Hex(0x6a4a2e);

std::vector<PropPart> Ground() {
    std::vector<PropPart> parts;
    for (const float side : {-1.0f, 1.0f}) {
        // The shoulder ends where the floor begins, at 6.5, and lies 0.05 higher, so the two
        // surfaces never share a plane.
        parts.push_back(GroundSlab(side, 4.5f, 6.5f, -0.3f, SHOULDER));
        parts.push_back(GroundSlab(side, 6.5f, 80.0f, -0.35f, FLOOR));
    }
    return parts;
}

std::vector<PropPart> Pine(const float height, const glm::vec4 needles) {
    std::vector<PropPart> parts;
    AddPine(parts, {0, -0.35f, 0}, height, needles, TRUNK);
    return parts;
}

std::vector<PropPart> Oak() {
    std::vector<PropPart> parts;
    AddRoundTree(parts, {0, -0.35f, 0}, 6.5f, Hex(0x3f9a3a), TRUNK);
    return parts;
}

std::vector<PropPart> Mushrooms() {
    const glm::vec4 stem = Hex(0xf2ead8);
    const glm::vec4 cap = Hex(0xe0332b);
    // The tall stem spans y -0.35 to 0.35 and ends inside its cap, which hides the joint.
    return {Tube({0, 0.0f, 0}, {0.25f, 0.7f, 0.25f}, stem),
            Ball({0, 0.35f, 0}, {0.8f, 0.45f, 0.8f}, cap),
            Ball({0.1f, 0.5f, 0.25f}, {0.12f, 0.08f, 0.12f}, stem),
            Tube({0.6f, -0.1f, 0.3f}, {0.15f, 0.45f, 0.15f}, stem),
            Ball({0.6f, 0.12f, 0.3f}, {0.5f, 0.3f, 0.5f}, cap)};
}

std::vector<PropPart> Rocks() {
    const glm::vec4 stone = Hex(0x8c9094);
    // The big rock reaches down to -0.65, so it is sunk 0.3 into the floor and its curved
    // underside stays hidden.
    return {Ball({0, -0.1f, 0}, {1.6f, 1.1f, 1.3f}, stone, {0, 30, 0}),
            Ball({0.9f, -0.2f, 0.4f}, {0.9f, 0.7f, 0.8f}, Shade(stone, 0.85f)),
            Ball({-0.5f, 0.3f, 0.1f}, {0.6f, 0.3f, 0.6f}, Hex(0x5aa04a))};
}

std::vector<PropPart> Stump() {
    return {Tube({0, -0.05f, 0}, {0.9f, 0.6f, 0.9f}, TRUNK),
            Tube({0, 0.26f, 0}, {0.8f, 0.03f, 0.8f}, Hex(0xd8b078)),
            Box({0.6f, -0.2f, 0}, {0.9f, 0.25f, 0.25f}, TRUNK, {0, 30, 0})};
}

std::vector<PropPart> Fern() {
    const glm::vec4 leaf = Hex(0x6cc04a);
    std::vector<PropPart> parts;
    for (int i = 0; i < 5; ++i) {
        // Five fronds at 72 degrees make a full circle. The tilt is applied before the turn, so
        // every frond leans the same way relative to its own direction. Each passes through the
        // centre: one end rises about 0.37 (0.65 times the sine of 35 degrees) and the other dips
        // as far, to just under the floor.
        parts.push_back(Box({0, 0.0f, 0}, {0.2f, 0.05f, 1.3f}, leaf,
                            {-35.0f, static_cast<float>(i) * 72.0f, 0}));
    }
    return parts;
}

void Register() {
    RegisterAll({
        Base("Env Forest", Ground, {{"Forest Birds", {3.0f, 5.0f, 22.0f}}}),
        Flock("Forest Birds", Hex(0x2a2a30), {-0.4f, 0.0f, 2.8f}),
        StaticProp(
            "Forest Pine", [] { return Pine(8.0f, Hex(0x2f7a44)); }, FAR_PROP_CULL),
        StaticProp(
            "Forest Pine Tall", [] { return Pine(11.0f, Hex(0x276a3c)); }, FAR_PROP_CULL),
        StaticProp("Forest Oak", Oak, FAR_PROP_CULL),
        StaticProp("Forest Mushrooms", Mushrooms),
        StaticProp("Forest Rocks", Rocks),
        StaticProp("Forest Stump", Stump),
        StaticProp("Forest Fern", Fern),
    });
}

void Fill(game::EnvScript& env) {
    // Trees start at x 7.0, half a unit past the shoulder, while the small props range from 5.4 to
    // 7.5 and so cover both the shoulder and the edge of the floor.
    env.forestTrees = Layer({"Forest Pine", "Forest Pine Tall", "Forest Oak", "Forest Pine"}, 0,
                            2.2f, 0.5f, 7.0f, 22.0f, 3);
    env.forestSmalls = Layer({"Forest Mushrooms", "Forest Rocks", "Forest Stump", "Forest Fern"}, 0,
                             2.0f, 0.6f, 5.4f, 7.5f, 3);
}

} // namespace

Place ForestPlace() {
    game::EnvLook look;
    look.skyTopColor = Hex(0x7cc8b0);
    look.skyHorizonColor = look.fogColor = Hex(0xd6ead2);
    look.ambientLight = Hex(0x6e8272);
    look.sunColor = Hex(0xfff0cc);
    return {"Env Forest", look, Register, Fill};
}

} // namespace content::environment
