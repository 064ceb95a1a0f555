/*
 * Keeps one OpenAL device and context, and turns engine clips and voice settings into calls on
 * numbered device sources. Open makes the context current before anything else touches OpenAL, and
 * the public methods make it current again before their own calls. A voice takes a source from
 * AcquireSource, plays through Start, is refreshed by Apply and goes back through ReleaseSource
 * for reuse. Clips become 16-bit buffers on first use, cached by clip address and freed once the
 * clip is gone.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// OpenAL is right-handed and looks down -z; the engine looks down +z.
glm::vec3 ToDevice(glm::vec3 engine) {
    return {engine.x, engine.y, -engine.z};
}

// Negating z undoes itself, so a position sent through ToDevice comes back unchanged: (1, 2, 3) is
// stored as (1, 2, -3) and read as (1, 2, 3).
glm::vec3 FromDevice(glm::vec3 device) {
    return {device.x, device.y, -device.z};
}

std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float sample) {
        // Clamping comes first because a louder sample would not fit 16 bits: 1.5 becomes 1 and
        // then 32767, while -1 becomes -32767.
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        spdlog::warn("no audio device could be opened; sounds play silently");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
        spdlog::warn("the audio device opened but gave no context; sounds play silently");
        // Either step may have failed, so the context may or may not exist; it has to go before
        // the device that owns it is closed.
        if (context != nullptr) {
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
        return nullptr;
    }
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    // This is state of the current context, so it must follow alcMakeContextCurrent. With the
    // default rolloff and a minDistance of 1, a sound 4 units away plays at 1 / (1 + 3), a quarter
    // of its gain. Beyond maxDistance it gets no quieter.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    alDopplerFactor(0.0f);
    spdlog::info("audio device '{}' opened", name != nullptr ? name : "");
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<AudioDevice>(
        new AudioDevice(device, context, name != nullptr ? name : ""));
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context, std::string name)
    : device_(device), context_(context), name_(std::move(name)) {}

// Tears down in dependency order: OpenAL refuses to delete a buffer that a source still uses, so
// sources are stopped, unbound and deleted first. The context is then released as current before
// it is destroyed, and the device closes last.
AudioDevice::~AudioDevice() {
    MakeCurrent();
    for (const unsigned source : sources_) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
    }
    if (!sources_.empty()) {
        alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
    }
    for (const auto& [clip, buffer] : buffers_) {
        alDeleteBuffers(1, &buffer.id);
    }
    if (alcGetCurrentContext() == context_) {
        alcMakeContextCurrent(nullptr);
    }
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

// OpenAL calls act on whichever context is current, so a method that forgets this could change
// another device's sources.
void AudioDevice::MakeCurrent() const {
    if (alcGetCurrentContext() != context_) {
        alcMakeContextCurrent(context_);
    }
}

// Prefers a source given back earlier and generates a new one only when none is free. Every
// generated source stays in sources_, even while it is free, so that the destructor can delete it.
unsigned AudioDevice::AcquireSource() {
    MakeCurrent();
    if (!freeSources_.empty()) {
        const unsigned source = freeSources_.back();
        freeSources_.pop_back();
        return source;
    }
    // Clears any older error, so the check below reports on alGenSources alone.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR || source == 0) {
        if (!warnedNoSources_) {
            spdlog::warn("the audio device has no source left; further sounds play silently");
            warnedNoSources_ = true;
        }
        return 0;
    }
    sources_.push_back(source);
    return source;
}

// The source returns to the pool stopped and without a buffer. Release it once per acquire: a
// second entry in the pool would hand the same source to two voices.
void AudioDevice::ReleaseSource(unsigned source) {
    if (source == 0) {
        return;
    }
    Detach(source);
    freeSources_.push_back(source);
}

void AudioDevice::Detach(unsigned source) {
    MakeCurrent();
    alSourceStop(source);
    // Unbinding matters as much as stopping, since a buffer still attached to a source cannot be
    // deleted later.
    alSourcei(source, AL_BUFFER, 0);
}

// Expects the context to be current already, which Start sees to. Returns 0 when the upload fails,
// and nothing is cached then, so the next Start tries again.
unsigned AudioDevice::BufferFor(const AudioClipPtr& clip) {
    auto found = buffers_.find(clip.get());
    if (found != buffers_.end()) {
        // A matching address is not enough, because a new clip can be allocated where a freed one
        // was; the weak pointer tells them apart.
        if (found->second.clip.lock() == clip) {
            return found->second.id;
        }
        // A clip freed earlier left its buffer under the same address.
        alDeleteBuffers(1, &found->second.id);
        buffers_.erase(found);
    }
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const std::vector<std::int16_t> pcm = ToPcm16(clip->samples());
    const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(pcm[0])),
                 clip->frequency());
    if (alGetError() != AL_NO_ERROR) {
        spdlog::warn("audio clip '{}' could not be handed to the device", clip->name());
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    // The cache holds the clip weakly, so a buffer here does not keep its clip's samples in
    // memory.
    buffers_[clip.get()] = Buffer{buffer, clip};
    return buffer;
}

void AudioDevice::Start(unsigned source, const AudioClipPtr& clip, float offsetSeconds,
                        const VoiceSettings& settings) {
    if (source == 0 || !clip || clip->sampleCount() == 0) {
        return;
    }
    MakeCurrent();
    // OpenAL rejects a change of buffer on a playing or paused source, so it is stopped first.
    alSourceStop(source);
    const unsigned buffer = BufferFor(clip);
    if (buffer == 0) {
        return;
    }
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // Settings go in before playback begins, so the first moments are not heard with the source's
    // previous gain or position.
    Apply(source, settings);
    alSourcef(source, AL_SEC_OFFSET, std::clamp(offsetSeconds, 0.0f, clip->length()));
    alSourcePlay(source);
}

void AudioDevice::Apply(unsigned source, const VoiceSettings& settings) {
    if (source == 0) {
        return;
    }
    MakeCurrent();
    const glm::vec3 position = ToDevice(settings.position);
    alSourcef(source, AL_GAIN, settings.gain);
    // OpenAL accepts only a pitch above zero, so a pitch of 0 becomes a crawl.
    alSourcef(source, AL_PITCH, std::max(settings.pitch, 0.0001f));
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    alSourcei(source, AL_SOURCE_RELATIVE, settings.relative ? AL_TRUE : AL_FALSE);
    alSource3f(source, AL_POSITION, position.x, position.y, position.z);
    alSourcef(source, AL_REFERENCE_DISTANCE, settings.minDistance);
    alSourcef(source, AL_MAX_DISTANCE, settings.maxDistance);
}

void AudioDevice::Stop(unsigned source) {
    if (source != 0) {
        Detach(source);
    }
}

// Keeps the buffer and the play position, unlike Stop, so that Resume can go on from there.
void AudioDevice::Pause(unsigned source) {
    if (source != 0) {
        MakeCurrent();
        alSourcePause(source);
    }
}

void AudioDevice::Resume(unsigned source) {
    if (source == 0) {
        return;
    }
    MakeCurrent();
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // Playing a stopped source would start its buffer from the beginning, so only a paused one is
    // resumed.
    if (state == AL_PAUSED) {
        alSourcePlay(source);
    }
}

void AudioDevice::SetListener(const ListenerPose& pose) {
    MakeCurrent();
    const glm::vec3 position = ToDevice(pose.position);
    const glm::vec3 at = ToDevice(pose.forward);
    const glm::vec3 up = ToDevice(pose.up);
    // OpenAL takes both directions as one array of six floats, forward first and then up.
    const float orientation[] = {at.x, at.y, at.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, position.x, position.y, position.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

std::optional<DeviceVoiceState> AudioDevice::Read(unsigned source) const {
    if (source == 0) {
        return std::nullopt;
    }
    MakeCurrent();
    DeviceVoiceState state;
    ALint value = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &value);
    state.playing = value == AL_PLAYING;
    alGetSourcei(source, AL_SOURCE_RELATIVE, &value);
    state.relative = value == AL_TRUE;
    alGetSourcei(source, AL_LOOPING, &value);
    state.looping = value == AL_TRUE;
    glm::vec3 position(0.0f);
    alGetSource3f(source, AL_POSITION, &position.x, &position.y, &position.z);
    state.position = FromDevice(position);
    alGetSourcef(source, AL_GAIN, &state.gain);
    alGetSourcef(source, AL_PITCH, &state.pitch);
    return state;
}

// Relies on ended voices having been detached, since their buffers could not be deleted otherwise.
void AudioDevice::ReleaseUnusedBuffers() {
    MakeCurrent();
    std::erase_if(buffers_, [](const auto& entry) {
        if (!entry.second.clip.expired()) {
            return false;
        }
        alDeleteBuffers(1, &entry.second.id);
        return true;
    });
}

} // namespace engine
