/*
 * Fires the spring glove when a fitting character enters the plate's trigger, switching the
 * plate's collider off first so that one press starts one Hit routine.
 */
#include "game/street/GloveButtonScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/street/PedestrianScript.h"
#include "game/street/SpringGloveScript.h"

namespace game {

void GloveButtonScript::Awake() {
    if (!myCol) {
        myCol = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
    }
}

bool GloveButtonScript::Presses(const engine::Collider& other) {
    // Player and ally are recognised by the tag of their topmost object, so any of their child
    // colliders counts; a pedestrian's tag must be on the entering volume itself.
    const engine::GameObject& root = other.transform().root().gameObject();
    if (root.CompareTag("Player") || root.CompareTag("ally")) {
        return true;
    }
    if (!other.gameObject().CompareTag("pedestrian")) {
        return false;
    }
    const auto* ped = other.gameObject().GetComponentInParent<PedestrianScript>();
    return ped != nullptr && ped->chasing;
}

void GloveButtonScript::OnTriggerEnter(engine::Collider& other) {
    if ((myCol && !myCol->enabled()) || !Presses(other)) {
        return;
    }
    if (myCol) {
        myCol->SetEnabled(false);
    }
    // The plate must sit on or below the glove's object; otherwise it is used up without firing.
    auto* glove = gameObject().GetComponentInParent<SpringGloveScript>();
    if (glove != nullptr) {
        glove->StartRoutine(glove->Hit());
    }
}

} // namespace game
