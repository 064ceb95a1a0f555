#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// A rotating player over a fixed set of sources, the children of `parent`: each clip takes the
// next source, cutting off whatever that source still played.
struct CounterAudioSource {
    int counter = 0;
    engine::Ref<engine::Transform> parent;

    // Nothing while the game manager's audio is off.
    void Play(const engine::AudioClipPtr& clip);
};

} // namespace game
