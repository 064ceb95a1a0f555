/*
 * Holds the list of places and the helpers they are built from. Each place passes its part
 * functions to Base, GroundSlab, Along and Flock when it registers, and describes its candidates
 * with Layer. Ground slabs and rows of base pieces share one end, GROUND_LAST_Z, so changing it
 * lengthens both.
 */
#include "content/environment/Environments.h"

#include "engine/core/GameObject.h"
#include "game/environment/EnvMover.h"
#include "game/environment/Environmental.h"

namespace content::environment {

namespace {

// Ground runs from behind the start to past the bonus flight.
constexpr float GROUND_FIRST_Z = -80.0f;
constexpr float GROUND_LAST_Z = 1500.0f;

} // namespace

const std::vector<Place>& Places() {
    // Built on the first call and kept, so returned references stay valid. The order is the
    // environment index used by the lists that AddEnvironment fills.
    static const std::vector<Place> places = {
        CityPlace(),   MountainsPlace(), SuburbPlace(), DockPlace(),  RooftopsPlace(),
        ForestPlace(), JapanPlace(),     WinterPlace(), BeachPlace(), RoadStreetPlace(),
    };
    return places;
}

const std::vector<glm::vec4>& FloorColours() {
    static const std::vector<glm::vec4> colours = {
        Hex(0x6b6e76), // mid-grey asphalt
        Hex(0x5c6170), // a cooler, darker grey
        Hex(0x7a6a66), // warm red-brown tarmac
        Hex(0x8a9098), // pale, weathered concrete
    };
    return colours;
}

PropPart GroundSlab(const float side, const float inner, const float outer, const float top,
                    const glm::vec4 color, const float thickness) {
    const float width = outer - inner;
    const float length = GROUND_LAST_Z - GROUND_FIRST_Z;
    // `top` fixes the walking surface and extra thickness grows downwards. For side -1, inner 4.5,
    // outer 10, top -0.3 and thickness 0.5, the centre is x -7.25, y -0.55, z 710.
    return Box(
        {side * (inner + width / 2.0f), top - thickness / 2.0f, GROUND_FIRST_Z + length / 2.0f},
        {width, thickness, length}, color);
}

engine::Template Base(std::string name, std::function<std::vector<PropPart>()> parts,
                      std::vector<BasePiece> pieces) {
    engine::Template ground = StaticProp(std::move(name), std::move(parts), 0.0f, false);
    // The original build function is copied out before it is replaced, so the new one can call it
    // and then add the pieces. Both captures are by value because the template outlives this call.
    // Piece names are looked up only when the base is built, so a base may be registered before
    // its pieces.
    auto build = ground.build;
    ground.build = [build, pieces = std::move(pieces)](engine::GameObject& root) {
        build(root);
        for (const BasePiece& piece : pieces) {
            engine::Instantiate(piece.prefab, piece.position, glm::quat(1, 0, 0, 0),
                                &root.transform());
        }
    };
    return ground;
}

// `prefabs` must not be empty, as the first entry is read at once, and `step` must be above zero
// or the loop never ends. Three prefabs with step 60 from -40 give the first at -40, the second at
// 20, the third at 80 and the first again at 140. A `firstZ` of 1500 or more gives no pieces.
std::vector<BasePiece> Along(const std::vector<std::string>& prefabs, const float x, const float y,
                             const float step, const float firstZ) {
    std::vector<BasePiece> pieces;
    size_t next = 0;
    for (float z = firstZ; z < GROUND_LAST_Z; z += step) {
        pieces.push_back({prefabs[next], {x, y, z}});
        next = (next + 1) % prefabs.size();
    }
    return pieces;
}

game::Environmental Layer(std::vector<std::string> prefabs, const int side, const float interval,
                          const float jitter, const float minX, const float maxX,
                          const int rotationType, const float y, const float shiftY,
                          const float firstZ) {
    game::Environmental layer;
    layer.prefabs = std::move(prefabs);
    layer.side = side;
    layer.baseInterval = interval;
    layer.randomShiftMultX = jitter;
    layer.minX = minX;
    layer.maxX = maxX;
    layer.rotationType = rotationType;
    layer.yPos = y;
    layer.randomShiftY = shiftY;
    layer.z = firstZ;
    return layer;
}

engine::Template Flock(std::string name, const glm::vec4 color, const glm::vec3 velocity) {
    return MovingProp(
        std::move(name),
        [color] {
            std::vector<PropPart> parts;
            // The leader is at the origin and the others trail behind it in a V, towards negative
            // z.
            const glm::vec3 birds[] = {{0, 0, 0},
                                       {-1.2f, 0.3f, -1.0f},
                                       {1.1f, 0.2f, -1.1f},
                                       {-2.3f, 0.5f, -2.2f},
                                       {2.2f, 0.6f, -2.0f}};
            for (const glm::vec3& bird : birds) {
                AddBird(parts, bird, color);
            }
            return parts;
        },
        [velocity](game::EnvMover& mover) {
            mover.velocity = velocity;
            mover.loopDistance = 70.0f;
            mover.bobHeight = 0.4f;
            mover.bobSpeed = 2.0f;
            mover.followPlayer = true;
        });
}

} // namespace content::environment
