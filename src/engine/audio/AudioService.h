#pragma once

#include "engine/audio/VoiceSettings.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AudioDevice;
class AudioListener;
class AudioSource;
class World;

// The World's audio: opens the device the first time a sound needs it and steps every
// source's playback once a frame, in the render phase. Playback time is counted in frames of
// unscaled time, so a headless run hears the same thing every time; without a device every
// source still plays, silently, for as long as its clip lasts.
class AudioService : public Service {
public:
    static AudioService& Of(World& world);

    AudioService();
    ~AudioService() override;

    void OnFrame(FramePhase phase) override;

    // Opens the device on first use; false when sound is silent.
    bool hasDevice();
    std::string deviceName();
    // The device, or null when silent; for the audio module's own parts.
    AudioDevice* device();

    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);
    // The pose of the listener heard last frame (the origin when there is none).
    const ListenerPose& listenerPose() const { return listenerPose_; }

    // Holds every playing source where it is, as the application does while it is away; a
    // source started meanwhile plays. Resuming plays on only the sources this pause held.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    // What the device itself reports about a source's main voice, for tools and tests.
    std::optional<DeviceVoiceState> DeviceStateOf(const AudioSource& source);

private:
    void UpdateListener();

    std::unique_ptr<AudioDevice> device_;
    bool deviceTried_ = false;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioListener>> listeners_;
    ListenerPose listenerPose_;
    int framesSinceBufferSweep_ = 0;
    bool paused_ = false;
    std::vector<Ref<AudioSource>> heldByPause_;
};

} // namespace engine
