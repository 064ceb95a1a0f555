#pragma once

namespace game {
class CharacterBody;
class PlayerScript;
} // namespace game

namespace content::shop {

// The player's dresser: a hat holder on the head, held-object holders on the hands and the
// gloves it hides for items that replace them.
void AddSkinUpdater(game::PlayerScript& player, game::CharacterBody& body);

} // namespace content::shop
