/*
 * Makes the raw sounds that the filters and envelopes work on. Every generator gets its length
 * from SampleCountFor, so bad or overlong durations are handled in one place. Tone is a Chirp
 * between equal frequencies, and Chirp carries a running phase through WaveAt; Noise draws from
 * its own seeded generator.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <spdlog/spdlog.h>

namespace engine::Synth {

namespace {

constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
// Longer than any effect or loop the game needs; guards against a typo allocating gigabytes.
constexpr float LONGEST_SOUND_SECONDS = 60.0f;
constexpr float NYQUIST = SAMPLE_RATE / 2.0f;

size_t SampleCountFor(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        // A length of exactly zero is a fair request and gives no samples without a warning.
        if (seconds != 0.0f) {
            spdlog::warn("synth: {} s is not a length of sound; making none", seconds);
        }
        return 0;
    }
    if (seconds > LONGEST_SOUND_SECONDS) {
        spdlog::warn("synth: {} s is too long; cut to {} s", seconds, LONGEST_SOUND_SECONDS);
        seconds = LONGEST_SOUND_SECONDS;
    }
    // Rounds to the nearest sample: 0.5 seconds gives 22050.
    return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE));
}

float AudibleFrequency(float frequency) {
    if (!std::isfinite(frequency) || frequency < 0.0f) {
        spdlog::warn("synth: {} Hz is not a frequency; using silence", frequency);
        return 0.0f;
    }
    // A tone above half the sample rate would fold back as a lower one.
    return std::min(frequency, NYQUIST);
}

float WaveAt(Waveform waveform, float phase) {
    // The position within one turn, from 0 up to 1; the shapes below other than the sine are built
    // on it.
    const float cycle = phase / TWO_PI - std::floor(phase / TWO_PI);
    switch (waveform) {
    case Waveform::Sine:
        return std::sin(phase);
    case Waveform::Square:
        return cycle < 0.5f ? 1.0f : -1.0f;
    case Waveform::Triangle:
        // Rises from -1 at the start to 1 half way, then falls back: 0.25 and 0.75 both give 0.
        return cycle < 0.5f ? 4.0f * cycle - 1.0f : 3.0f - 4.0f * cycle;
    case Waveform::Saw:
        return 2.0f * cycle - 1.0f;
    }
    return 0.0f;
}

// A small generator of its own (xorshift32).
class NoiseSource {
public:
    // A zero state would stay zero through every shift and xor, so seed 0 is replaced.
    explicit NoiseSource(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Dividing by 2 to the power 31 spreads the 32-bit state over -1 to 1: 3221225472 gives
        // 0.5.
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

} // namespace

Samples Silence(float seconds) {
    return Samples(SampleCountFor(seconds), 0.0f);
}

Samples Noise(float seconds, std::uint32_t seed) {
    Samples samples(SampleCountFor(seconds));
    NoiseSource source(seed);
    std::generate(samples.begin(), samples.end(), [&source] { return source.Next(); });
    return samples;
}

Samples Tone(float frequency, float seconds, Waveform waveform) {
    return Chirp(frequency, frequency, seconds, waveform);
}

Samples Chirp(float startFrequency, float endFrequency, float seconds, Waveform waveform) {
    Samples samples(SampleCountFor(seconds));
    const float from = AudibleFrequency(startFrequency);
    const float to = AudibleFrequency(endFrequency);
    // The glide by ratio needs both ends above zero; otherwise the frequency moves in a straight
    // line.
    const bool evenInPitch = from > 0.0f && to > 0.0f && from != to;
    float phase = 0.0f;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float along =
            samples.size() > 1 ? static_cast<float>(i) / (samples.size() - 1) : 0.0f;
        // Half way from 100 to 400 Hz this gives 200, one octave from each end, where a straight
        // line would give 250.
        const float frequency =
            evenInPitch ? from * std::pow(to / from, along) : from + (to - from) * along;
        samples[i] = WaveAt(waveform, phase);
        // Adding up the phase step by step keeps the wave continuous while the frequency changes.
        // Wrapping after 1024 whole turns leaves the shape alone and keeps the float small enough
        // to stay precise.
        phase = std::fmod(phase + TWO_PI * frequency / SAMPLE_RATE, TWO_PI * 1024.0f);
    }
    return samples;
}

float Seconds(const Samples& samples) {
    return static_cast<float>(samples.size()) / SAMPLE_RATE;
}

AudioClipPtr ToClip(std::string name, Samples samples) {
    return AudioClip::Create(std::move(name), std::move(samples), SAMPLE_RATE);
}

} // namespace engine::Synth
