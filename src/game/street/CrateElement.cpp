/*
 * Breaks a crate once: its own collider goes off, its pieces become moving physics bodies, and a
 * pusher sweeps forward from the break point.
 */
#include "game/street/CrateElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/street/HazardTuning.h"

namespace game {

bool CrateElement::BreakAt(const glm::vec3 at) {
    // Later calls change nothing and return false, so a caller can tie a reward to true.
    if (broken_) {
        return false;
    }
    broken_ = true;
    if (auto* own = GetComponent<engine::Collider>()) {
        own->SetEnabled(false);
    }
    for (const engine::Ref<engine::Rigidbody>& piece : Bodies) {
        if (!piece) {
            continue;
        }
        piece->SetKinematic(false);
        if (auto* collider = piece->gameObject().GetComponent<engine::Collider>()) {
            collider->SetEnabled(true);
        }
    }
    if (engine::GameObject* pusher = FakePlayerCollision.Get()) {
        pusher->transform().SetPosition(at);
        pusher->SetActive(true);
        // The tween ends later, when the pusher may be gone, so the callback holds a reference it
        // can test.
        const engine::Ref<engine::GameObject> held(pusher);
        // With a sweep distance of 5, a break at z 20 sends the pusher to 25.
        engine::Tween::MoveZ(pusher->transform(), at.z + CRATE_SWEEP_DISTANCE, CRATE_SWEEP_SECONDS)
            ->OnComplete([held] {
                if (held) {
                    held->SetActive(false);
                }
            });
    }
    return true;
}

} // namespace game
