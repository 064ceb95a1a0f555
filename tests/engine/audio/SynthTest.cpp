/*
 * Checks the sound generators and filters by measuring the samples they return. Pitch is judged by
 * counting sign changes, loudness by peak and rms, and envelopes by reading single samples at
 * known times. Nothing is played, so no world or audio device is needed.
 */
#include "engine/audio/Synth.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

namespace Synth = engine::Synth;
using Synth::Samples;

// Counts sign changes between neighbours in [from, to). Zero counts as positive, so touching zero
// from above is no crossing. The end is cut to the sample count, which lets the default mean "to
// the end"; fewer than two samples give 0.
int ZeroCrossings(const Samples& samples, size_t from = 0, size_t to = SIZE_MAX) {
    int crossings = 0;
    to = std::min(to, samples.size());
    for (size_t i = from + 1; i < to; ++i) {
        if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) {
            ++crossings;
        }
    }
    return crossings;
}

TEST(Synth, ToneHasItsFrequencyAndLength) {
    for (const Synth::Waveform waveform : {Synth::Waveform::Sine, Synth::Waveform::Square,
                                           Synth::Waveform::Triangle, Synth::Waveform::Saw}) {
        // Half a second is 22050 samples. At 250 Hz that is 125 cycles with two crossings each, so
        // 250 crossings.
        const Samples tone = Synth::Tone(250.0f, 0.5f, waveform);
        EXPECT_EQ(tone.size(), 22050u);
        EXPECT_NEAR(ZeroCrossings(tone), 250, 3) << static_cast<int>(waveform);
        EXPECT_NEAR(Synth::Peak(tone), 1.0f, 0.01f);
    }
}

TEST(Synth, ChirpGlidesFromItsStartToItsEndFrequency) {
    const Samples chirp = Synth::Chirp(200.0f, 800.0f, 1.0f);
    // A tenth of this one-second chirp lasts 0.1 s. Two crossings make a cycle, so crossings times
    // 5 is the average frequency in Hz: 43 crossings mean 215 Hz.
    const size_t tenth = chirp.size() / 10;
    // Over the first and last tenth the glide is near 200 and near 800 Hz.
    EXPECT_NEAR(ZeroCrossings(chirp, 0, tenth) * 5.0f, 215.0f, 25.0f);
    EXPECT_NEAR(ZeroCrossings(chirp, chirp.size() - tenth) * 5.0f, 750.0f, 60.0f);
}

TEST(Synth, NoiseRepeatsForASeedAndDiffersAcrossSeeds) {
    const Samples noise = Synth::Noise(0.1f, 7);
    EXPECT_EQ(noise, Synth::Noise(0.1f, 7));
    EXPECT_NE(noise, Synth::Noise(0.1f, 8));
    // Values spread evenly over -1..1 have an rms of 1 / sqrt(3), about 0.577.
    EXPECT_NEAR(Synth::Rms(noise), 1.0f / std::sqrt(3.0f), 0.02f);
    EXPECT_LE(Synth::Peak(noise), 1.0f);
}

TEST(Synth, EnvelopeRisesFallsToSustainAndReleasesToSilence) {
    const Samples flat(Synth::SAMPLE_RATE, 1.0f);
    const Samples shaped =
        Synth::Shape(flat, {.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.2f});
    // Over one second the level climbs until 0.1 s, falls to 0.5 by 0.3 s, holds until 0.8 s and
    // releases to the end. At 0.9 s the release is half done, hence 0.25.
    const auto at = [&](float seconds) {
        return shaped[static_cast<size_t>(seconds * Synth::SAMPLE_RATE)];
    };
    EXPECT_NEAR(at(0.05f), 0.5f, 0.01f);
    EXPECT_NEAR(at(0.1f), 1.0f, 0.01f);
    EXPECT_NEAR(at(0.5f), 0.5f, 0.01f);
    EXPECT_NEAR(at(0.9f), 0.25f, 0.01f);
    EXPECT_NEAR(shaped.back(), 0.0f, 0.01f);
}

TEST(Synth, DecayHalvesEveryHalfLife) {
    const Samples decayed = Synth::Decay(Samples(Synth::SAMPLE_RATE, 1.0f), 0.25f);
    EXPECT_NEAR(decayed[Synth::SAMPLE_RATE / 4], 0.5f, 1e-3f);
    EXPECT_NEAR(decayed[Synth::SAMPLE_RATE / 2], 0.25f, 1e-3f);
}

struct FilterCase {
    const char* name;
    Samples (*filter)(Samples, float);
    float corner;
    float keptFrequency;
    float cutFrequency;
};

// Fixes the third argument of BandPass so that it fits the two-argument pointer in FilterCase.
Samples BandPassAt(Samples samples, float centre) {
    return Synth::BandPass(std::move(samples), centre, 2.0f);
}

TEST(Synth, FiltersKeepTheirBandAndCutTheRest) {
    const FilterCase cases[] = {
        {"low pass", &Synth::LowPass, 500.0f, 100.0f, 5000.0f},
        {"high pass", &Synth::HighPass, 2000.0f, 8000.0f, 200.0f},
        {"band pass", &BandPassAt, 3000.0f, 3000.0f, 300.0f},
    };
    for (const FilterCase& each : cases) {
        const float kept =
            Synth::Rms(each.filter(Synth::Tone(each.keptFrequency, 0.5f), each.corner));
        const float cut =
            Synth::Rms(each.filter(Synth::Tone(each.cutFrequency, 0.5f), each.corner));
        EXPECT_GT(kept, 0.6f) << each.name;
        EXPECT_LT(cut, 0.1f) << each.name;
    }
}

// The second sound is doubled to 1.0 and starts 50 samples in. Samples 0-49 hold 0.25, 50-99 the
// sum 1.25, and 100-149 just 1.0.
TEST(Synth, MixPlacesTheSecondSoundAtItsOffsetAndNormalizeSetsThePeak) {
    const Samples mixed =
        Synth::Mix(Samples(100, 0.25f), Samples(100, 0.5f), 2.0f, 50.0f / Synth::SAMPLE_RATE);
    ASSERT_EQ(mixed.size(), 150u);
    EXPECT_FLOAT_EQ(mixed[10], 0.25f);
    EXPECT_FLOAT_EQ(mixed[60], 1.25f);
    EXPECT_FLOAT_EQ(mixed[140], 1.0f);
    EXPECT_FLOAT_EQ(Synth::Peak(Synth::Normalize(mixed, 0.8f)), 0.8f);
    // Silence has no peak to scale by and must come back unchanged.
    EXPECT_EQ(Synth::Normalize(Samples(10, 0.0f)), Samples(10, 0.0f));
    EXPECT_EQ(Synth::Join(Samples(3, 1.0f), Samples(2, 0.0f)).size(), 5u);
}

TEST(Synth, BadLengthsAndFrequenciesGiveSilenceNotACrash) {
    EXPECT_TRUE(Synth::Tone(440.0f, -1.0f).empty());
    EXPECT_TRUE(Synth::Noise(std::nanf(""), 1).empty());
    // A request for 1000 s is cut to 60 s.
    EXPECT_EQ(Synth::Silence(1000.0f).size(), 60u * Synth::SAMPLE_RATE);
    EXPECT_EQ(Synth::Peak(Synth::Tone(std::nanf(""), 0.1f)), 0.0f);
}

} // namespace
