#pragma once

#include "engine/core/Service.h"
#include "engine/tween/TweenBase.h"

#include <vector>

namespace engine {

class World;

// Plays every tween of a World once a frame, after the routines. Reach it through the Tween
// factories; it is public for tools and tests that need to look inside.
class TweenService : public Service {
public:
    static TweenService& Of(World& world);

    void OnFrame(FramePhase phase) override;

    void Add(TweenPtr tween);
    int Kill(const Object& target, bool complete);
    int Complete(const Object& target, bool withCallbacks);
    int KillAll(bool complete);
    bool IsTweening(const Object& target) const;
    // Tweens still alive at the top level (not nested in a sequence).
    int activeCount() const;

private:
    template <class Action> int ForEachOf(const Object& target, Action action);
    void DropFinished();

    std::vector<TweenPtr> tweens_;
    // Tweens made while the others step begin on the next frame.
    std::vector<TweenPtr> added_;
    bool stepping_ = false;
    static constexpr size_t MINIMUM_COMPACT_SIZE = 64;
    size_t compactAt_ = MINIMUM_COMPACT_SIZE;
};

} // namespace engine
