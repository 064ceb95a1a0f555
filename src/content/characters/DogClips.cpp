/*
 * Generates the dog's clips from sine and cosine waves instead of hand-set poses. Walk and run
 * share one gait builder and differ only in the numbers given to it, chiefly when each foot lands;
 * idle has a builder of its own. The waves fit a whole number of times into a clip, so its end
 * runs smoothly into its start.
 */
#include "content/characters/DogClips.h"

#include "content/characters/DogSkeleton.h"
#include "engine/anim/AnimationClip.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace content::characters {

namespace {

using D = DogBone;

constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
// Eight keys give the twice-per-cycle waves four samples each: 0, 1, 0, -1 for a sine, so their
// peaks are hit exactly.
constexpr int KEYS = 8;

struct Leg {
    DogBone upper;
    DogBone lower;
    float phase; // where in the cycle this foot lands
};

// Angles are in degrees and cycle is the clip's length in seconds.
struct DogGait {
    std::string name;
    float cycle;
    std::array<Leg, 4> legs;
    float swing; // upper-leg swing each way, degrees
    float bend;  // lower-leg fold while a foot is lifted
    float spineFlex;
    float bounce;
    float tailWag;
    float headBob;
};

ClipPointer MakeDogGait(const DogGait& gait) {
    auto clip = std::make_shared<engine::AnimationClip>(gait.name, gait.cycle, true);
    for (int key = 0; key < KEYS; ++key) {
        // Phase stops at 7/8. The pose at 1 would equal the one at 0, so no key is set there.
        const float phase = static_cast<float>(key) / KEYS;
        const float time = phase * gait.cycle;
        for (const Leg& leg : gait.legs) {
            // The angle is 0 as the foot lands, with the leg fully forward, since -x swings
            // forward. In the first half the leg sweeps back and the lower leg stays straight; in
            // the second it folds while coming forward. For the walk's back left leg, phase 0
            // gives -22 and 0, phase 0.5 gives 22 and 0, and phase 0.75 gives 0 and 35.
            const float angle = TAU * (phase - leg.phase);
            clip->SetEulerKey(DogBoneIndex(leg.upper), time, {-gait.swing * std::cos(angle), 0, 0});
            clip->SetEulerKey(DogBoneIndex(leg.lower), time,
                              {gait.bend * std::max(0.0f, -std::sin(angle)), 0, 0});
        }
        // The spine flexes once a cycle, while the head, tail and pelvis below move twice.
        clip->SetEulerKey(DogBoneIndex(D::Spine), time,
                          {gait.spineFlex * std::sin(TAU * phase), 0, 0});
        clip->SetEulerKey(DogBoneIndex(D::Head), time,
                          {gait.headBob * std::sin(2.0f * TAU * phase), 0, 0});
        clip->SetEulerKey(DogBoneIndex(D::Tail), time,
                          {-30.0f, gait.tailWag * std::sin(2.0f * TAU * phase), 0});
        clip->SetOffsetKey(DogBoneIndex(D::Pelvis), time,
                           {0, gait.bounce * std::cos(2.0f * TAU * phase), 0});
    }
    return clip;
}

ClipPointer MakeDogIdle() {
    auto clip = std::make_shared<engine::AnimationClip>("Dog Idle", 2.4f, true);
    constexpr int IDLE_KEYS = 16;
    for (int key = 0; key < IDLE_KEYS; ++key) {
        const float phase = static_cast<float>(key) / IDLE_KEYS;
        const float time = phase * clip->length();
        clip->SetEulerKey(DogBoneIndex(D::Tail), time,
                          {-40.0f, 28.0f * std::sin(8.0f * TAU * phase), 0});
        // The turn runs one radian ahead of the nod, so the head wanders round a loop and not
        // along a line.
        clip->SetEulerKey(DogBoneIndex(D::Head), time,
                          {5.0f * std::sin(TAU * phase), 25.0f * std::sin(TAU * phase + 1.0f), 0});
        clip->SetEulerKey(DogBoneIndex(D::Spine), time,
                          {2.0f * std::sin(2.0f * TAU * phase), 0, 0});
    }
    return clip;
}

} // namespace

DogClips MakeDogClips() {
    DogClips clips;
    clips.idle = MakeDogIdle();
    // Feet land a quarter cycle apart, every 0.175 seconds.
    clips.walk = MakeDogGait({.name = "Dog Walk",
                              .cycle = 0.7f,
                              .legs = {{{D::BackLeftLeg, D::BackLeftPaw, 0.0f},
                                        {D::FrontLeftLeg, D::FrontLeftPaw, 0.25f},
                                        {D::BackRightLeg, D::BackRightPaw, 0.5f},
                                        {D::FrontRightLeg, D::FrontRightPaw, 0.75f}}},
                              .swing = 22.0f,
                              .bend = 35.0f,
                              .spineFlex = 2.0f,
                              .bounce = 0.01f,
                              .tailWag = 20.0f,
                              .headBob = 3.0f});
    // The back feet land 0.032 seconds apart, and the front pair follows half a cycle, 0.2
    // seconds, later. The larger spine flex and bounce go with that two-beat push.
    clips.run = MakeDogGait({.name = "Dog Run",
                             .cycle = 0.4f,
                             .legs = {{{D::BackLeftLeg, D::BackLeftPaw, 0.0f},
                                       {D::BackRightLeg, D::BackRightPaw, 0.08f},
                                       {D::FrontLeftLeg, D::FrontLeftPaw, 0.5f},
                                       {D::FrontRightLeg, D::FrontRightPaw, 0.58f}}},
                             .swing = 42.0f,
                             .bend = 60.0f,
                             .spineFlex = 9.0f,
                             .bounce = 0.04f,
                             .tailWag = 8.0f,
                             .headBob = 6.0f});
    return clips;
}

} // namespace content::characters
