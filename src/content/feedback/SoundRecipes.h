#pragma once

#include "engine/audio/Synth.h"

#include <cstdint>

// The recipes behind the feedback clips, as mono samples (private to the feedback content).
namespace content::feedback::recipes {

using engine::Synth::Samples;

// A short low thump that falls in pitch, the body of most hits.
Samples Thump(float startFrequency, float endFrequency, float seconds);
// Band-passed noise that dies away with the given half-life.
Samples NoiseHit(float seconds, float centre, float q, float halfLife, std::uint32_t seed);

Samples Slap(int variant);
Samples BodyFall();
Samples BeingHit();
Samples BoxFall();
Samples LastKick();
Samples Shatter(int variant);

Samples Jump();
Samples Pistol();
Samples Flame();
Samples Freeze();
Samples LeaderboardSlide();

Samples PickUp();
Samples PickAlly();
Samples SmallCoin();
Samples BigCoins();
Samples LeaderboardPositive();

Samples Laughter(int variant);

// Footfalls `stepSeconds` apart, four to a loop, so the loop repeats without a seam.
Samples RunLoop(float stepSeconds, std::uint32_t seed);

} // namespace content::feedback::recipes
