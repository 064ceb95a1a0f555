/*
 * Describes the city as lists of simple coloured shapes: building blocks on one side of the road,
 * a quay and river on the other, and street furniture. CityPlace returns the base template's name,
 * the look, and the Register and Fill functions. Register ties prop names to the functions that
 * build their parts, and Fill hands those names to the fence and layers of an EnvScript, so the
 * strings in both have to agree.
 */
#include "content/environment/Environments.h"
#include "game/environment/EnvMover.h"
#include "game/environment/EnvScript.h"

namespace content::environment {

namespace {

constexpr glm::vec4 PAVEMENT = Hex(0xc4beb4);
constexpr glm::vec4 KERB_STONE = Hex(0x9a958c);
constexpr glm::vec4 WATER = Hex(0x3d8fd1);
constexpr glm::vec4 QUAY = Hex(0x8c8478);
constexpr glm::vec4 IRON = Hex(0x2f4f46);
constexpr glm::vec4 GLASS = Hex(0x8fd0f0);
constexpr glm::vec4 LAMP_GLOW = Hex(0xffe89a);

std::vector<PropPart> Ground() {
    // On the right the pavement ends at a kerb from 11 to 11.6, where the water begins, 1.3 lower
    // than the pavement. The quay lies 0.05 under the kerb and reaches 0.2 out past it over the
    // water's edge.
    return {
        GroundSlab(-1.0f, 4.5f, 60.0f, -0.3f, PAVEMENT),
        GroundSlab(1.0f, 4.5f, 11.0f, -0.3f, PAVEMENT),
        GroundSlab(1.0f, 11.0f, 11.6f, -0.25f, KERB_STONE, 0.4f),
        GroundSlab(1.0f, 11.6f, 80.0f, -1.6f, WATER),
        GroundSlab(1.0f, 11.0f, 11.8f, -0.3f, QUAY, 1.6f),
    };
}

// A city block about 100 long: towers of several heights with glass bands, facing the road.
std::vector<PropPart> Block(const glm::vec4 a, const glm::vec4 b, const glm::vec4 c) {
    std::vector<PropPart> parts;
    // Each row gives the tower's centre along the road, its length, height, colour and floors.
    // Together they run from -49 to 46, which fits the 100 that Fill spaces the blocks by; a
    // longer row of towers would run into the next block.
    const struct {
        float z, length, height;
        glm::vec4 color;
        int floors;
    } towers[] = {{-40, 18, 22, a, 8},
                  {-20, 16, 12, b, 4},
                  {-2, 18, 30, c, 10},
                  {18, 16, 16, a, 5},
                  {36, 20, 26, b, 9}};
    for (const auto& tower : towers) {
        // One unit is taken off the length to part the neighbours: the last two towers meet at 26,
        // and each gives up 0.5 there.
        const glm::vec3 size{12.0f, tower.height, tower.length - 1.0f};
        // Half the height less 0.3 puts the foot at -0.3, level with the pavement, so a tower of
        // 22 ends at 21.7.
        parts.push_back(Box({0, tower.height / 2.0f - 0.3f, tower.z}, size, tower.color));
        AddWindowRows(parts, {0, -0.3f, tower.z}, size, tower.floors, GLASS, 0.0f);
        // A shop front at street level, in the tower's colour darkened, with an awning.
        parts.push_back(Box({6.05f, 1.4f, tower.z}, {0.1f, 2.2f, tower.length - 3.0f},
                            Shade(tower.color, 0.6f)));
        // Starts at the wall and reaches out to about 7.2; the turn of -12 degrees lowers its
        // outer edge.
        parts.push_back(Box({6.6f, 2.8f, tower.z}, {1.2f, 0.15f, tower.length - 4.0f},
                            Shade(tower.color, 1.3f), {0, 0, -12}));
    }
    return parts;
}

std::vector<PropPart> Fence() {
    std::vector<PropPart> parts = {Box({0, 0.95f, 5.0f}, {0.08f, 0.08f, 10.0f}, IRON),
                                   Box({0, 0.5f, 5.0f}, {0.06f, 0.06f, 10.0f}, IRON)};
    // Eight posts, from 0 to 8.75. The end at 10 gets none, so another piece joined on there
    // brings its own first post and none is doubled. The step of 1.25 is exact in a float, so the
    // count does not drift.
    for (float z = 0.0f; z < 10.0f; z += 1.25f) {
        parts.push_back(Box({0, 0.5f, z}, {0.07f, 1.0f, 0.07f}, IRON));
    }
    return parts;
}

std::vector<PropPart> Lamp() {
    // The arm reaches out along +z from the post and carries the glowing head near its end, at
    // 1.2, so +z is the side the lamp lights.
    return {Tube({0, 2.2f, 0}, {0.18f, 4.4f, 0.18f}, IRON),
            Box({0, 4.4f, 0.6f}, {0.12f, 0.12f, 1.3f}, IRON),
            Box({0, 4.25f, 1.2f}, {0.45f, 0.25f, 0.55f}, LAMP_GLOW),
            Tube({0, 0.15f, 0}, {0.4f, 0.3f, 0.4f}, IRON)};
}

std::vector<PropPart> Bench() {
    const glm::vec4 wood = Hex(0xb5783e);
    // Facing +z, the way the layer turns it to the road.
    return {Box({0, 0.5f, 0}, {2.0f, 0.1f, 0.6f}, wood),
            Box({0, 0.85f, -0.3f}, {2.0f, 0.5f, 0.1f}, wood),
            Box({-0.8f, 0.25f, 0}, {0.1f, 0.5f, 0.55f}, IRON),
            Box({0.8f, 0.25f, 0}, {0.1f, 0.5f, 0.55f}, IRON)};
}

std::vector<PropPart> Hydrant() {
    const glm::vec4 red = Hex(0xd9322b);
    // The cross tube lies sideways and is 0.6 long against the body's 0.4, so it sticks out 0.1 on
    // each side as the outlets.
    return {Tube({0, 0.4f, 0}, {0.4f, 0.8f, 0.4f}, red),
            Ball({0, 0.85f, 0}, {0.42f, 0.3f, 0.42f}, red),
            Tube({0, 0.5f, 0}, {0.18f, 0.6f, 0.18f}, Shade(red, 0.8f), {0, 0, 90})};
}

std::vector<PropPart> PottedTree() {
    std::vector<PropPart> parts = {Box({0, 0.35f, 0}, {1.0f, 0.7f, 1.0f}, Hex(0x7d7a74))};
    // The tree starts at 0.7, the top of the pot.
    AddRoundTree(parts, {0, 0.7f, 0}, 3.2f, Hex(0x4fae4a), Hex(0x6b4a2e));
    return parts;
}

std::vector<PropPart> Bin() {
    return {Tube({0, 0.5f, 0}, {0.6f, 1.0f, 0.6f}, Hex(0x3d7d3a)),
            Tube({0, 1.02f, 0}, {0.66f, 0.06f, 0.66f}, Hex(0x2c5a2a))};
}

std::vector<PropPart> Boat(const glm::vec4 hull, const glm::vec4 cabin) {
    // The second box is turned 45 degrees and partly sunk into the hull's front end at 3.5, so its
    // corner forms a pointed bow. The white deck and the cabin's glass are each 0.05 or more
    // larger than what they wrap, which keeps them visible.
    return {Box({0, 0.4f, 0}, {2.6f, 1.0f, 7.0f}, hull),
            Box({0, 0.4f, 3.8f}, {1.8f, 1.0f, 1.2f}, hull, {0, 45, 0}),
            Box({0, 1.0f, 0}, {2.7f, 0.15f, 7.1f}, Hex(0xf5f5f5)),
            Box({0, 1.6f, -0.8f}, {1.8f, 1.1f, 2.6f}, cabin),
            Box({0, 1.75f, -0.8f}, {1.85f, 0.35f, 2.65f}, GLASS)};
}

void SetBoat(game::EnvMover& mover) {
    mover.velocity = {0.0f, 0.0f, -1.2f};
    mover.bobHeight = 0.15f;
    mover.bobSpeed = 1.4f;
}

void Register() {
    // Only the two building blocks are given FAR_PROP_CULL here.
    RegisterAll({
        Base("Env City", Ground),
        StaticProp("City Fence", Fence),
        StaticProp(
            "City Block Brick", [] { return Block(Hex(0xc2674a), Hex(0xe8d9b8), Hex(0x5a7fa8)); },
            FAR_PROP_CULL),
        StaticProp(
            "City Block Glass", [] { return Block(Hex(0x4a9db0), Hex(0xd8a86a), Hex(0xeeeae0)); },
            FAR_PROP_CULL),
        MovingProp(
            "City Boat Red", [] { return Boat(Hex(0xcf3a35), Hex(0xf0e6d2)); }, SetBoat),
        MovingProp(
            "City Boat Navy", [] { return Boat(Hex(0x243f74), Hex(0xffd25a)); }, SetBoat),
        StaticProp("City Lamp", Lamp),
        StaticProp("City Bench", Bench),
        StaticProp("City Hydrant", Hydrant),
        StaticProp("City Potted Tree", PottedTree),
        StaticProp("City Bin", Bin),
    });
}

void Fill(game::EnvScript& env) {
    // The fence is a single template name, unlike the other props, which go in as layers.
    env.cityFence = "City Fence";
    // The blocks are 100 long and stand on the left; the river runs on the right.
    env.skyscrapers = Layer({"City Block Brick", "City Block Glass"}, -1, 100.0f, 0.0f, 13.5f,
                            13.5f, 0, 0, 0, 10);
    env.boats = Layer({"City Boat Red", "City Boat Navy"}, 1, 30.0f, 0.6f, 15.0f, 20.0f, 0, -1.3f);
    env.lamps = Layer({"City Lamp"}, 0, 12.0f, 0.0f, 5.3f, 5.3f, 1);
    env.roadObjects = Layer({"City Bench", "City Hydrant", "City Potted Tree", "City Bin"}, 0, 7.0f,
                            0.6f, 6.3f, 8.5f, 1, 0, 0, 4);
}

} // namespace

Place CityPlace() {
    game::EnvLook look;
    look.skyTopColor = Hex(0x3f8de0);
    // The fog takes the horizon's colour, so the far ends of the street blend into the sky.
    look.skyHorizonColor = look.fogColor = Hex(0xcfe5fb);
    look.ambientLight = Hex(0x777c88);
    look.sunColor = Hex(0xfff3dc);
    return {"Env City", look, Register, Fill};
}

} // namespace content::environment
