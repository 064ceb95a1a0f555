#pragma once

namespace content::player {

// Registers the player's template: a PlayerScript root tagged "Player" with a trigger capsule,
// and three children: the sprint effects (0), the ragdoll, asleep until death (1), and the
// animated model (2).
void RegisterPlayerTemplate();

} // namespace content::player
