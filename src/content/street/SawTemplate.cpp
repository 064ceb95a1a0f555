#include "content/street/HazardMaterials.h"
#include "content/street/HazardParts.h"
#include "content/street/HazardTemplateBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/street/CutterScript.h"

#include <cmath>

namespace content::street {

namespace {

constexpr int SAW_TEETH = 6;
// The disc stands half sunk in its rail; sizes are at scale 1 and grow with the saw's scale.
constexpr float DISC_CENTRE_Y = 0.12f;
constexpr float DISC_THICKNESS = 0.08f;
constexpr float TOOTH_SIZE = 0.12f;

void AddTeeth(engine::GameObject& spinner) {
    for (int tooth = 0; tooth < SAW_TEETH; ++tooth) {
        const float angle = 6.2831853f * static_cast<float>(tooth) / SAW_TEETH;
        const glm::vec3 at{0.0f, std::sin(angle) * 0.5f, std::cos(angle) * 0.5f};
        AddPart(spinner, "Tooth", engine::PrimitiveType::Cube, at,
                {DISC_THICKNESS * 1.2f, TOOTH_SIZE, TOOTH_SIZE},
                {glm::degrees(angle) + 45.0f, 0.0f, 0.0f}, SawSteel());
    }
}

} // namespace

// Child 0 the blade (its trigger tagged "cutter", its child 0 the spinning disc), child 1 the
// rail it slides on. The saw's local z runs across the street once it is turned into place.
void BuildSaw(engine::GameObject& root) {
    root.AddComponent<game::CutterScript>();

    engine::GameObject& blade = AddChild(root, "Blade");
    blade.tag = "cutter";
    auto* body = blade.AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    auto* trigger = blade.AddComponent<engine::BoxCollider>(
        glm::vec3(0.0f, DISC_CENTRE_Y + 0.2f, 0.0f), glm::vec3(0.3f, 0.65f, 0.9f));
    trigger->SetTrigger(true);

    engine::GameObject& spinner = AddChild(blade, "Disc", {0.0f, DISC_CENTRE_Y, 0.0f});
    AddPart(spinner, "Face", engine::PrimitiveType::Cylinder, glm::vec3(0.0f),
            {1.0f, DISC_THICKNESS / 2.0f, 1.0f}, {0.0f, 0.0f, 90.0f}, SawSteel());
    AddPart(spinner, "Hub", engine::PrimitiveType::Cylinder, glm::vec3(0.0f),
            {0.25f, DISC_THICKNESS * 0.8f, 0.25f}, {0.0f, 0.0f, 90.0f}, SawRail());
    AddTeeth(spinner);

    engine::GameObject& rail = AddChild(root, "Rail");
    AddPart(rail, "Track", engine::PrimitiveType::Cube, {0.0f, 0.1f, 0.0f}, {0.32f, 0.2f, 1.0f},
            glm::vec3(0.0f), SawRail());
    AddPart(rail, "Slot", engine::PrimitiveType::Cube, {0.0f, 0.2f, 0.0f}, {0.1f, 0.02f, 0.96f},
            glm::vec3(0.0f), ConcreteGrey());
}

} // namespace content::street
