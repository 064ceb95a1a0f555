#pragma once

#include "game/characters/CharacterBodies.h"
#include "game/characters/LocomotionClips.h"
#include "game/sdk/AdvertOverlayParts.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Material;
class World;
} // namespace engine

namespace game {

// What the rules take from content: the clips and bodies characters wear, fallback shirts and
// the screens of the publisher SDK. Content fills every entry once at start-up, before the first
// scene. Entries are functions, so what they return is still made on first use.
// A new entry is also named in MissingEntries.
struct ContentCatalogue {
    std::function<const LocomotionClips&()> locomotionClips;
    std::function<const CharacterBodies&()> bodies;
    // The athlete's and the key carrier's shirts when the shared registry has none.
    std::function<const std::shared_ptr<engine::Material>&()> athleticShirt;
    std::function<const std::shared_ptr<engine::Material>&()> keyCarrierShirt;
    // The full-screen advert: a sponsor card, its countdown and a close button.
    std::function<AdvertOverlayParts(engine::World&, bool rewarded, const std::string& placement,
                                     std::function<void()> onClose)>
        advertOverlay;
    // The consent screen in the current scene; destroy the returned object to take it away.
    std::function<engine::GameObject&(engine::World&, std::function<void(bool granted)> onAnswer)>
        consentPanel;
};

// The names of the entries `catalogue` leaves empty.
std::vector<std::string_view> MissingEntries(const ContentCatalogue& catalogue);

// Makes `catalogue` the one the rules read. An incomplete one is refused: its missing entries are
// logged as an error, false is returned and no catalogue is left installed.
[[nodiscard]] bool InstallContentCatalogue(ContentCatalogue catalogue);

// The installed catalogue. Reading it before content installed one is a programmer error: it is
// logged and the program aborts.
const ContentCatalogue& Catalogue();

} // namespace game
