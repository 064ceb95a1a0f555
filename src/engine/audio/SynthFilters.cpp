/*
 * Filters samples through a single second-order section. Each public filter limits its frequency
 * and derives two shared terms in AnglesFor, builds its own coefficients, has Normalised divide
 * them by a0, and runs the samples through the result. Samples are moved in and changed in place.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::Synth {

namespace {

// A second-order filter in the usual direct form (coefficients from the well-known audio
// equalizer formulas, normalised by a0).
struct Biquad {
    float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;

    // Each output depends on the two previous inputs and outputs. They start at zero on every
    // call, as if silence came before, so filtering a sound in pieces differs from filtering it
    // whole.
    Samples Run(Samples samples) const {
        float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
        for (float& sample : samples) {
            const float x0 = sample;
            const float y0 = b0 * x0 + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x0;
            y2 = y1;
            y1 = y0;
            sample = y0;
        }
        return samples;
    }
};

// One over the square root of two, which gives the flattest response before the corner.
constexpr float BUTTERWORTH_Q = 0.70710678f;

// Keeps the corner inside the band a filter at this rate can hold.
float Corner(float frequency) {
    constexpr float nyquist = SAMPLE_RATE / 2.0f;
    // At 44100 samples a second the range is 10 to 21829.5 Hz.
    return std::isfinite(frequency) ? std::clamp(frequency, 10.0f, nyquist * 0.99f)
                                    : nyquist * 0.5f;
}

struct Angles {
    float cosine;
    float alpha;
};

Angles AnglesFor(float frequency, float q) {
    const float omega = 2.0f * std::numbers::pi_v<float> * Corner(frequency) / SAMPLE_RATE;
    const float safeQ = std::isfinite(q) && q > 0.01f ? q : BUTTERWORTH_Q;
    // A higher q makes alpha smaller, which narrows the band in BandPass.
    return {std::cos(omega), std::sin(omega) / (2.0f * safeQ)};
}

Biquad Normalised(float b0, float b1, float b2, float a0, float a1, float a2) {
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

} // namespace

Samples LowPass(Samples samples, float cutoff) {
    const auto [c, alpha] = AnglesFor(cutoff, BUTTERWORTH_Q);
    // At 0 Hz both coefficient sums are 2 - 2c, so a steady level passes unchanged.
    return Normalised((1.0f - c) / 2.0f, 1.0f - c, (1.0f - c) / 2.0f, 1.0f + alpha, -2.0f * c,
                      1.0f - alpha)
        .Run(std::move(samples));
}

Samples HighPass(Samples samples, float cutoff) {
    const auto [c, alpha] = AnglesFor(cutoff, BUTTERWORTH_Q);
    // The three input coefficients add up to zero, which removes a constant offset.
    return Normalised((1.0f + c) / 2.0f, -(1.0f + c), (1.0f + c) / 2.0f, 1.0f + alpha, -2.0f * c,
                      1.0f - alpha)
        .Run(std::move(samples));
}

Samples BandPass(Samples samples, float centre, float q) {
    const auto [c, alpha] = AnglesFor(centre, q);
    // Peak gain of 1 at the centre.
    return Normalised(alpha, 0.0f, -alpha, 1.0f + alpha, -2.0f * c, 1.0f - alpha)
        .Run(std::move(samples));
}

} // namespace engine::Synth
