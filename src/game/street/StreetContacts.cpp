/*
 * Routes contacts to the street object that owns the touched collider. Install puts both handlers
 * into static hooks; player contacts are then sorted by tag, while pedestrian contacts go straight
 * to the element lookup.
 */
#include "game/street/StreetContacts.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/feedback/FX.h"
#include "game/feedback/Haptics.h"
#include "game/gang/GangAllyScript.h"
#include "game/player/PlayerScript.h"
#include "game/street/InteractableElement.h"
#include "game/street/PedestrianScript.h"
#include "game/street/RampScript.h"

namespace game {

void StreetContacts::Install() {
    // Plain assignments, so a repeated Install from another object sets the same handlers again
    // instead of adding more.
    PlayerScript::actions.contact = PlayerContact;
    PedestrianScript::EnterInteractable = PedestrianContact;
}

void StreetContacts::PlayerContact(PlayerScript& player, const std::string& tag,
                                   engine::Collider& volume) {
    if (tag == "interactable") {
        if (InteractableElement* element = InteractableElement::Owning(volume)) {
            element->OnPlayerEntered(player);
        }
    } else if (tag == "ally") {
        auto* ally = volume.gameObject().GetComponentInParent<GangAllyScript>();
        // An ally already taken or dead is passed over without vibration or effect, so touching it
        // again doesn't add it twice.
        if (ally != nullptr && ally->vacant && !ally->dead) {
            player.AddAlly(*ally);
            Haptics::HapticVibrate(1);
            FX::Play(&FX::pickAlly);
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
