/*
 * Ties the catalogue the game rules read to content's own clips, bodies, shirts and screens.
 */
#include "content/ContentCatalogue.h"

#include "content/characters/CharacterBodies.h"
#include "content/characters/CharacterClips.h"
#include "content/screens/SdkScreens.h"
#include "content/street/StreetMaterials.h"

namespace content {

game::ContentCatalogue MakeContentCatalogue() {
    return {
        .locomotionClips = []() -> const game::LocomotionClips& {
            // Runs when the entry is called and not while the catalogue is made; it picks the
            // locomotion part out of the whole clip set.
            return characters::Clips().locomotion;
        },
        .bodies = characters::Bodies,
        .athleticShirt = street::AthleticShirt,
        .keyCarrierShirt = street::KeyCarrierShirt,
        .advertOverlay = screens::BuildAdvertOverlay,
        .consentPanel = screens::BuildConsentPanel,
    };
}

} // namespace content
