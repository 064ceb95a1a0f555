#include "content/characters/GaitStyle.h"

#include <array>
#include <cmath>
#include <numbers>

namespace content::characters {

namespace {

// Big strides swing the feet far between keys; sixteen keep the planted foot on the ground.
constexpr int KEYS_PER_CYCLE = 16;
constexpr float TAU = 2.0f * std::numbers::pi_v<float>;

// Foot pitch over a leg's cycle, as a share of the foot roll: heel first at landing, flat in
// stance, toes down at push-off, toes clear of the ground while swinging.
constexpr std::array<float, 8> FOOT_PITCH = {-0.7f, 0.0f, 0.0f, 0.3f, 1.0f, 0.5f, -0.3f, -0.5f};

float FootPitch(float phase) {
    const float at = phase * static_cast<float>(FOOT_PITCH.size());
    const auto index = static_cast<size_t>(at) % FOOT_PITCH.size();
    const float blend = at - std::floor(at);
    return FOOT_PITCH[index] * (1.0f - blend) + FOOT_PITCH[(index + 1) % FOOT_PITCH.size()] * blend;
}

struct Leg {
    HumanBone thigh;
    HumanBone shin;
    HumanBone foot;
};

void PoseLeg(BodyPose& pose, const GaitStyle& style, const Leg& leg, float phase) {
    const float angle = TAU * phase;
    const float thigh = -style.stride * std::cos(angle);
    const float swing = std::max(0.0f, -std::sin(angle));
    const float loading = phase < 0.25f ? std::max(0.0f, std::sin(2.0f * angle)) : 0.0f;
    const float knee = style.kneeBase + style.kneeLift * (swing + 0.2f * loading);
    pose[leg.thigh].x = thigh;
    pose[leg.shin].x = knee;
    // The foot keeps level with the ground, then rolls on top of that.
    pose[leg.foot].x = -(thigh + knee) + style.footRoll * FootPitch(phase);
}

BodyPose GaitKey(const GaitStyle& style, float phase) {
    const float angle = TAU * phase;
    BodyPose pose;
    PoseLeg(pose, style, {HumanBone::LeftThigh, HumanBone::LeftShin, HumanBone::LeftFoot}, phase);
    PoseLeg(pose, style, {HumanBone::RightThigh, HumanBone::RightShin, HumanBone::RightFoot},
            std::fmod(phase + 0.5f, 1.0f));

    // Arms swing against the legs: the left arm is back while the left foot is forward.
    const float leftArm = style.armSwing * style.leftArmSwing * std::cos(angle);
    const float rightArm = -style.armSwing * style.rightArmSwing * std::cos(angle);
    pose[HumanBone::LeftUpperArm] = {leftArm, 0.0f, -style.armsOut};
    pose[HumanBone::RightUpperArm] = {rightArm, 0.0f, style.armsOut};
    pose[HumanBone::LeftForearm].x = -(style.elbowBend + 0.6f * std::max(0.0f, -leftArm));
    pose[HumanBone::RightForearm].x = -(style.elbowBend + 0.6f * std::max(0.0f, -rightArm));

    // The pelvis turns the forward leg's hip forward and drops on the swinging side; the
    // trunk turns and tips back against it so the head travels level.
    pose[HumanBone::Hips] = {0.0f, style.twist * std::cos(angle), -style.hipSway * std::sin(angle)};
    pose[HumanBone::Spine] = {style.lean * 0.4f, 0.0f, 0.7f * style.hipSway * std::sin(angle)};
    pose[HumanBone::Chest] = {style.lean * 0.6f, -1.6f * style.twist * std::cos(angle), 0.0f};
    pose[HumanBone::Neck] = {-style.lean * 0.5f, 0.6f * style.twist * std::cos(angle), 0.0f};
    pose[HumanBone::Head] = {-style.lean * 0.3f + style.headBob * std::cos(2.0f * angle), 0.0f,
                             0.0f};
    pose.hips.x = -0.006f * style.hipSway * std::sin(angle);

    pose = PlantFeet(pose + style.hold);
    // Each push-off throws the body up for a moment.
    pose.hips.y += style.flight * std::max(0.0f, std::cos(2.0f * (angle - TAU * 0.375f)));
    return pose;
}

} // namespace

ClipPointer MakeGaitClip(const GaitStyle& style) {
    std::vector<PoseKey> keys;
    for (int key = 0; key < KEYS_PER_CYCLE; ++key) {
        const float phase = static_cast<float>(key) / KEYS_PER_CYCLE;
        keys.push_back({phase, GaitKey(style, phase)});
    }
    return MakePoseClip(style.name, style.cycle, true, keys);
}

} // namespace content::characters
