#include "content/street/HazardMaterials.h"
#include "content/street/HazardParts.h"
#include "content/street/HazardTemplateBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/street/VehicleScript.h"

namespace content::street {

// A chunky car. Its bumper volume is tagged "glove": whoever it hits flies off along the way the
// car drives, the car's forward being its bumper's parent's.
void BuildVehicle(engine::GameObject& root) {
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    AddPart(root, "Body", engine::PrimitiveType::Cube, {0.0f, 0.7f, 0.0f}, {1.9f, 0.8f, 4.0f},
            glm::vec3(0.0f), CarBody());
    AddPart(root, "Cabin", engine::PrimitiveType::Cube, {0.0f, 1.4f, -0.3f}, {1.7f, 0.65f, 2.0f},
            glm::vec3(0.0f), CarGlass());
    for (const float x : {-0.95f, 0.95f}) {
        for (const float z : {-1.3f, 1.3f}) {
            AddPart(root, "Wheel", engine::PrimitiveType::Cylinder, {x, 0.35f, z},
                    {0.7f, 0.15f, 0.7f}, {0.0f, 0.0f, 90.0f}, Tyre());
        }
    }
    engine::GameObject& bumper = AddChild(root, "Bumper");
    bumper.tag = "glove";
    bumper
        .AddComponent<engine::BoxCollider>(glm::vec3(0.0f, 0.9f, 0.2f), glm::vec3(2.0f, 1.6f, 4.2f))
        ->SetTrigger(true);
    root.AddComponent<game::VehicleScript>();
}

} // namespace content::street
