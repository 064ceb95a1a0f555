#pragma once

#include "game/feedback/SoundInfo.h"

#include <vector>

namespace engine {
class Canvas;
class Transform;
class World;
} // namespace engine

namespace game {
class FX;
class PlusPointScript;
} // namespace game

// The feedback objects of a game scene, as a scene editor would hold them.
namespace content::feedback {

// Template names of the spawned effects.
inline constexpr const char* CONFETTI_BLAST_1 = "ConfettiBlast1";
inline constexpr const char* CONFETTI_BLAST_2 = "ConfettiBlast2";
inline constexpr const char* CONFETTI_JET_1 = "ConfettiJet1";
inline constexpr const char* CONFETTI_JET_2 = "ConfettiJet2";
inline constexpr const char* REVIVE_POOF = "RevivePoof";
inline constexpr const char* FREEZE_ICE = "FreezeIce";
inline constexpr const char* PLAYER_FROST = "PlayerFrost";

// Registers the spawned effects' templates (once; later calls do nothing).
void RegisterEffectTemplates();

// The effects object "FX": every effect pool, the reactions, the feedback voices and the
// running loop, filled with the synthesized clips. It also carries the game's Haptics.
game::FX& BuildFX(engine::World& world, engine::Transform* parent = nullptr);

// The player's slap sounds, one per synthesized variant, for a random pick per slap.
std::vector<game::SoundInfo> SlapSounds();

// The in-game layer of rising "+N" labels and the slap image, on `canvas`.
game::PlusPointScript& BuildPlusPointLayer(engine::Canvas& canvas);

} // namespace content::feedback
