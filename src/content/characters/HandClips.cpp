#include "content/characters/HandClips.h"

namespace content::characters {

namespace {

using B = HumanBone;

BodyPose LeftArm(glm::vec3 upperArm, glm::vec3 forearm, glm::vec3 chest) {
    return PoseOf({{B::LeftUpperArm, upperArm}, {B::LeftForearm, forearm}, {B::Chest, chest}});
}

// A wide horizontal swing: the arm winds back and out, sweeps through straight out to the side
// at the impact, and carries on across the front.
ClipPointer HookLeft() {
    return MakePoseClip(
        "Hook L", SLAP_LENGTH, false,
        {{0.0f, LeftArm({-20.0f, 0.0f, -20.0f}, {-80.0f, 0.0f, 0.0f}, {})},
         {0.28f, LeftArm({0.0f, -60.0f, -85.0f}, {-35.0f, 0.0f, 0.0f}, {0.0f, 28.0f, 0.0f})},
         {SLAP_IMPACT_TIME,
          LeftArm({0.0f, 20.0f, -88.0f}, {-5.0f, 0.0f, 0.0f}, {0.0f, -20.0f, 0.0f})},
         {0.78f, LeftArm({0.0f, 75.0f, -80.0f}, {-40.0f, 0.0f, 0.0f}, {0.0f, -32.0f, 0.0f})},
         {1.0f, LeftArm({-15.0f, 0.0f, -15.0f}, {-60.0f, 0.0f, 0.0f}, {})}});
}

// Drops low, then drives the fist up past the face to its highest at the impact.
ClipPointer UppercutLeft() {
    return MakePoseClip(
        "Uppercut L", SLAP_LENGTH, false,
        {{0.0f, LeftArm({10.0f, 0.0f, -15.0f}, {-100.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f})},
         {0.3f, LeftArm({35.0f, 0.0f, -12.0f}, {-95.0f, 0.0f, 0.0f}, {18.0f, 15.0f, 0.0f})},
         {0.45f, LeftArm({-90.0f, 0.0f, -10.0f}, {-45.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f})},
         {SLAP_IMPACT_TIME,
          LeftArm({-168.0f, 0.0f, -8.0f}, {-12.0f, 0.0f, 0.0f}, {-15.0f, -12.0f, 0.0f})},
         {0.78f, LeftArm({-140.0f, 0.0f, -12.0f}, {-55.0f, 0.0f, 0.0f}, {-8.0f, -6.0f, 0.0f})},
         {1.0f, LeftArm({-15.0f, 0.0f, -15.0f}, {-60.0f, 0.0f, 0.0f}, {})}});
}

// Both hands pulled in, then shoved straight ahead.
ClipPointer Push() {
    const auto arms = [](glm::vec3 upperArm, glm::vec3 forearm, float lean) {
        return BothArms(upperArm, forearm) + PoseOf({{B::Chest, {lean, 0.0f, 0.0f}}});
    };
    return MakePoseClip(
        "Push", SLAP_LENGTH, false,
        {{0.0f, arms({-20.0f, 0.0f, -20.0f}, {-100.0f, 0.0f, 0.0f}, 0.0f)},
         {0.3f, arms({10.0f, 0.0f, -25.0f}, {-125.0f, 0.0f, 0.0f}, -6.0f)},
         {SLAP_IMPACT_TIME, arms({-85.0f, 0.0f, -6.0f}, {-4.0f, 0.0f, 0.0f}, 14.0f)},
         {0.78f, arms({-80.0f, 0.0f, -8.0f}, {-15.0f, 0.0f, 0.0f}, 10.0f)},
         {1.0f, arms({-15.0f, 0.0f, -12.0f}, {-60.0f, 0.0f, 0.0f}, 0.0f)}});
}

} // namespace

HandClips MakeHandClips() {
    HandClips clips;
    clips.hookL = HookLeft();
    clips.hookR = MirrorClip(clips.hookL, "Hook R");
    clips.uppercutL = UppercutLeft();
    clips.uppercutR = MirrorClip(clips.uppercutL, "Uppercut R");
    clips.push = Push();
    return clips;
}

} // namespace content::characters
