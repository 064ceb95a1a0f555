#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceSettings.h"

#include <AL/alc.h>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// The OpenAL device and context behind one AudioService (private to the audio module), with its
// sources and the buffers of the clips played so far. Voices are numbered device sources; 0 means
// none.
class AudioDevice {
public:
    // Null when no device could be opened (logged).
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    const std::string& name() const { return name_; }

    // 0 when the device has no source left (logged once).
    unsigned AcquireSource();
    void ReleaseSource(unsigned source);
    void Start(unsigned source, const AudioClipPtr& clip, float offsetSeconds,
               const VoiceSettings& settings);
    void Apply(unsigned source, const VoiceSettings& settings);
    void Stop(unsigned source);
    void Pause(unsigned source);
    void Resume(unsigned source);
    void SetListener(const ListenerPose& pose);
    std::optional<DeviceVoiceState> Read(unsigned source) const;
    // Frees the buffers of clips nobody holds any more.
    void ReleaseUnusedBuffers();

private:
    struct Buffer {
        unsigned id = 0;
        std::weak_ptr<const AudioClip> clip;
    };

    AudioDevice(ALCdevice* device, ALCcontext* context, std::string name);
    void MakeCurrent() const;
    unsigned BufferFor(const AudioClipPtr& clip);
    void Detach(unsigned source);

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::string name_;
    std::vector<unsigned> sources_;
    std::vector<unsigned> freeSources_;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    bool warnedNoSources_ = false;
};

} // namespace engine
