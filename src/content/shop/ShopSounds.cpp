#include "content/shop/ShopSounds.h"

#include "engine/audio/Synth.h"

namespace content::shop {

namespace {

namespace synth = engine::Synth;

// A struck pan: a few inharmonic partials ringing out over a short knock.
synth::Samples Clang() {
    synth::Samples ring = synth::Decay(synth::Tone(520.0f, 0.7f), 0.12f);
    ring = synth::Mix(ring, synth::Decay(synth::Tone(1310.0f, 0.7f), 0.08f), 0.6f);
    ring = synth::Mix(ring, synth::Decay(synth::Tone(2230.0f, 0.5f), 0.05f), 0.4f);
    ring = synth::Mix(
        ring, synth::Decay(synth::BandPass(synth::Noise(0.08f, 7), 3000.0f, 1.5f), 0.02f), 0.8f);
    return synth::Normalize(ring, 0.85f);
}

// A wet slap: low, dull noise that dies fast.
synth::Samples Splat() {
    synth::Samples body = synth::Decay(synth::LowPass(synth::Noise(0.25f, 11), 900.0f), 0.05f);
    body = synth::Mix(body, synth::Decay(synth::Chirp(180.0f, 70.0f, 0.2f), 0.06f), 0.7f);
    return synth::Normalize(body, 0.85f);
}

// A rubber squeak: a quick rising then falling whistle.
synth::Samples Squeak() {
    synth::Samples up = synth::Decay(synth::Chirp(700.0f, 1500.0f, 0.09f), 0.2f);
    return synth::Normalize(
        synth::Join(up, synth::Decay(synth::Chirp(1500.0f, 900.0f, 0.12f), 0.06f)), 0.7f);
}

std::vector<game::SoundInfo> Sound(const char* name, synth::Samples samples,
                                   const glm::vec2 pitch) {
    game::SoundInfo sound;
    sound._Clip = synth::ToClip(name, std::move(samples));
    sound._Volume = 0.8f;
    sound.m_PitchMinMax = pitch;
    return {sound};
}

} // namespace

const ShopSounds& Sounds() {
    static const ShopSounds sounds{Sound("shopPan", Clang(), {0.92f, 1.1f}),
                                   Sound("shopFish", Splat(), {0.9f, 1.15f}),
                                   Sound("shopSqueak", Squeak(), {0.9f, 1.2f})};
    return sounds;
}

} // namespace content::shop
