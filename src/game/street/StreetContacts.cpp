#include "game/street/StreetContacts.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/player/PlayerScript.h"
#include "game/street/InteractableElement.h"
#include "game/street/PedestrianScript.h"
#include "game/street/RampScript.h"

namespace game {

void StreetContacts::Install() {
    PlayerScript::actions.contact = PlayerContact;
    PedestrianScript::EnterInteractable = PedestrianContact;
}

void StreetContacts::PlayerContact(PlayerScript& player, const std::string& tag,
                                   engine::Collider& volume) {
    if (tag == "interactable") {
        if (InteractableElement* element = InteractableElement::Owning(volume)) {
            element->OnPlayerEntered(player);
        }
    } else if (tag == "ramp") {
        if (auto* ramp = volume.gameObject().GetComponentInParent<RampScript>()) {
            ramp->StartRoutine(ramp->PopUp());
        }
    }
}

void StreetContacts::PedestrianContact(engine::Collider& volume, PedestrianScript& ped) {
    if (InteractableElement* element = InteractableElement::Owning(volume)) {
        element->OnPedEntered(ped);
    }
}

} // namespace game
