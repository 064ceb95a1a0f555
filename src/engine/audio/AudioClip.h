#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory as samples from -1 to 1 (interleaved when stereo). Clips are shared:
// sources keep them alive while they play.
class AudioClip {
public:
    // Bad input (no samples, a rate or channel count out of range, samples that are not
    // numbers) gives a clip that is still safe to play, and a warning.
    static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples,
                                                   int sampleRate, int channels = 1);

    AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels);

    const std::string& name() const { return name_; }
    int frequency() const { return sampleRate_; }
    int channels() const { return channels_; }
    // Samples per channel.
    int sampleCount() const;
    // Seconds at pitch 1.
    float length() const;
    const std::vector<float>& samples() const { return samples_; }

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_ = 44100;
    int channels_ = 1;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
