/*
 * Sample buffers are taken by value, changed in place and handed back, so calls chain and a
 * moved-in buffer is not copied. Times in seconds become sample positions through SAMPLE_RATE, and
 * parameters that are not finite count as zero before they can spread into the samples. Normalize
 * is built from Peak and Gain. Nothing here clips, so Mix and Gain can leave values beyond 1.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace engine::Synth {

namespace {

float NonNegative(float value) {
    return std::isfinite(value) ? std::max(0.0f, value) : 0.0f;
}

float EnvelopeAt(const Envelope& envelope, float time, float length) {
    const float attack = NonNegative(envelope.attack);
    const float decay = NonNegative(envelope.decay);
    const float sustain =
        std::clamp(std::isfinite(envelope.sustain) ? envelope.sustain : 0.0f, 0.0f, 1.0f);
    const float release = NonNegative(envelope.release);
    float level = sustain;
    // Time starts at 0, so an attack of 0 never gets here and cannot divide by zero; the next
    // branch likewise needs a decay above 0.
    if (time < attack) {
        level = time / attack;
    } else if (time < attack + decay) {
        // A falling square curve: quick at first, like a struck thing.
        const float remaining = 1.0f - (time - attack) / decay;
        // With sustain 0.5, halfway through the decay: 0.5 + 0.5 * 0.25 = 0.625.
        level = sustain + (1.0f - sustain) * remaining * remaining;
    }
    const float releaseStart = length - release;
    // The release scales whatever level the earlier stages gave, so it may overlap them in a short
    // sound. With length 1 and release 0.2, time 0.9 is halved.
    if (release > 0.0f && time > releaseStart) {
        level *= std::max(0.0f, (length - time) / release);
    }
    return level;
}

} // namespace

Samples Shape(Samples samples, const Envelope& envelope) {
    const float length = Seconds(samples);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= EnvelopeAt(envelope, static_cast<float>(i) / SAMPLE_RATE, length);
    }
    return samples;
}

Samples Decay(Samples samples, float halfLife) {
    if (!std::isfinite(halfLife) || halfLife <= 0.0f) {
        return Samples(samples.size(), 0.0f);
    }
    // Multiplying this in once per sample gives exactly one halving after halfLife * SAMPLE_RATE
    // samples, with a single exp2 call.
    const float perSample = std::exp2(-1.0f / (halfLife * SAMPLE_RATE));
    float level = 1.0f;
    for (float& sample : samples) {
        sample *= level;
        level *= perSample;
    }
    return samples;
}

Samples Gain(Samples samples, float gain) {
    const float factor = std::isfinite(gain) ? gain : 0.0f;
    for (float& sample : samples) {
        sample *= factor;
    }
    return samples;
}

float Peak(const Samples& samples) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float Rms(const Samples& samples) {
    if (samples.empty()) {
        return 0.0f;
    }
    // Summed in double, so small squares are not lost against a large running total.
    double sum = 0.0;
    for (const float sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

Samples Normalize(Samples samples, float peak) {
    const float loudest = Peak(samples);
    // Silence has no peak to scale from and would divide by zero.
    if (loudest <= 0.0f) {
        return samples;
    }
    return Gain(std::move(samples), NonNegative(peak) / loudest);
}

Samples Mix(Samples base, const Samples& other, float gain, float atSeconds) {
    const size_t offset = static_cast<size_t>(std::lround(NonNegative(atSeconds) * SAMPLE_RATE));
    const float factor = std::isfinite(gain) ? gain : 0.0f;
    // Only ever grows the base, filling a gap with silence: 100 samples mixed with 50 at offset 80
    // become 130.
    base.resize(std::max(base.size(), offset + other.size()), 0.0f);
    for (size_t i = 0; i < other.size(); ++i) {
        base[offset + i] += other[i] * factor;
    }
    return base;
}

Samples Join(Samples first, const Samples& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace engine::Synth
