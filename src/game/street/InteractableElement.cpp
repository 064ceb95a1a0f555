/*
 * Finds the street element that owns a volume and installs the shared contact handling.
 */
#include "game/street/InteractableElement.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/street/PedestrianScript.h"
#include "game/street/StreetContacts.h"

namespace game {

InteractableElement* InteractableElement::Owning(const engine::Collider& volume) {
    return volume.gameObject().GetComponentInParent<InteractableElement>();
}

// An override must call this too, as KeyCollectable does.
void InteractableElement::Awake() {
    StreetContacts::Install();
}

} // namespace game
