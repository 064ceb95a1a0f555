/*
 * Holds decoded samples with their rate and channel count, and puts unusable input right when the
 * clip is made. The constructor logs a warning for each kind of problem and carries on, so a
 * caller gets a clip even from bad data. Afterwards the rate and channel count are never zero,
 * which the divisions in sampleCount and length need.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

constexpr int FALLBACK_SAMPLE_RATE = 44100;
// OpenAL Soft resamples anything in this range.
constexpr int LOWEST_SAMPLE_RATE = 1000;
constexpr int HIGHEST_SAMPLE_RATE = 384000;

} // namespace

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples,
                                                   int sampleRate, int channels) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), sampleRate,
                                             channels);
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate),
      channels_(channels) {
    // The samples are not converted to the fallback rate, so the clip's length and pitch follow
    // the new number.
    if (sampleRate_ < LOWEST_SAMPLE_RATE || sampleRate_ > HIGHEST_SAMPLE_RATE) {
        spdlog::warn("audio clip '{}': sample rate {} is out of range; using {}", name_,
                     sampleRate_, FALLBACK_SAMPLE_RATE);
        sampleRate_ = FALLBACK_SAMPLE_RATE;
    }
    // Must come before the size check below, which divides by channels_.
    if (channels_ != 1 && channels_ != 2) {
        spdlog::warn("audio clip '{}': {} channels unsupported; reading it as mono", name_,
                     channels_);
        channels_ = 1;
    }
    if (samples_.size() % static_cast<size_t>(channels_) != 0) {
        spdlog::warn("audio clip '{}': a stereo clip with an odd sample count; dropping the last",
                     name_);
        // With one or two channels the remainder is at most 1, so one removal is enough: 5 stereo
        // samples become 4, or two left-right pairs.
        samples_.pop_back();
    }
    const auto broken = std::count_if(samples_.begin(), samples_.end(),
                                      [](float sample) { return !std::isfinite(sample); });
    if (broken > 0) {
        spdlog::warn("audio clip '{}': {} samples are not numbers; silenced", name_, broken);
        for (float& sample : samples_) {
            // Zero is silence, and replacing a value instead of removing it keeps timing and
            // channel order.
            sample = std::isfinite(sample) ? sample : 0.0f;
        }
    }
    if (samples_.empty()) {
        spdlog::warn("audio clip '{}' has no samples", name_);
    }
}

// Counts samples per channel: 88200 stored stereo values give 44100.
int AudioClip::sampleCount() const {
    return static_cast<int>(samples_.size() / static_cast<size_t>(channels_));
}

// In seconds: 22050 samples per channel at 44100 give 0.5, and an empty clip gives 0.
float AudioClip::length() const {
    return static_cast<float>(sampleCount()) / static_cast<float>(sampleRate_);
}

} // namespace engine
