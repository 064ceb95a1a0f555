/*
 * Builds the impact sounds as sample buffers by layering falling thumps, short bursts of filtered
 * noise and, in a few recipes, ringing tones. Thump and NoiseHit are the shared building blocks.
 * The finished sounds pass through Normalize last, so the gains given to Mix set the balance
 * between layers and not the final loudness. Seeds are constants or computed from the variant, so
 * no random state is carried from one call to the next.
 */
#include "content/feedback/SoundRecipes.h"

#include <array>
#include <random>

namespace content::feedback::recipes {

using namespace engine::Synth;

Samples Thump(float startFrequency, float endFrequency, float seconds) {
    // The envelope reaches silence shortly before the buffer ends: at 0.11 s the attack and decay
    // take 0.002 + 0.099 = 0.101 s.
    return Shape(Chirp(startFrequency, endFrequency, seconds),
                 {.attack = 0.002f, .decay = seconds * 0.9f, .sustain = 0.0f});
}

Samples NoiseHit(float seconds, float centre, float q, float halfLife, std::uint32_t seed) {
    // The envelope removes the hard start, while the half-life does most of the fading: 0.16 s at
    // a half-life of 0.025 s is 6.4 halvings, down to about 1%.
    return Decay(Shape(BandPass(Noise(seconds, seed), centre, q),
                       {.attack = 0.001f, .decay = seconds, .sustain = 0.0f}),
                 halfLife);
}

Samples Slap(int variant) {
    // Each variant cracks in its own part of the 2-4 kHz band over its own thump.
    constexpr std::array<float, 4> crackCentres{2300.0f, 2800.0f, 3300.0f, 3800.0f};
    constexpr std::array<float, 4> thumpPitches{190.0f, 165.0f, 210.0f, 175.0f};
    // Variants wrap around the tables but keep their own noise: 1 and 5 share pitches, with seeds
    // 108 and 136. The variant must not be negative, because % keeps the sign.
    const int at = variant % 4;
    const auto seed = static_cast<std::uint32_t>(101 + variant * 7);
    Samples crack = NoiseHit(0.16f, crackCentres[at], 0.9f, 0.025f, seed);
    const Samples snap = Decay(HighPass(Noise(0.03f, seed + 1), 5500.0f), 0.006f);
    const Samples thump = Thump(thumpPitches[at], 55.0f, 0.11f);
    crack = Mix(std::move(crack), thump, 0.8f);
    return Normalize(Mix(std::move(crack), snap, 0.5f), 0.9f);
}

Samples BodyFall() {
    Samples thud = Thump(105.0f, 38.0f, 0.38f);
    const Samples rumble = NoiseHit(0.32f, 220.0f, 0.7f, 0.07f, 211);
    const Samples slap = NoiseHit(0.05f, 900.0f, 0.8f, 0.012f, 212);
    thud = Mix(std::move(thud), rumble, 0.9f);
    return Normalize(Mix(std::move(thud), slap, 0.35f), 0.85f);
}

Samples BeingHit() {
    Samples punch = Thump(170.0f, 48.0f, 0.22f);
    const Samples crunch = NoiseHit(0.2f, 1300.0f, 1.2f, 0.03f, 221);
    const Samples grit = NoiseHit(0.12f, 3200.0f, 1.5f, 0.015f, 222);
    punch = Mix(std::move(punch), crunch, 0.8f);
    // The last argument starts the grit 10 ms late, after the punch has begun.
    return Normalize(Mix(std::move(punch), grit, 0.35f, 0.01f), 0.9f);
}

Samples BoxFall() {
    // Hollow wood: a knock with a short body resonance, then a smaller bounce.
    const auto knock = [](float gain, std::uint32_t seed) {
        Samples hit = NoiseHit(0.14f, 650.0f, 2.5f, 0.03f, seed);
        const Samples body = Decay(Tone(210.0f, 0.14f, Waveform::Triangle), 0.03f);
        return Gain(Mix(std::move(hit), body, 0.7f), gain);
    };
    Samples fall = knock(1.0f, 231);
    // The bounce enters at 0.13 s, just before the first knock's 0.14 s run out. Its own seed
    // keeps it from being a quieter copy.
    fall = Mix(std::move(fall), knock(0.45f, 232), 1.0f, 0.13f);
    return Normalize(Mix(std::move(fall), Thump(90.0f, 45.0f, 0.2f), 0.6f), 0.85f);
}

Samples LastKick() {
    // The attack fills the first 0.16 s, so the whoosh swells up to the moment where both kick
    // layers below are mixed in. Change the three times together.
    const Samples whoosh = Shape(BandPass(Noise(0.2f, 241), 1100.0f, 0.6f),
                                 {.attack = 0.16f, .decay = 0.04f, .sustain = 0.0f});
    Samples kick = Mix(whoosh, Thump(150.0f, 32.0f, 0.55f), 1.2f, 0.16f);
    kick = Mix(std::move(kick), NoiseHit(0.18f, 2600.0f, 0.9f, 0.03f, 242), 0.9f, 0.16f);
    return Normalize(std::move(kick), 0.95f);
}

Samples Shatter(int variant) {
    // Glass: a bright burst, then shards ringing at scattered high pitches.
    std::mt19937 shards(static_cast<std::uint32_t>(251 + variant * 13));
    std::uniform_real_distribution<float> pitch(2400.0f, 7200.0f);
    std::uniform_real_distribution<float> onset(0.0f, 0.35f);
    Samples glass = Decay(HighPass(Noise(0.25f, 261 + variant), 3000.0f), 0.04f);
    for (int shard = 0; shard < 9; ++shard) {
        const Samples ring = Decay(Tone(pitch(shards), 0.3f), 0.05f);
        glass = Mix(std::move(glass), ring, 0.35f, onset(shards));
    }
    return Normalize(std::move(glass), 0.8f);
}

} // namespace content::feedback::recipes
