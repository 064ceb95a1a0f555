/*
 * Synthesises short action sounds by mixing filtered noise and tones. Each recipe shapes its
 * layers with an envelope, places them in time through the last argument of Mix, and ends with
 * Normalize to set the peak level. Noise takes fixed seeds, so a recipe gives the same samples
 * each time.
 */
#include "content/feedback/SoundRecipes.h"

#include <array>

namespace content::feedback::recipes {

using namespace engine::Synth;

Samples Jump() {
    Samples sweep = Shape(Chirp(240.0f, 950.0f, 0.24f, Waveform::Triangle),
                          {.attack = 0.01f, .decay = 0.05f, .sustain = 0.7f, .release = 0.1f});
    // Attack and decay add up to 0.22, the length of the noise, and sustain is zero, so the puff
    // of air fades out exactly at its end.
    const Samples air = Shape(BandPass(Noise(0.22f, 311), 1800.0f, 0.8f),
                              {.attack = 0.05f, .decay = 0.17f, .sustain = 0.0f});
    return Normalize(Mix(LowPass(std::move(sweep), 3000.0f), air, 0.3f), 0.8f);
}

Samples Pistol() {
    // Three layers: a very short bright click, a longer mid burst, and a low thump that gives the
    // shot weight.
    Samples crack = Decay(HighPass(Noise(0.03f, 321), 2500.0f), 0.005f);
    crack = Mix(std::move(crack), NoiseHit(0.3f, 1400.0f, 0.7f, 0.035f, 322), 0.9f);
    crack = Mix(std::move(crack), Thump(130.0f, 45.0f, 0.22f), 0.8f);
    return Normalize(std::move(crack), 0.9f);
}

Samples Flame() {
    // A roaring whoosh that swells and dies, with a few crackles on top.
    Samples roar = Shape(LowPass(BandPass(Noise(0.85f, 331), 700.0f, 0.5f), 2200.0f),
                         {.attack = 0.18f, .decay = 0.2f, .sustain = 0.6f, .release = 0.4f});
    // Start times in seconds. The last burst ends at 0.63, before the roar's 0.85 is over.
    constexpr std::array<float, 5> crackles{0.12f, 0.25f, 0.33f, 0.48f, 0.6f};
    // Counts up so that each crackle has different noise; one seed would repeat the same click
    // five times.
    std::uint32_t seed = 332;
    for (const float at : crackles) {
        roar = Mix(std::move(roar), NoiseHit(0.03f, 4000.0f, 2.0f, 0.005f, seed++), 0.5f, at);
    }
    return Normalize(std::move(roar), 0.8f);
}

Samples Freeze() {
    // Icy shimmer: a high cluster sliding down over a hiss.
    constexpr std::array<float, 4> notes{2093.0f, 2637.0f, 3136.0f, 4186.0f};
    Samples ice = Shape(HighPass(Noise(0.9f, 341), 6000.0f),
                        {.attack = 0.02f, .decay = 0.3f, .sustain = 0.3f, .release = 0.5f});
    // The hiss is turned down before the bells are mixed in, so they stay in front.
    ice = Gain(std::move(ice), 0.4f);
    float at = 0.0f;
    for (const float note : notes) {
        // Each bell glides down from one and a half times its note, for example from about 3140 to
        // 2093.
        const Samples bell = Decay(Chirp(note * 1.5f, note, 0.6f), 0.18f);
        ice = Mix(std::move(ice), bell, 0.5f, at);
        at += 0.05f;
    }
    return Normalize(std::move(ice), 0.75f);
}

Samples LeaderboardSlide() {
    // A swoosh rising in brightness: noise bands that take over from one another.
    constexpr std::array<float, 6> centres{500.0f, 800.0f, 1200.0f, 1800.0f, 2600.0f, 3600.0f};
    // Silence sets the length that the bands are mixed into. The sixth starts at 0.275 and lasts
    // 0.16, so it ends at 0.435, inside the 0.5.
    Samples slide = Silence(0.5f);
    float at = 0.0f;
    std::uint32_t seed = 351;
    for (const float centre : centres) {
        // A band peaks after 0.06, just as the next one starts at 0.055, which makes the
        // brightness seem to climb smoothly.
        const Samples band = Shape(BandPass(Noise(0.16f, seed++), centre, 1.2f),
                                   {.attack = 0.06f, .decay = 0.1f, .sustain = 0.0f});
        slide = Mix(std::move(slide), band, 1.0f, at);
        at += 0.055f;
    }
    return Normalize(std::move(slide), 0.7f);
}

} // namespace content::feedback::recipes
