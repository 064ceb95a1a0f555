/*
 * Checks how an audio clip derives its length from its samples and how Create corrects unusable
 * rates, channel counts and sample values.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::AudioClip;

// Length is samples per channel over rate: 22050 / 44100 for mono, and 48000 / 2 / 48000 for
// stereo, both 0.5 s.
TEST(AudioClip, LengthComesFromSamplesRateAndChannels) {
    const auto mono = AudioClip::Create("mono", std::vector<float>(22050, 0.1f), 44100);
    const auto stereo = AudioClip::Create("stereo", std::vector<float>(48000, 0.1f), 48000, 2);
    EXPECT_FLOAT_EQ(mono->length(), 0.5f);
    EXPECT_EQ(stereo->sampleCount(), 24000);
    EXPECT_FLOAT_EQ(stereo->length(), 0.5f);
}

struct BadClip {
    const char* what;
    std::vector<float> samples;
    int sampleRate;
    int channels;
    int expectedRate;
    int expectedChannels;
    size_t expectedSamples;
};

TEST(AudioClip, BadInputGivesAClipThatIsSafeToPlay) {
    // Unusable rates become 44100 and three channels become one with all samples kept. Stereo with
    // an odd count loses its last sample, so 3 becomes 2 and both channels stay equally long.
    const BadClip cases[] = {
        {"no samples", {}, 44100, 1, 44100, 1, 0},
        {"zero rate", {0.1f, 0.2f}, 0, 1, 44100, 1, 2},
        {"absurd rate", {0.1f}, 10'000'000, 1, 44100, 1, 1},
        {"three channels", {0.1f, 0.2f, 0.3f}, 8000, 3, 8000, 1, 3},
        {"odd stereo", {0.1f, 0.2f, 0.3f}, 8000, 2, 8000, 2, 2},
    };
    for (const BadClip& bad : cases) {
        const auto clip = AudioClip::Create(bad.what, bad.samples, bad.sampleRate, bad.channels);
        EXPECT_EQ(clip->frequency(), bad.expectedRate) << bad.what;
        EXPECT_EQ(clip->channels(), bad.expectedChannels) << bad.what;
        EXPECT_EQ(clip->samples().size(), bad.expectedSamples) << bad.what;
        EXPECT_TRUE(std::isfinite(clip->length())) << bad.what;
    }
}

// NaN and infinity are replaced by zero rather than removed, so the clip keeps its length and
// later samples keep their place.
TEST(AudioClip, SamplesThatAreNotNumbersBecomeSilence) {
    const auto clip = AudioClip::Create("broken", {0.5f, std::nanf(""), INFINITY}, 8000);
    EXPECT_EQ(clip->samples(), (std::vector<float>{0.5f, 0.0f, 0.0f}));
}

} // namespace
