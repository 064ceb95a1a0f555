/*
 * Builds the hiding box as a template: the root carries HideBox, a trigger and a navigation
 * obstacle, and its children are the visible carton and two way points. HideBox gets references to
 * all of these and plays no part in creating them. Children are created in a fixed order, carton
 * first, because their indices are part of the template's layout.
 */
#include "content/player/BoxTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/player/HideBox.h"

#include <memory>

namespace content::player {

namespace {

// The rim is at 1.4, so the first way point at 1.8 clears it by 0.4. Raising the box means raising
// that point too.
const glm::vec3 BOX_SIZE{1.6f, 1.4f, 1.6f};
const glm::vec4 CARDBOARD{0.72f, 0.53f, 0.33f, 1.0f};
// The dive goes up over the rim, then down into the middle.
const glm::vec3 ABOVE_THE_RIM{0.0f, 1.8f, -0.4f};
const glm::vec3 INSIDE{0.0f, 0.0f, 0.0f};
constexpr float UP_SECONDS = 0.25f;
constexpr float DOWN_SECONDS = 0.2f;

engine::Ref<engine::Transform> WayPoint(engine::GameObject& root, const glm::vec3 local) {
    engine::GameObject* point = root.world().CreateGameObject("WayPoint");
    point->transform().SetParent(&root.transform(), false);
    point->transform().SetLocalPosition(local);
    return engine::Ref<engine::Transform>(&point->transform());
}

void BuildBox(engine::GameObject& root) {
    auto* box = root.AddComponent<game::HideBox>();
    auto* trigger =
        root.AddComponent<engine::BoxCollider>(glm::vec3(0.0f, BOX_SIZE.y * 0.5f, 0.0f), BOX_SIZE);
    // As a trigger it reports the player without blocking the way in, while the obstacle of the
    // same size affects navigation.
    trigger->SetTrigger(true);
    box->m_BoxCollider = engine::Ref<engine::Collider>(trigger);
    box->m_NavMeshObstacle =
        engine::Ref<engine::NavMeshObstacle>(root.AddComponent<engine::NavMeshObstacle>(
            glm::vec3(0.0f, BOX_SIZE.y * 0.5f, 0.0f), BOX_SIZE));

    engine::GameObject* carton = root.world().CreateGameObject("Carton");
    carton->transform().SetParent(&root.transform(), false);
    carton->transform().SetLocalPosition({0.0f, BOX_SIZE.y * 0.5f, 0.0f});
    // Only the carton is scaled. Scaling the root would also stretch the collider and the way
    // points.
    carton->transform().SetLocalScale(BOX_SIZE);
    carton->AddComponent<engine::MeshFilter>(engine::Primitives::Cube());
    carton->AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Material>("Cardboard", CARDBOARD));
    // This field takes the carton's transform, not its MeshRenderer.
    box->m_Renderer = engine::Ref<engine::Transform>(&carton->transform());

    // Braced lists are evaluated left to right, so the upper point is created first and becomes
    // child 1. The whole dive lasts 0.45 seconds.
    box->m_PathPoints = {{WayPoint(root, ABOVE_THE_RIM), engine::Ease::OutQuad, UP_SECONDS},
                         {WayPoint(root, INSIDE), engine::Ease::InQuad, DOWN_SECONDS}};
}

} // namespace

void RegisterBoxTemplate() {
    engine::Templates::Register({BOX_TEMPLATE, BuildBox});
}

} // namespace content::player
