#pragma once

#include <string>

namespace engine {

class AnimationClip;

// A named moment of a clip, sent to the animator's handlers when playback passes it.
struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string name;
};

// What a handler receives: the event, the clip that carried it and the layer it played on.
struct FiredAnimationEvent {
    const AnimationEvent& event;
    const AnimationClip& clip;
    int layer = 0;
};

} // namespace engine
