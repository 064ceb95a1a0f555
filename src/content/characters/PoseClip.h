#pragma once

#include "content/characters/BodyPose.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AnimationClip;
}

namespace content::characters {

// One key of a clip made of poses; `time` runs 0..1 over the clip.
struct PoseKey {
    float time = 0.0f;
    BodyPose pose;
};

using ClipPointer = std::shared_ptr<const engine::AnimationClip>;

// A clip through the poses. Only bones that move somewhere in it get keys, so it costs only
// what it animates. A looping clip's keys lie in 0..1 and wrap.
ClipPointer MakePoseClip(std::string name, float length, bool loop,
                         const std::vector<PoseKey>& keys);
// The same clip with its sides swapped (a right hook from a left one).
ClipPointer MirrorClip(const ClipPointer& clip, std::string name);

// Raises or lowers the hips of a pose so its lower ankle stands at its rest height: the
// standing foot stays on the ground however the knees bend.
BodyPose PlantFeet(BodyPose pose);

} // namespace content::characters
