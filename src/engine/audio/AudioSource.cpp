/*
 * Plays one main clip and any number of overlapping one-shots, each as a Voice with its own clock
 * and, when there is a device, its own device source. The clock decides when a voice ends: Step
 * advances it every frame and only then passes fresh settings to the device, so playback ends the
 * same way in silence. The main voice keeps its device source between plays, while a one-shot
 * gives its source back as soon as it ends. A voice with a clip is active; EndVoice clears the
 * clip.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioService.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Guards the public fields, since a NaN passes straight through std::clamp and would reach the
// device.
float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

} // namespace

AudioDevice* AudioSource::Device() const {
    return AudioService::Of(world()).device();
}

void AudioSource::Awake() {
    AudioService::Of(world()).Register(*this);
    registered_ = true;
}

void AudioSource::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
    if (registered_) {
        AudioService::Of(world()).Unregister(*this);
        registered_ = false;
    }
    // Stop leaves the main voice's device source reserved for the next Play, so it is handed back
    // here.
    if (main_ && main_->deviceSource != 0) {
        if (AudioDevice* device = Device()) {
            device->ReleaseSource(main_->deviceSource);
        }
    }
    main_.reset();
}

// Turns the public fields into values the device accepts. Volume is limited to 0 to 1 before the
// voice's own scale is applied, so volume 0.5 with a scale of 0.5 gives a gain of 0.25, and a
// scale above 1 can still lift the gain past 1.
VoiceSettings AudioSource::SettingsFor(const Voice& voice, const ListenerPose& listener) const {
    VoiceSettings settings;
    const float level = std::clamp(Finite(volume, 0.0f), 0.0f, 1.0f);
    settings.gain = mute ? 0.0f : level * std::max(0.0f, Finite(voice.volumeScale, 0.0f));
    settings.pitch = std::max(0.0f, Finite(pitch, 1.0f));
    settings.loop = voice.loop;
    const float blend = std::clamp(Finite(spatialBlend, 0.0f), 0.0f, 1.0f);
    settings.relative = blend <= 0.0f;
    if (!settings.relative) {
        // Part way between 2D and 3D the sound sits part way between the ears and the source.
        settings.position = glm::mix(listener.position, transform().position(), blend);
    }
    settings.minDistance = std::max(0.0001f, Finite(minDistance, 1.0f));
    // The maximum is never below the minimum: minDistance 10 with maxDistance 5 gives 10 for both.
    settings.maxDistance = std::max(settings.minDistance, Finite(maxDistance, 500.0f));
    return settings;
}

// Starts from voice.time, which lets SetTime seek by calling it again. When no device source can
// be had the number stays 0, which the device ignores, and the voice runs on silently by its
// clock.
void AudioSource::StartVoice(Voice& voice) {
    AudioService& service = AudioService::Of(world());
    AudioDevice* device = service.device();
    if (device == nullptr) {
        return;
    }
    if (voice.deviceSource == 0) {
        voice.deviceSource = device->AcquireSource();
    }
    device->Start(voice.deviceSource, voice.clip, voice.time,
                  SettingsFor(voice, service.listenerPose()));
}

void AudioSource::EndVoice(Voice& voice) {
    if (voice.deviceSource != 0) {
        if (AudioDevice* device = Device()) {
            device->Stop(voice.deviceSource);
        }
    }
    // Clearing the clip marks the voice as ended and drops its hold on the samples; deviceSource
    // is left for the caller to reuse or release.
    voice.clip.reset();
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        spdlog::warn("audio source on '{}' is disabled; it cannot play", gameObject().name);
        return;
    }
    if (!clip) {
        spdlog::warn("audio source on '{}' has no clip to play", gameObject().name);
        return;
    }
    paused_ = false;
    if (!main_) {
        main_.emplace();
    }
    // The voice keeps its own reference, so assigning another clip to the source does not disturb
    // what is playing until the next Play.
    main_->clip = clip;
    main_->time = 0.0f;
    main_->volumeScale = 1.0f;
    main_->loop = loop;
    StartVoice(*main_);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!isActiveAndEnabled() || !oneShot) {
        spdlog::warn("audio source on '{}' cannot play a one-shot: {}", gameObject().name,
                     oneShot ? "it is disabled" : "no clip");
        return;
    }
    // The reference stays valid only until oneShots_ changes again, so the voice is filled in and
    // started straight away.
    Voice& voice = oneShots_.emplace_back();
    voice.clip = std::move(oneShot);
    voice.volumeScale = volumeScale;
    StartVoice(voice);
}

void AudioSource::Stop() {
    paused_ = false;
    if (main_ && main_->clip) {
        EndVoice(*main_);
    }
    // The device is looked up only when there are one-shot sources to give back.
    AudioDevice* device = oneShots_.empty() ? nullptr : Device();
    for (Voice& voice : oneShots_) {
        EndVoice(voice);
        if (device != nullptr) {
            device->ReleaseSource(voice.deviceSource);
        }
    }
    oneShots_.clear();
}

void AudioSource::Pause() {
    // With nothing playing paused_ stays false, so a later UnPause has no effect.
    if (!isPlaying()) {
        return;
    }
    paused_ = true;
    if (AudioDevice* device = Device()) {
        if (main_) {
            device->Pause(main_->deviceSource);
        }
        for (const Voice& voice : oneShots_) {
            device->Pause(voice.deviceSource);
        }
    }
}

void AudioSource::UnPause() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    if (AudioDevice* device = Device()) {
        if (main_) {
            device->Resume(main_->deviceSource);
        }
        for (const Voice& voice : oneShots_) {
            device->Resume(voice.deviceSource);
        }
    }
}

bool AudioSource::isPlaying() const {
    return !paused_ && ((main_ && main_->clip) || !oneShots_.empty());
}

float AudioSource::time() const {
    return main_ && main_->clip ? main_->time : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (!main_ || !main_->clip) {
        return;
    }
    // Positions outside the clip are pulled to its ends: 5 seconds into a 2-second clip becomes 2.
    main_->time = std::clamp(Finite(seconds, 0.0f), 0.0f, main_->clip->length());
    if (!paused_) {
        StartVoice(*main_);
    }
}

float AudioSource::normalizedTime() const {
    const float length = main_ && main_->clip ? main_->clip->length() : 0.0f;
    // The length test avoids dividing by zero when there is no clip or the clip is empty.
    return length > 0.0f ? time() / length : 0.0f;
}

// Returns false once a voice that does not loop has played to its end.
bool AudioSource::Advance(Voice& voice, float deltaTime) const {
    const float length = voice.clip->length();
    // The clock runs at the pitch, as the device does: a 3-second clip at pitch 2 ends after 1.5
    // seconds. Negative pitch counts as 0 and holds the clock still.
    voice.time += deltaTime * std::max(0.0f, Finite(pitch, 1.0f));
    if (voice.time < length) {
        return true;
    }
    if (voice.loop && length > 0.0f) {
        // Keeps the overshoot so that loops do not drift: 2.2 seconds into a 2-second clip wraps
        // to 0.2. The length test above keeps an empty clip from reaching fmod.
        voice.time = std::fmod(voice.time, length);
        return true;
    }
    return false;
}

void AudioSource::Step(float deltaTime, AudioService& service) {
    // Clocks stand still while paused, so no voice can end then.
    if (paused_) {
        return;
    }
    AudioDevice* device = service.device();
    const ListenerPose& listener = service.listenerPose();
    if (main_ && main_->clip) {
        if (!Advance(*main_, deltaTime)) {
            EndVoice(*main_);
        } else if (device != nullptr) {
            main_->loop = loop;
            device->Apply(main_->deviceSource, SettingsFor(*main_, listener));
        }
    }
    std::erase_if(oneShots_, [&](Voice& voice) {
        if (Advance(voice, deltaTime)) {
            if (device != nullptr) {
                device->Apply(voice.deviceSource, SettingsFor(voice, listener));
            }
            return false;
        }
        // Ends the voice before its source returns to the pool; erasing it first would lose the
        // source's number.
        EndVoice(voice);
        if (device != nullptr) {
            device->ReleaseSource(voice.deviceSource);
        }
        return true;
    });
}

} // namespace engine
