#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceSettings.h"
#include "engine/core/Component.h"

#include <optional>
#include <vector>

namespace engine {

class AudioDevice;
class AudioService;

// Plays clips from its object: flat (spatialBlend 0) or placed at the transform's position
// (spatialBlend 1), fading by distance between minDistance and maxDistance. Playback runs on
// unscaled time; isPlaying() and time() follow the clip's length whether or not a device is
// there to hear it.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    float spatialBlend = 0.0f;
    bool mute = false;
    bool playOnAwake = false;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    // Starts `clip` from the beginning, cutting off what this source played before.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip over whatever is playing, once, at volume × volumeScale.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1.0f);

    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip started by Play.
    float time() const;
    void SetTime(float seconds);
    // time() as a fraction of the clip's length.
    float normalizedTime() const;
    // The device's number for the clip's voice (0 when silent or stopped).
    unsigned deviceVoice() const { return main_ ? main_->deviceSource : 0u; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // One frame of playback; the audio service calls it.
    void Step(float deltaTime, AudioService& service);

private:
    struct Voice {
        AudioClipPtr clip;
        float time = 0.0f;
        float volumeScale = 1.0f;
        bool loop = false;
        unsigned deviceSource = 0;
    };

    VoiceSettings SettingsFor(const Voice& voice, const ListenerPose& listener) const;
    bool Advance(Voice& voice, float deltaTime) const;
    void StartVoice(Voice& voice);
    void EndVoice(Voice& voice);
    AudioDevice* Device() const;

    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
    bool registered_ = false;
};

} // namespace engine
