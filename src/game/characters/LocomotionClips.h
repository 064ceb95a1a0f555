#pragma once

#include <memory>
#include <vector>

namespace engine {
class AnimationClip;
}

namespace game {

using ClipPointer = std::shared_ptr<const engine::AnimationClip>;

// Walks, runs and idles, shared by every character that plays them.
struct LocomotionClips {
    std::vector<ClipPointer> idles;    // the street's standing pedestrians; the first is plain
    std::vector<ClipPointer> walks;    // the street's walkers, by the indices the rules use
    std::vector<ClipPointer> newIdles; // twelve more for the finish-line crowds
    std::vector<ClipPointer> newWalks; // ten more walks for them
    std::vector<ClipPointer> joggings; // two jogs, and the delivery man's trot with a parcel
    ClipPointer readyIdle;             // the player's boxer bounce
    ClipPointer run;                   // the player's run and every chaser's
    ClipPointer fastRun;
    ClipPointer boostRun; // leaning, arms flung back
    ClipPointer sneakWalk;
    ClipPointer walkWithKey;
    ClipPointer pistolRun;
    ClipPointer cycling;
    ClipPointer waving;
};

} // namespace game
