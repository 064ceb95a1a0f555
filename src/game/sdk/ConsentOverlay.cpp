/*
 * Polls the SDK on each Update and creates or destroys the consent panel to match, with panel_
 * recording what is on screen; an answer only informs Kelvari, and a later Update removes the
 * panel.
 */
#include "game/sdk/ConsentOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/ContentCatalogue.h"
#include "game/sdk/Kelvari.h"

namespace game {

void ConsentOverlay::Update() {
    const bool showing = Kelvari::IsInitialized() && Kelvari::IsConsentShowing();
    if (showing && !panel_) {
        panel_ = &Catalogue().consentPanel(world(),
                                           [](bool granted) { Kelvari::AnswerConsent(granted); });
    } else if (!showing && panel_) {
        world().Destroy(panel_.Get());
        panel_ = nullptr;
    }
}

} // namespace game
