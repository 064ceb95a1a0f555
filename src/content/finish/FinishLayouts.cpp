#include "content/finish/FinishLayouts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Text.h"
#include "game/finish/BonusScript.h"

#include <memory>
#include <string>

namespace content::finish {
namespace {

constexpr glm::vec4 PLATFORM_COLOR{0.96f, 0.62f, 0.22f, 1.0f};
constexpr glm::vec4 RUNWAY_COLOR{0.36f, 0.37f, 0.42f, 1.0f};
constexpr glm::vec4 CHEST_COLOR{0.72f, 0.45f, 0.16f, 1.0f};
constexpr glm::vec4 GOLD_COLOR{1.0f, 0.84f, 0.2f, 1.0f};
constexpr float RUNWAY_WIDTH = 16.0f;

engine::GameObject* Box(engine::World& world, const std::string& name, engine::Transform* parent,
                        const glm::vec3 position, const glm::vec3 scale, const glm::vec4 color) {
    engine::GameObject* const object = world.CreateGameObject(name, parent);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalScale(scale);
    object->AddComponent<engine::MeshFilter>(engine::Primitives::Cube());
    object->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>(name, color));
    return object;
}

engine::GameObject* Group(engine::World& world, const std::string& name,
                          engine::Transform* parent) {
    return world.CreateGameObject(name, parent);
}

// A platform one unit long (the runway stretches it to its length): the body the landing ray
// hits, four trims that grow when it is landed on, the last of them the tall marker of the
// chest platform, and the label.
void BuildPlatform(engine::GameObject& root) {
    engine::World& world = engine::World::Current();
    engine::GameObject* const body = Box(world, "Body", &root.transform(), {0.0f, -0.05f, 0.5f},
                                         {RUNWAY_WIDTH, 0.1f, 0.96f}, PLATFORM_COLOR);
    body->tag = "bonus";
    body->AddComponent<engine::BoxCollider>();
    for (int i = 0; i < 3; ++i) {
        Box(world, "Trim" + std::to_string(i), &body->transform(),
            {-0.45f + 0.45f * static_cast<float>(i), 0.5f, 0.0f}, {0.02f, 1.0f, 0.1f}, GOLD_COLOR);
    }
    Box(world, "Tall", &body->transform(), {0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 0.05f}, GOLD_COLOR);
    engine::GameObject* const label = Group(world, "Label", &root.transform());
    label->transform().SetLocalPosition({0.0f, 0.05f, 0.5f});
    label->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    // World text: 250 size units is a 2.5 m em, readable on the 16 m wide platform from the chase
    // camera; white with a dark outline stands out on every hue the runway takes.
    engine::Text* const text = label->AddComponent<engine::Text>();
    text->fontSize = 250.0f;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = {1.0f, 1.0f, 1.0f, 1.0f};
    text->outlineWidth = 24.0f;
    text->outlineColor = {0.16f, 0.09f, 0.04f, 1.0f};
}

void BuildRunway(engine::World& world, engine::Transform& layout, game::BonusScript& bonus) {
    // The floor is stretched along z from the finish line, so its slab hangs off a pivot there.
    engine::GameObject* const floor = Group(world, "RunwayFloor", &layout);
    engine::GameObject* const slab = Box(world, "Slab", &floor->transform(), {0.0f, -0.1f, 0.5f},
                                         {RUNWAY_WIDTH, 0.2f, 1.0f}, RUNWAY_COLOR);
    slab->AddComponent<engine::BoxCollider>();
    engine::GameObject* const platforms = Group(world, "Platforms", &layout);
    engine::Instantiate(PLATFORM_TEMPLATE, layout.position(), glm::quat(1, 0, 0, 0),
                        &platforms->transform());
    engine::GameObject* const end = Group(world, "RunwayEnd", &layout);
    for (const float side : {-1.0f, 1.0f}) {
        Box(world, "Post", &end->transform(), {side * RUNWAY_WIDTH * 0.5f, 1.0f, 0.0f},
            {0.3f, 2.0f, 0.3f}, GOLD_COLOR);
    }
    engine::GameObject* const chest =
        Box(world, "Chest", &end->transform(), {0.0f, 0.5f, 0.0f}, {2.0f, 1.0f, 1.4f}, CHEST_COLOR);
    Box(world, "Band", &chest->transform(), {0.0f, 0.0f, 0.0f}, {1.02f, 0.2f, 1.02f}, GOLD_COLOR);
    Box(world, "Lid", &chest->transform(), {0.0f, 0.6f, 0.0f}, {1.0f, 0.2f, 1.0f}, CHEST_COLOR);
    engine::GameObject* const effects = Group(world, "Effects", &chest->transform());
    Group(world, "Glow", &effects->transform());
    Box(world, "Sparkle", &effects->transform(), {0.0f, 1.2f, 0.0f}, {0.4f, 0.4f, 0.4f}, GOLD_COLOR)
        ->SetActive(false);
    // Placed where the platforms begin: a gold line the victim is kicked over.
    Box(world, "StartLine", &end->transform(), {0.0f, 0.0f, 0.0f}, {RUNWAY_WIDTH, 0.06f, 0.3f},
        GOLD_COLOR);
    bonus.chest = &chest->transform();
}

} // namespace

void RegisterFinishTemplates() {
    engine::Templates::Register({PLATFORM_TEMPLATE, BuildPlatform});
}

void AddFinishLayouts(engine::GameObject& finish, game::BonusScript& bonus) {
    RegisterFinishTemplates();
    engine::World& world = engine::World::Current();
    Group(world, "PlainFinish", &finish.transform());
    engine::GameObject* const runway = Group(world, "BonusRunway", &finish.transform());
    BuildRunway(world, runway->transform(), bonus);
    Group(world, "Marker", &finish.transform());
}

} // namespace content::finish
