#pragma once

#include "engine/core/Service.h"

#include <cstddef>
#include <vector>

namespace engine {

class Animator;

// Steps every enabled Animator once a frame, after Update, routines, tweens and navigation
// have moved things and before LateUpdate reads the pose.
class AnimationService : public Service {
public:
    void Add(Animator& animator);
    void Remove(Animator& animator);
    size_t animatorCount() const;

    void OnFrame(FramePhase phase) override;

private:
    void Compact();

    std::vector<Animator*> animators_;
    bool advancing_ = false;
    bool removedWhileAdvancing_ = false;
};

} // namespace engine
