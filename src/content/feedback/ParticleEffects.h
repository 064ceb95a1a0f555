#pragma once

namespace engine {
class GameObject;
}

// Builders of the one-shot particle effects. Each fills a fresh root object; the effect plays
// once whenever the object is enabled.
namespace content::feedback {

// A white flash, stars and sparks where a hand lands.
void BuildSlapBurst(engine::GameObject& root);
// A bigger, hotter burst for the uppercut.
void BuildUppercutHit(engine::GameObject& root);
// A red burst with embers for slaps in the fever.
void BuildFeverHit(engine::GameObject& root);
// Quick yellow sparks where a bullet hits.
void BuildBulletSparks(engine::GameObject& root);
// The boss level's kick: a huge flash with a ring of sparks.
void BuildBossKickFlash(engine::GameObject& root);

// A low ring of dust where feet land.
void BuildLandingDust(engine::GameObject& root);
// Dust, debris and a flash where the final kick lands.
void BuildBodySlam(engine::GameObject& root);
// A soft white puff where a revived player appears.
void BuildRevivePuff(engine::GameObject& root);

// A see-through block of ice around a frozen character, glinting; it stays until destroyed.
void BuildIceShell(engine::GameObject& root);
// Ice crystals and cold mist bursting around the player as the crowd freezes.
void BuildPlayerFrost(engine::GameObject& root);

// A cyan flash with upward streaks on a booster.
void BuildBoosterFlash(engine::GameObject& root);
// Confetti shot upwards in a wide fountain; variants differ in colours and spread.
void BuildConfettiBlast(engine::GameObject& root, int variant);
// Confetti shot in a narrow jet along the object's own forward axis.
void BuildDirectionalConfetti(engine::GameObject& root, int variant);

} // namespace content::feedback
