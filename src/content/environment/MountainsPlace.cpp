/*
 * Builds the mountain ridge: ground that drops to a valley, rows of peaks on both sides, and
 * balloons and clouds that move through the space beside the road. The peaks and eagles are fixed
 * pieces of the base, while balloons and clouds are layer candidates that Fill hands to the
 * script. The valley top at -9.0 appears in both Ground and Pieces and has to stay the same in
 * both. MountainsPlace returns the look with Register and Fill for the caller to run.
 */
#include "content/environment/Environments.h"
#include "game/environment/EnvMover.h"
#include "game/environment/EnvScript.h"

namespace content::environment {

namespace {

constexpr glm::vec4 VERGE = Hex(0x86c45a);
constexpr glm::vec4 ROCK = Hex(0x9a8470);
constexpr glm::vec4 VALLEY = Hex(0x5e9e4a);
constexpr glm::vec4 RAIL = Hex(0xd8dde2);
constexpr glm::vec4 SNOW = Hex(0xf6f8fb);

// The road runs along a ridge: a grass verge with a guard rail, then the cliff down to a green
// valley with hills and peaks.
std::vector<PropPart> Ground() {
    std::vector<PropPart> parts;
    for (const float side : {-1.0f, 1.0f}) {
        parts.push_back(GroundSlab(side, 4.5f, 7.5f, -0.3f, VERGE));
        // The cliff is a slab 9.0 thick, so it reaches down to -9.3. That is 0.3 below the valley
        // top and leaves no gap at the foot.
        parts.push_back(GroundSlab(side, 7.5f, 8.5f, -0.3f, ROCK, 9.0f));
        parts.push_back(GroundSlab(side, 8.5f, 90.0f, -9.0f, VALLEY));
        parts.push_back(GroundSlab(side, 6.9f, 7.0f, 0.55f, RAIL, 0.25f));
    }
    return parts;
}

std::vector<PropPart> Mountain(const float height, const glm::vec4 rock) {
    // The rock ball is centred on the origin with twice the height, so only its upper half rises
    // above the valley. The snow ball overlaps the summit: for a height of 20 it spans 11.4 to
    // 21.4 over rock that ends at 20.
    return {Ball({0, 0, 0}, {26.0f, height * 2.0f, 30.0f}, rock),
            Ball({0, height * 0.82f, 0}, {9.0f, height * 0.5f, 10.0f}, SNOW)};
}

std::vector<BasePiece> Pieces() {
    std::vector<BasePiece> pieces = {{"Mountain Eagles", {6.0f, 4.5f, 30.0f}}};
    for (const float side : {-1.0f, 1.0f}) {
        // The sides start at -40 and -10, half a step apart, so peaks on the left stand opposite
        // gaps on the right. At x 23 a peak 26 wide starts at 10, beyond the cliff edge at 8.5.
        const auto row = Along({"Mountain Tall", "Mountain Low", "Mountain Mid"}, side * 23.0f,
                               -9.0f, 60.0f, side < 0 ? -40.0f : -10.0f);
        pieces.insert(pieces.end(), row.begin(), row.end());
    }
    return pieces;
}

std::vector<PropPart> Balloon(const glm::vec4 a, const glm::vec4 b) {
    std::vector<PropPart> parts = {Ball({0, 3.0f, 0}, {3.2f, 3.8f, 3.2f}, a),
                                   Ball({0, 3.0f, 0}, {3.3f, 1.0f, 3.3f}, b),
                                   Ball({0, 4.4f, 0}, {2.0f, 1.0f, 2.0f}, b),
                                   Box({0, 0.4f, 0}, {0.9f, 0.7f, 0.9f}, Hex(0x9b6b3a))};
    for (const float x : {-0.4f, 0.4f}) {
        parts.push_back(Box({x, 1.2f, 0}, {0.04f, 1.2f, 0.04f}, Hex(0x4a3a2a)));
    }
    return parts;
}

std::vector<PropPart> Cloud(const float scale) {
    const glm::vec4 white = Hex(0xffffff);
    const glm::vec4 shadow = Hex(0xe4ecf4);
    return {Ball({0, 0, 0}, glm::vec3(4.0f, 2.4f, 3.0f) * scale, white),
            Ball({2.2f * scale, -0.3f, 0.4f}, glm::vec3(3.0f, 1.8f, 2.6f) * scale, shadow),
            Ball({-2.0f * scale, -0.4f, -0.3f}, glm::vec3(2.8f, 1.6f, 2.4f) * scale, shadow),
            Ball({0.6f * scale, 1.0f * scale, 0}, glm::vec3(2.6f, 2.0f, 2.2f) * scale, white)};
}

void SetBalloon(game::EnvMover& mover) {
    mover.velocity = {0.0f, 0.15f, 0.6f};
    mover.bobHeight = 0.6f;
    mover.bobSpeed = 0.7f;
}

void SetCloud(game::EnvMover& mover) {
    // Clouds drift towards the start of the road, against the balloons, which move forward and
    // slowly rise.
    mover.velocity = {0.0f, 0.0f, -0.8f};
    mover.bobHeight = 0.2f;
    mover.bobSpeed = 0.3f;
}

void Register() {
    RegisterAll({
        Base("Env Mountains", Ground, Pieces()),
        StaticProp(
            "Mountain Tall", [] { return Mountain(20.0f, Hex(0x7d8f9c)); }, FAR_PROP_CULL, false),
        StaticProp(
            "Mountain Low", [] { return Mountain(10.0f, Hex(0x8a9a8a)); }, FAR_PROP_CULL, false),
        StaticProp(
            "Mountain Mid", [] { return Mountain(15.0f, Hex(0x84948c)); }, FAR_PROP_CULL, false),
        Flock("Mountain Eagles", Hex(0x3a2f28), {0.0f, 0.0f, 2.0f}),
        MovingProp(
            "Balloon Red", [] { return Balloon(Hex(0xe8433a), Hex(0xffd23f)); }, SetBalloon),
        MovingProp(
            "Balloon Blue", [] { return Balloon(Hex(0x3a7be8), Hex(0xffffff)); }, SetBalloon),
        MovingProp(
            "Balloon Green", [] { return Balloon(Hex(0x3ab86a), Hex(0xff8a3a)); }, SetBalloon),
        MovingProp(
            "Cloud Big", [] { return Cloud(1.4f); }, SetCloud),
        MovingProp(
            "Cloud Small", [] { return Cloud(0.9f); }, SetCloud),
    });
}

void Fill(game::EnvScript& env) {
    // The last three values are height, height variation and first z. Negative heights put
    // balloons and clouds below the road, over the valley: at -4.0 a balloon spans about -3.95 to
    // 0.9.
    env.balloons = Layer({"Balloon Red", "Balloon Blue", "Balloon Green"}, 0, 22.0f, 0.8f, 10.0f,
                         15.0f, 3, -4.0f, 2.0f, 20.0f);
    env.clouds =
        Layer({"Cloud Big", "Cloud Small"}, 0, 14.0f, 0.5f, 11.0f, 20.0f, 3, -5.0f, 1.5f, 5.0f);
}

} // namespace

Place MountainsPlace() {
    game::EnvLook look;
    look.skyTopColor = Hex(0x5aa8f0);
    look.skyHorizonColor = look.fogColor = Hex(0xe9eef2);
    look.ambientLight = Hex(0x7c8290);
    look.sunColor = Hex(0xfff6e6);
    return {"Env Mountains", look, Register, Fill};
}

} // namespace content::environment
