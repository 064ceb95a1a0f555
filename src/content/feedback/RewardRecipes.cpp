/*
 * Builds the pick-up, coin and leaderboard sounds from short bell-like notes. Ding makes one note,
 * Clink joins two into a coin sound, and the public recipes mix these at staggered offsets before
 * normalising the result. The one random generator has a fixed seed, so the coin shower repeats
 * its pitches on each call.
 */
#include "content/feedback/SoundRecipes.h"

#include <array>
#include <random>

namespace content::feedback::recipes {

using namespace engine::Synth;

namespace {

// A struck bell-like note: a sine with a quieter octave, dying away.
Samples Ding(float frequency, float seconds, float halfLife) {
    Samples note = Tone(frequency, seconds);
    note = Mix(std::move(note), Tone(frequency * 2.0f, seconds, Waveform::Triangle), 0.3f);
    // The envelope just softens the first 2 ms and then holds at full level, leaving the whole
    // fade to the half-life.
    return Decay(Shape(std::move(note), {.attack = 0.002f, .decay = 0.0f, .sustain = 1.0f}),
                 halfLife);
}

// The second note starts at 0.045 s, inside the first one's 0.06 s, so the two overlap. Scaling
// both frequencies alike keeps the interval between them.
Samples Clink(float pitchScale) {
    Samples first = Ding(1568.0f * pitchScale, 0.06f, 0.03f);
    return Mix(std::move(first), Ding(2093.0f * pitchScale, 0.18f, 0.05f), 1.0f, 0.045f);
}

} // namespace

Samples PickUp() {
    // The low-pass takes the edge off the square wave's upper harmonics.
    Samples blip = LowPass(Tone(880.0f, 0.07f, Waveform::Square), 4000.0f);
    blip = Shape(std::move(blip), {.attack = 0.002f, .decay = 0.0f, .sustain = 1.0f});
    blip = Mix(std::move(blip), Ding(1320.0f, 0.2f, 0.06f), 1.0f, 0.06f);
    return Normalize(std::move(blip), 0.75f);
}

Samples PickAlly() {
    Samples call = Ding(660.0f, 0.14f, 0.08f);
    call = Mix(std::move(call), Ding(990.0f, 0.3f, 0.1f), 1.0f, 0.1f);
    call = Mix(std::move(call), Ding(1320.0f, 0.25f, 0.07f), 0.5f, 0.18f);
    return Normalize(std::move(call), 0.75f);
}

Samples SmallCoin() {
    return Normalize(Clink(1.0f), 0.7f);
}

Samples BigCoins() {
    // A shower of clinks at scattered pitches and times.
    std::mt19937 shower(401);
    std::uniform_real_distribution<float> pitch(0.85f, 1.25f);
    Samples coins = Silence(0.75f);
    for (int coin = 0; coin < 8; ++coin) {
        // Just the pitch is random; the starts are evenly spaced. The last clink begins at 0.49 s
        // and lasts 0.225 s, so it ends at 0.715 s, within the 0.75 s buffer.
        coins = Mix(std::move(coins), Clink(pitch(shower)), 0.6f, 0.07f * static_cast<float>(coin));
    }
    return Normalize(std::move(coins), 0.8f);
}

Samples LeaderboardPositive() {
    // A rising major arpeggio.
    constexpr std::array<float, 4> notes{1046.5f, 1318.5f, 1568.0f, 2093.0f};
    // Long enough for all the notes: the fourth starts at 0.24 s and lasts 0.35 s, ending at 0.59
    // s.
    Samples chime = Silence(0.6f);
    float at = 0.0f;
    for (const float note : notes) {
        chime = Mix(std::move(chime), Ding(note, 0.35f, 0.1f), 0.8f, at);
        at += 0.08f;
    }
    return Normalize(std::move(chime), 0.75f);
}

} // namespace content::feedback::recipes
