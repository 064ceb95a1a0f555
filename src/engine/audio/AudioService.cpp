/*
 * Drives a world's audio from the render phase: it first takes the newest listener's pose, then
 * steps the registered sources, and now and then lets the device free unused buffers. Sources and
 * listeners are held as Refs that can go empty, so each use checks them. The device is opened
 * lazily through device(), while code that must not open it reads device_ directly.
 */
#include "engine/audio/AudioService.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {

// Buffers of clips nobody holds are freed about once a second of frames.
constexpr int FRAMES_BETWEEN_BUFFER_SWEEPS = 60;

} // namespace

AudioService& AudioService::Of(World& world) {
    return world.GetService<AudioService>();
}

AudioService::AudioService() = default;

AudioService::~AudioService() = default;

AudioDevice* AudioService::device() {
    // Marked as tried before the outcome is known, so a failed open is not repeated, with its
    // warning, on every call.
    if (!deviceTried_) {
        deviceTried_ = true;
        device_ = AudioDevice::Open();
        if (device_) {
            // The listener may have been placed long before the device existed, so the new device
            // gets the stored pose at once.
            device_->SetListener(listenerPose_);
        }
    }
    return device_.get();
}

bool AudioService::hasDevice() {
    return device() != nullptr;
}

std::string AudioService::deviceName() {
    return hasDevice() ? device_->name() : std::string();
}

void AudioService::Register(AudioSource& source) {
    sources_.emplace_back(&source);
}

void AudioService::Unregister(AudioSource& source) {
    std::erase_if(sources_, [&source](const Ref<AudioSource>& entry) {
        // Entries whose source is already gone are swept out along the way.
        return !entry || entry.Get() == &source;
    });
}

void AudioService::AddListener(AudioListener& listener) {
    // Removing first keeps a listener in the list once and moves it to the back, where
    // UpdateListener looks for the one that hears.
    RemoveListener(listener);
    listeners_.emplace_back(&listener);
}

void AudioService::RemoveListener(AudioListener& listener) {
    std::erase_if(listeners_, [&listener](const Ref<AudioListener>& entry) {
        return !entry || entry.Get() == &listener;
    });
}

void AudioService::UpdateListener() {
    std::erase_if(listeners_, [](const Ref<AudioListener>& entry) { return !entry; });
    ListenerPose pose;
    if (!listeners_.empty()) {
        const Transform& ears = listeners_.back()->transform();
        pose.position = ears.position();
        pose.forward = ears.forward();
        pose.up = ears.up();
    }
    listenerPose_ = pose;
    // Tests device_ and not device(), so a world that has played nothing does not open the audio
    // device just to place its ears.
    if (device_) {
        device_->SetListener(pose);
    }
}

void AudioService::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Render) {
        return;
    }
    // Must come before the steps below, because partly spatial sources are placed relative to this
    // pose.
    UpdateListener();
    const float deltaTime = Time::unscaledDeltaTime();
    // Copied: a source's step never adds sources, but a destroyed one drops out of the list.
    const std::vector<Ref<AudioSource>> playing = sources_;
    for (const Ref<AudioSource>& source : playing) {
        if (AudioSource* live = source.Get()) {
            live->Step(deltaTime, *this);
        }
    }
    if (device_ && ++framesSinceBufferSweep_ >= FRAMES_BETWEEN_BUFFER_SWEEPS) {
        framesSinceBufferSweep_ = 0;
        device_->ReleaseUnusedBuffers();
    }
}

void AudioService::SetPaused(const bool paused) {
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    if (paused) {
        for (const Ref<AudioSource>& source : sources_) {
            // A source that was already paused is not recorded, so resuming the service leaves it
            // paused.
            if (AudioSource* live = source.Get(); live != nullptr && live->isPlaying()) {
                live->Pause();
                heldByPause_.push_back(source);
            }
        }
        return;
    }
    for (const Ref<AudioSource>& source : heldByPause_) {
        if (AudioSource* live = source.Get()) {
            live->UnPause();
        }
    }
    heldByPause_.clear();
}

std::optional<DeviceVoiceState> AudioService::DeviceStateOf(const AudioSource& source) {
    AudioDevice* audio = device();
    return audio != nullptr ? audio->Read(source.deviceVoice()) : std::nullopt;
}

} // namespace engine
