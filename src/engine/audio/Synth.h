#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Sound design in code: generators, envelopes, filters and mixing over mono samples at one
// sample rate, so every sound of the game can be built at start-up. Each function takes its
// input by value and returns the result, so they nest: Normalize(Mix(LowPass(Noise(...)...))).
namespace Synth {

constexpr int SAMPLE_RATE = 44100;
using Samples = std::vector<float>;

enum class Waveform { Sine, Square, Triangle, Saw };

// A volume shape over a sound's whole length: rises over `attack`, falls over `decay` to
// `sustain`, holds, and fades to nothing over the last `release` seconds.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.0f;
    float release = 0.0f;
};

Samples Silence(float seconds);
// White noise from its own generator, so the same seed always gives the same sound and the
// game's random sequence is left alone.
Samples Noise(float seconds, std::uint32_t seed);
Samples Tone(float frequency, float seconds, Waveform waveform = Waveform::Sine);
// Glides from one frequency to another, evenly in pitch.
Samples Chirp(float startFrequency, float endFrequency, float seconds,
              Waveform waveform = Waveform::Sine);

Samples Shape(Samples samples, const Envelope& envelope);
// Falls by half every `halfLife` seconds.
Samples Decay(Samples samples, float halfLife);
Samples LowPass(Samples samples, float cutoff);
Samples HighPass(Samples samples, float cutoff);
// Keeps a band around `centre`; a higher `q` keeps a narrower band.
Samples BandPass(Samples samples, float centre, float q = 1.0f);

Samples Gain(Samples samples, float gain);
// Scales the loudest sample to `peak`; silence stays silence.
Samples Normalize(Samples samples, float peak = 0.9f);
// Adds `other` × `gain` starting `atSeconds` in; the result is as long as both need.
Samples Mix(Samples base, const Samples& other, float gain = 1.0f, float atSeconds = 0.0f);
Samples Join(Samples first, const Samples& second);

float Peak(const Samples& samples);
float Rms(const Samples& samples);
float Seconds(const Samples& samples);

AudioClipPtr ToClip(std::string name, Samples samples);

} // namespace Synth

} // namespace engine
