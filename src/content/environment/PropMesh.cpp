/*
 * Turns a list of coloured primitives into one mesh and shows it on an object. MakePropMesh places
 * each part with PartTransform, which relies on UnitScale to make sizes mean real extents.
 * ShowProp then draws the result with the single shared scenery material, so colour differences
 * come from the vertices alone.
 */
#include "content/environment/PropMesh.h"

#include "engine/core/GameObject.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace content::environment {

namespace {

// The primitives' own sizes: cylinders and capsules are 2 high.
glm::vec3 UnitScale(const engine::PrimitiveType shape, const glm::vec3 size) {
    if (shape == engine::PrimitiveType::Cylinder || shape == engine::PrimitiveType::Capsule) {
        return {size.x, size.y / 2.0f, size.z};
    }
    if (shape == engine::PrimitiveType::Plane) {
        // A plane is 10 by 10 and flat, so its height is ignored. A cylinder of size 0.5, 2, 0.5
        // gets the scale 0.5, 1, 0.5 above.
        return {size.x / 10.0f, 1.0f, size.z / 10.0f};
    }
    return size;
}

glm::mat4 PartTransform(const PropPart& part) {
    const glm::vec3 radians = glm::radians(part.euler);
    const glm::mat4 turn = glm::eulerAngleYXZ(radians.y, radians.x, radians.z);
    // Read from right to left: scale, turn, then move. Scaling after the turn would skew tilted
    // parts.
    return glm::translate(glm::mat4(1.0f), part.position) * turn *
           glm::scale(glm::mat4(1.0f), UnitScale(part.shape, part.size));
}

} // namespace

std::shared_ptr<engine::Mesh> MakePropMesh(const std::string& name,
                                           const std::vector<PropPart>& parts) {
    engine::MeshBuilder builder;
    for (const PropPart& part : parts) {
        builder.Append(*engine::Primitives::Get(part.shape), PartTransform(part), part.color);
    }
    return builder.Build(name);
}

const std::shared_ptr<engine::Material>& SceneryMaterial() {
    // Created once and shared, so a change to it affects every prop.
    static const std::shared_ptr<engine::Material> material = [] {
        auto made = std::make_shared<engine::Material>("Scenery", glm::vec4(1.0f));
        made->glossiness = 0.05f;
        return made;
    }();
    return material;
}

void ShowProp(engine::GameObject& root, std::shared_ptr<engine::Mesh> mesh,
              const float cullDistance, const bool castShadows) {
    root.AddComponent<engine::MeshFilter>(std::move(mesh));
    auto* renderer = root.AddComponent<engine::MeshRenderer>(SceneryMaterial());
    renderer->cullDistance = cullDistance;
    renderer->castShadows = castShadows;
}

glm::vec4 Shade(const glm::vec4 color, const float factor) {
    // Lightening stops at 1.0 per channel, which can shift the hue: 0.95 times 1.1 is cut to 1.0
    // while darker channels still grow in full.
    return {glm::min(glm::vec3(color) * factor, glm::vec3(1.0f)), color.w};
}

} // namespace content::environment
