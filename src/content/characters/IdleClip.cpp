/*
 * Samples a standing style at sixteen evenly spaced phases and hands the poses on as a looping
 * clip. Each key starts from the style's stance, layers sine-driven breathing, sway, looking and
 * bobbing on top, then adds the gesture scaled by how far its window has opened. The motions are
 * periodic over the cycle, so phase 1 would repeat phase 0 and gets no key.
 */
#include "content/characters/IdleStyle.h"

#include <cmath>
#include <numbers>

namespace content::characters {

namespace {

constexpr int KEYS_PER_CYCLE = 16;
constexpr float TAU = 2.0f * std::numbers::pi_v<float>;

// 0 outside the window, rising to 1 and back inside it; with several beats it swings
// between 1 and -1 in the middle (a wave), still easing in and out at the ends.
float GestureAmount(const IdleStyle& style, float phase) {
    // Including both edges also covers a window of no width: from equal to to returns here before
    // the division below.
    if (phase <= style.gestureFrom || phase >= style.gestureTo) {
        return 0.0f;
    }
    const float within = (phase - style.gestureFrom) / (style.gestureTo - style.gestureFrom);
    const float envelope = std::sin(std::numbers::pi_v<float> * within);
    if (style.gestureBeats <= 1) {
        return envelope;
    }
    // Two beats make one full swing, so 4 beats reach +1 at the window's middle and 6 beats reach
    // -1 there.
    return envelope * std::cos(TAU * static_cast<float>(style.gestureBeats) * within * 0.5f);
}

BodyPose IdleKey(const IdleStyle& style, float phase) {
    const float angle = TAU * phase;
    BodyPose pose = style.stance;
    pose[HumanBone::Chest].x -= style.breathe * std::sin(2.0f * angle);
    pose[HumanBone::Neck].x += 0.5f * style.breathe * std::sin(2.0f * angle);
    pose.hips.x += style.weightShift * std::sin(angle);
    pose[HumanBone::Hips].z += 2.0f * std::sin(angle);
    pose[HumanBone::Spine].z -= 2.5f * std::sin(angle);
    pose[HumanBone::Head].y += style.look * std::sin(angle + 0.6f);
    pose[HumanBone::Head].x += style.nod * std::sin(2.0f * angle);
    // Runs from 0 to the full depth and back on each beat. Sixteen keys give 8 beats just two keys
    // each, top and bottom; more beats could not be sampled.
    const float bob = style.bob * (0.5f - 0.5f * std::cos(TAU * style.beats * phase));
    for (const HumanBone thigh : {HumanBone::LeftThigh, HumanBone::RightThigh}) {
        pose[thigh].x -= bob;
    }
    for (const HumanBone shin : {HumanBone::LeftShin, HumanBone::RightShin}) {
        pose[shin].x += 2.0f * bob;
    }
    for (const HumanBone foot : {HumanBone::LeftFoot, HumanBone::RightFoot}) {
        pose[foot].x -= bob;
    }
    // Planting comes last because the bob and the gesture may both have moved the legs.
    return PlantFeet(pose + style.gesture * GestureAmount(style, phase));
}

} // namespace

BodyPose RelaxedStance() {
    BodyPose pose;
    pose[HumanBone::LeftThigh] = {0.0f, -4.0f, -4.0f};
    pose[HumanBone::RightThigh] = {0.0f, 4.0f, 4.0f};
    pose[HumanBone::LeftShin].x = 3.0f;
    pose[HumanBone::RightShin].x = 3.0f;
    pose[HumanBone::LeftFoot] = {-3.0f, 0.0f, 4.0f};
    pose[HumanBone::RightFoot] = {-3.0f, 0.0f, -4.0f};
    pose[HumanBone::LeftUpperArm] = {4.0f, 0.0f, -7.0f};
    pose[HumanBone::RightUpperArm] = {4.0f, 0.0f, 7.0f};
    pose[HumanBone::LeftForearm].x = -12.0f;
    pose[HumanBone::RightForearm].x = -12.0f;
    return pose;
}

ClipPointer MakeIdleClip(const IdleStyle& style) {
    std::vector<PoseKey> keys;
    for (int key = 0; key < KEYS_PER_CYCLE; ++key) {
        const float phase = static_cast<float>(key) / KEYS_PER_CYCLE;
        keys.push_back({phase, IdleKey(style, phase)});
    }
    return MakePoseClip(style.name, style.cycle, true, keys);
}

} // namespace content::characters
