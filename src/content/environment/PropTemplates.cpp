/*
 * Turns lists of coloured primitives into object templates. The part helpers append to or return
 * plain PropPart values, so several can feed one list and end up in a single mesh. StaticProp and
 * MovingProp wrap a function that makes such a list. The function runs when the first object is
 * built, and later objects of that template share the resulting mesh. RegisterAll then hands
 * finished templates to the engine's registry.
 */
#include "content/environment/PropTemplates.h"

#include "engine/core/GameObject.h"
#include "game/environment/EnvMover.h"

#include <random>

namespace content::environment {

namespace {

using MeshSource = std::function<std::shared_ptr<engine::Mesh>()>;

// The cache is a shared pointer to a slot that holds the mesh pointer. Copies of the returned
// function all point at the same slot, so a mesh made through one copy is seen by the others.
// Capturing the mesh pointer itself would give each copy its own empty cache. The mesh stays alive
// as long as some copy of the function does.
MeshSource Cached(std::string name, std::function<std::vector<PropPart>()> parts) {
    auto cache = std::make_shared<std::shared_ptr<engine::Mesh>>();
    return [cache, name = std::move(name), parts = std::move(parts)] {
        // A null mesh is not remembered: the next call would run `parts` again.
        if (!*cache) {
            *cache = MakePropMesh(name, parts());
        }
        return *cache;
    };
}

} // namespace

engine::Template StaticProp(std::string name, std::function<std::vector<PropPart>()> parts,
                            const float cullDistance, const bool castShadows) {
    // The name is copied here and moved only in the return below, because both the mesh and the
    // template need it.
    MeshSource mesh = Cached(name, std::move(parts));
    return {std::move(name), [mesh, cullDistance, castShadows](engine::GameObject& root) {
                ShowProp(root, mesh(), cullDistance, castShadows);
            }};
}

engine::Template MovingProp(std::string name, std::function<std::vector<PropPart>()> parts,
                            std::function<void(game::EnvMover&)> setUp, const float cullDistance) {
    MeshSource mesh = Cached(name, std::move(parts));
    // Runs once for each object built, so `setUp` configures every mover separately while the mesh
    // is shared. An empty `setUp` would throw when called. Moving props are shown with shadows
    // off.
    return {std::move(name), [mesh, setUp, cullDistance](engine::GameObject& root) {
                ShowProp(root, mesh(), cullDistance, false);
                setUp(*root.AddComponent<game::EnvMover>());
            }};
}

void RegisterAll(const std::initializer_list<engine::Template> templates) {
    // Elements of an initializer_list are const, so they are passed on by reference and can't be
    // moved out.
    for (const engine::Template& blueprint : templates) {
        engine::Templates::Register(blueprint);
    }
}

PropPart Box(const glm::vec3 position, const glm::vec3 size, const glm::vec4 color,
             const glm::vec3 euler) {
    return {engine::PrimitiveType::Cube, position, size, color, euler};
}

PropPart Ball(const glm::vec3 position, const glm::vec3 size, const glm::vec4 color,
              const glm::vec3 euler) {
    return {engine::PrimitiveType::Sphere, position, size, color, euler};
}

PropPart Tube(const glm::vec3 position, const glm::vec3 size, const glm::vec4 color,
              const glm::vec3 euler) {
    return {engine::PrimitiveType::Cylinder, position, size, color, euler};
}

void AddWindowRows(std::vector<PropPart>& parts, const glm::vec3 base, const glm::vec3 size,
                   const int floors, const glm::vec4 glass, const float faceZ) {
    // base.y is the foot of the block. With size.y 12 and 4 floors a storey is 3, so the bands are
    // 1.35 high and centred 1.65, 4.65, 7.65 and 10.65 above the foot. Zero floors add nothing,
    // since the loop never runs.
    const float storey = size.y / static_cast<float>(floors);
    for (int floor = 0; floor < floors; ++floor) {
        const float y = base.y + storey * (static_cast<float>(floor) + 0.55f);
        // A band of glass round the block, a little proud of each face.
        parts.push_back(Box({base.x, y, base.z + faceZ},
                            {size.x + 0.06f, storey * 0.45f, size.z + 0.06f}, glass));
    }
}

void AddRoundTree(std::vector<PropPart>& parts, const glm::vec3 base, const float height,
                  const glm::vec4 leaves, const glm::vec4 trunk) {
    // The proportions overlap on purpose. At height 4 the trunk is 1.8 tall and the crown ball is
    // 2.16 tall, centred at 2.64, so it starts at 1.56 and swallows the trunk's top.
    const float trunkHeight = height * 0.45f;
    parts.push_back(Tube(base + glm::vec3(0, trunkHeight / 2.0f, 0),
                         {height * 0.09f, trunkHeight, height * 0.09f}, trunk));
    const float crown = height * 0.6f;
    parts.push_back(Ball(base + glm::vec3(0, trunkHeight + crown * 0.35f, 0),
                         {crown, crown * 0.9f, crown}, leaves));
    // A smaller, lighter ball set off centre breaks up the round outline. It tops out at 1.05
    // times `height`, so the tree is slightly taller than asked.
    parts.push_back(Ball(base + glm::vec3(crown * 0.25f, trunkHeight + crown * 0.7f, -crown * 0.1f),
                         glm::vec3(crown * 0.6f), Shade(leaves, 1.15f)));
}

void AddPine(std::vector<PropPart>& parts, const glm::vec3 base, const float height,
             const glm::vec4 needles, const glm::vec4 trunk, const glm::vec4 snow) {
    parts.push_back(Tube(base + glm::vec3(0, height * 0.15f, 0),
                         {height * 0.07f, height * 0.3f, height * 0.07f}, trunk));
    // Three tiers of squashed cones, made of four-sided turned boxes narrowing upwards.
    for (int tier = 0; tier < 3; ++tier) {
        // At height 10 the tiers are 5, 3.7 and 2.4 wide, centred at 3, 5.2 and 7.4. Each is 2.6
        // tall but they are only 2.2 apart, so no gap shows between them.
        const float t = static_cast<float>(tier);
        const float width = height * (0.5f - 0.13f * t);
        const float y = height * (0.3f + 0.22f * t);
        const glm::vec4 shade = Shade(needles, 1.0f + 0.08f * t);
        parts.push_back(Tube(base + glm::vec3(0, y, 0), {width, height * 0.26f, width}, shade));
        parts.push_back(Tube(base + glm::vec3(0, y + height * 0.11f, 0),
                             {width * 0.6f, height * 0.1f, width * 0.6f}, shade));
        // Alpha works as the switch: the default snow colour is all zeros and adds no caps, while
        // a colour from Hex has alpha 1 and does.
        if (snow.w > 0.0f) {
            parts.push_back(Tube(base + glm::vec3(0, y + height * 0.17f, 0),
                                 {width * 0.45f, height * 0.04f, width * 0.45f}, snow));
        }
    }
}

void AddBird(std::vector<PropPart>& parts, const glm::vec3 position, const glm::vec4 color) {
    // The wings are mirror images. Half a wing, 0.35, tilted by 25 degrees spans about 0.32
    // sideways, so both inner ends meet over the body.
    parts.push_back(
        Box(position + glm::vec3(-0.32f, 0.1f, 0), {0.7f, 0.06f, 0.25f}, color, {0, 0, 25}));
    parts.push_back(
        Box(position + glm::vec3(0.32f, 0.1f, 0), {0.7f, 0.06f, 0.25f}, color, {0, 0, -25}));
    parts.push_back(Ball(position, {0.18f, 0.16f, 0.4f}, color));
}

void AddFlakes(std::vector<PropPart>& parts, const glm::vec3 extent, const int count,
               const glm::vec4 color, const float size, const unsigned seed) {
    // Its own generator: the look of the flakes must not shift the level's random sequence.
    std::minstd_rand generator(seed);
    std::uniform_real_distribution<float> unit(-0.5f, 0.5f);
    for (int i = 0; i < count; ++i) {
        // Flakes are centred on x and z but rise from y = 0 to extent.y, hence the added 0.5.
        // Braces fix the order of the draws as x, y, z, with a fourth draw for the tilt, so a seed
        // repeats its layout. Adding or reordering draws changes every flake after it.
        const glm::vec3 at{unit(generator) * extent.x, (unit(generator) + 0.5f) * extent.y,
                           unit(generator) * extent.z};
        parts.push_back(Box(at, glm::vec3(size), color, {unit(generator) * 90.0f, 45.0f, 0.0f}));
    }
}

void AddFallingFlakes(std::vector<PropPart>& parts, const glm::vec3 extent, const int count,
                      const glm::vec4 color, const float size, const unsigned seed) {
    // Flakes go to a list of their own first, because `parts` may already hold other things that
    // must not be doubled, and because it grows inside the loop.
    std::vector<PropPart> layer;
    AddFlakes(layer, extent, count, color, size, seed);
    // Taken by value, since the copy is raised after its first use. With extent.y 9 a flake at 2
    // is repeated at 11, which has come down to 2 after a fall of 9. The mesh gets twice `count`
    // boxes.
    for (PropPart flake : layer) {
        parts.push_back(flake);
        flake.position.y += extent.y;
        parts.push_back(flake);
    }
}

} // namespace content::environment
