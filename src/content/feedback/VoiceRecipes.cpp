#include "content/feedback/SoundRecipes.h"

#include <array>

namespace content::feedback::recipes {

using namespace engine::Synth;

namespace {

// One "ha": a breathy onset, then a voiced vowel shaped by two formants of an open "a".
Samples Syllable(float pitch, float seconds, std::uint32_t seed) {
    const Samples breath = Shape(BandPass(Noise(0.05f, seed), 1500.0f, 1.0f),
                                 {.attack = 0.005f, .decay = 0.045f, .sustain = 0.0f});
    const Samples voice = Chirp(pitch, pitch * 0.9f, seconds, Waveform::Saw);
    Samples vowel = Mix(BandPass(voice, 750.0f, 2.0f), BandPass(voice, 1150.0f, 3.0f), 0.7f);
    vowel = Shape(std::move(vowel),
                  {.attack = 0.015f, .decay = 0.05f, .sustain = 0.6f, .release = 0.05f});
    return Mix(breath, vowel, 1.0f, 0.03f);
}

} // namespace

Samples Laughter(int variant) {
    // A low chuckle, a hearty laugh and a high giggle.
    constexpr std::array<float, 3> pitches{150.0f, 210.0f, 300.0f};
    constexpr std::array<float, 3> spacing{0.17f, 0.15f, 0.12f};
    const int at = variant % 3;
    Samples laugh = Silence(0.1f);
    float pitch = pitches[at];
    for (int syllable = 0; syllable < 5; ++syllable) {
        const auto seed = static_cast<std::uint32_t>(501 + variant * 11 + syllable);
        laugh = Mix(std::move(laugh), Syllable(pitch, spacing[at] * 0.7f, seed), 1.0f,
                    spacing[at] * static_cast<float>(syllable));
        pitch *= 0.95f;
    }
    return Normalize(std::move(laugh), 0.8f);
}

} // namespace content::feedback::recipes
