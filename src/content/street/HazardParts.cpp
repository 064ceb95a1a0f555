/*
 * Supplies the small steps from which street objects are put together: an empty child, a child
 * with a visible shape, and a plain coloured material. AddPart builds on AddChild and adds no
 * collider or body, so callers add physics themselves to the reference it returns.
 */
#include "content/street/HazardParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content::street {

engine::GameObject& AddChild(engine::GameObject& parent, const char* name,
                             const glm::vec3 position) {
    engine::GameObject& child = *parent.world().CreateGameObject(name, &parent.transform());
    child.transform().SetLocalPosition(position);
    return child;
}

engine::GameObject& AddPart(engine::GameObject& parent, const char* name,
                            const engine::PrimitiveType shape, const glm::vec3 position,
                            const glm::vec3 size, const glm::vec3 euler,
                            const std::shared_ptr<engine::Material>& material) {
    engine::GameObject& part = AddChild(parent, name, position);
    part.transform().SetLocalEulerAngles(euler);
    // Children of this part inherit the scale, so anything attached to it is measured in fractions
    // of its size.
    part.transform().SetLocalScale(size);
    part.AddComponent<engine::MeshFilter>(engine::Primitives::Get(shape));
    part.AddComponent<engine::MeshRenderer>(material);
    return part;
}

// Makes a new material on each call; callers that want sharing have to keep the result.
std::shared_ptr<engine::Material> FlatMaterial(const char* name, const glm::vec4 color,
                                               const float glossiness) {
    auto material = std::make_shared<engine::Material>(name, color);
    material->glossiness = glossiness;
    return material;
}

} // namespace content::street
