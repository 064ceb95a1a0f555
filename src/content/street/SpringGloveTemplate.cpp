#include "content/level/LevelTuning.h"
#include "content/street/HazardMaterials.h"
#include "content/street/HazardParts.h"
#include "content/street/HazardTemplateBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/street/GloveButtonScript.h"
#include "game/street/SpringGloveScript.h"

namespace content::street {

namespace {

// The spring's box stands at the street's edge, so the glove at rest already closes the outer
// lane; at its full stretch it reaches well over the far half of the street.
constexpr float SPRING_BASE = -(level::ROAD_WIDTH / 2.0f) + 0.4f;
constexpr float SPRING_LENGTH = 0.62f;
constexpr float GLOVE_HEIGHT = 0.9f;
constexpr float PLATE_SIZE = 1.5f;

void BuildSpring(engine::GameObject& root) {
    engine::GameObject& spring = AddChild(root, "Spring", {0.0f, GLOVE_HEIGHT, SPRING_BASE});
    AddPart(spring, "Coil", engine::PrimitiveType::Cylinder, {0.0f, 0.0f, SPRING_LENGTH / 2.0f},
            {0.22f, SPRING_LENGTH / 2.0f, 0.22f}, {90.0f, 0.0f, 0.0f}, SpringMetal());
    AddChild(spring, "Tip", {0.0f, 0.0f, SPRING_LENGTH});
}

void BuildGlove(engine::GameObject& root) {
    engine::GameObject& glove =
        AddChild(root, "Glove", {0.0f, GLOVE_HEIGHT, SPRING_BASE + SPRING_LENGTH - 0.2f});
    glove.tag = "glove";
    auto* body = glove.AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    auto* trigger = glove.AddComponent<engine::BoxCollider>(glm::vec3(0.0f, 0.0f, 0.25f),
                                                            glm::vec3(0.8f, 0.9f, 0.8f));
    trigger->SetTrigger(true);
    AddPart(glove, "Fist", engine::PrimitiveType::Sphere, {0.0f, 0.0f, 0.3f}, {0.75f, 0.7f, 0.7f},
            glm::vec3(0.0f), GloveRed());
    AddPart(glove, "Thumb", engine::PrimitiveType::Sphere, {0.3f, 0.12f, 0.2f},
            {0.28f, 0.3f, 0.35f}, glm::vec3(0.0f), GloveRed());
    AddPart(glove, "Cuff", engine::PrimitiveType::Cylinder, {0.0f, 0.0f, -0.05f},
            {0.5f, 0.12f, 0.5f}, {90.0f, 0.0f, 0.0f}, FenceWhite());
}

void BuildButton(engine::GameObject& root) {
    engine::GameObject& button = AddChild(root, "Button");
    auto* trigger = button.AddComponent<engine::BoxCollider>(
        glm::vec3(0.0f, 0.4f, 0.0f), glm::vec3(PLATE_SIZE, 0.8f, PLATE_SIZE));
    trigger->SetTrigger(true);
    auto* script = button.AddComponent<game::GloveButtonScript>();
    script->myCol = engine::Ref<engine::Collider>(trigger);
    AddPart(button, "Plate", engine::PrimitiveType::Cylinder, {0.0f, 0.06f, 0.0f},
            {PLATE_SIZE * 0.7f, 0.05f, PLATE_SIZE * 0.7f}, glm::vec3(0.0f), ButtonGreen());
    AddPart(button, "Base", engine::PrimitiveType::Cube, {0.0f, 0.02f, 0.0f},
            {PLATE_SIZE, 0.04f, PLATE_SIZE}, glm::vec3(0.0f), PlateYellow());
}

} // namespace

// Children: 0 the spring (its child 1 the tip), 1 the glove, 2 the pressure plate, 3 the box
// on the curb. Turned ±90° into place, its local z runs across the street.
void BuildSpringGlove(engine::GameObject& root) {
    BuildSpring(root);
    BuildGlove(root);
    BuildButton(root);
    AddPart(root, "Housing", engine::PrimitiveType::Cube,
            {0.0f, GLOVE_HEIGHT * 0.6f, SPRING_BASE - 0.35f}, {1.1f, GLOVE_HEIGHT * 1.2f, 0.7f},
            glm::vec3(0.0f), PlateYellow());
    root.AddComponent<game::SpringGloveScript>();
}

} // namespace content::street
