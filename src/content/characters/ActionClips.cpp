/*
 * Writes the characters' action animations as key poses in code. Small helpers such as Legs,
 * Crouch and StandingArms give partial poses, which are added together with + into the pose of one
 * key; MakePoseClip turns a list of keys into a named clip with a length and a looping flag. Key
 * times are fractions of the clip, not seconds, so one list can serve clips of different lengths.
 * MakeActionClips is the way in and fills the whole set.
 */
#include "content/characters/ActionClips.h"

namespace content::characters {

namespace {

using B = HumanBone;

// Vertical offset of the hips for a body lying flat. The three falls end at this height or up to
// 0.05 above it, depending on how the body comes to rest.
constexpr float HIPS_LYING = -0.77f;

// Bends both legs alike, in degrees about x. A pose that needs the legs apart, such as the kick,
// lists its bones itself.
BodyPose Legs(float thigh, float shin, float foot = 0.0f) {
    return PoseOf({{B::LeftThigh, {thigh, 0.0f, 0.0f}},
                   {B::RightThigh, {thigh, 0.0f, 0.0f}},
                   {B::LeftShin, {shin, 0.0f, 0.0f}},
                   {B::RightShin, {shin, 0.0f, 0.0f}},
                   {B::LeftFoot, {foot, 0.0f, 0.0f}},
                   {B::RightFoot, {foot, 0.0f, 0.0f}}});
}

// Scales the whole crouch in proportion: depth 1 lowers the hips by 0.22 with thighs at -45 and
// shins at 85, while the 1.1 used by the jump kick gives 0.242, -49.5 and 93.5. Hip drop and leg
// bend have to change together, or the feet leave the ground or sink into it.
BodyPose Crouch(float depth) {
    return PoseOf({{B::Hips, {15.0f * depth, 0.0f, 0.0f}}}, {0.0f, -0.22f * depth, 0.0f}) +
           Legs(-45.0f * depth, 85.0f * depth, -35.0f * depth);
}

// The neutral arms that the kick, the brag and the hiding clips start from or return to, so that
// they join up with a standing body.
BodyPose StandingArms() {
    return BothArms({4.0f, 0.0f, -7.0f}, {-12.0f, 0.0f, 0.0f});
}

// Starts and ends in the same full crouch, for take-off and landing. The keys between do not
// offset the hips, so the clip gives only the shape of the body in the air and no height of its
// own.
ClipPointer Jump() {
    return MakePoseClip(
        "Jump", 1.2f, false,
        {{0.0f, Crouch(1.0f) + BothArms({40.0f, 0.0f, -20.0f}, {-10.0f, 0.0f, 0.0f})},
         {0.12f, Legs(15.0f, 10.0f, 20.0f) +
                     BothArms({-150.0f, 0.0f, -30.0f}, {-10.0f, 0.0f, 0.0f}) +
                     PoseOf({{B::Hips, {-5.0f, 0.0f, 0.0f}}})},
         {0.35f, Legs(-85.0f, 110.0f) + BothArms({-40.0f, 0.0f, -70.0f}, {-40.0f, 0.0f, 0.0f}) +
                     PoseOf({{B::Hips, {10.0f, 0.0f, 0.0f}}, {B::Head, {-10.0f, 0.0f, 0.0f}}})},
         {0.6f, PoseOf({{B::LeftThigh, {-50.0f, 0.0f, -15.0f}},
                        {B::RightThigh, {25.0f, 0.0f, 15.0f}},
                        {B::LeftShin, {30.0f, 0.0f, 0.0f}},
                        {B::RightShin, {60.0f, 0.0f, 0.0f}}}) +
                    BothArms({-90.0f, 0.0f, -80.0f}, {-10.0f, 0.0f, 0.0f})},
         {0.85f,
          Legs(-40.0f, 40.0f, -10.0f) + BothArms({-60.0f, 0.0f, -40.0f}, {-20.0f, 0.0f, 0.0f})},
         {1.0f, Crouch(1.0f) + BothArms({-30.0f, 0.0f, -30.0f}, {-30.0f, 0.0f, 0.0f})}});
}

// The kick lands while the rules pull the player onto the victim (0.47 to 0.5).
ClipPointer JumpKick() {
    // Used for two keys in a row, at 0.47 and 0.55, so the leg stays stretched for about 0.1 of
    // the 1.2 seconds while only the body's offset drifts. The right shin is named at zero on
    // purpose: it comes from 100 degrees at the key before, and that change is the snap of the
    // kick.
    const BodyPose kick = PoseOf({{B::Hips, {-25.0f, 0.0f, 0.0f}},
                                  {B::Spine, {-15.0f, 0.0f, 0.0f}},
                                  {B::RightThigh, {-105.0f, 0.0f, 0.0f}},
                                  {B::RightShin, {0.0f, 0.0f, 0.0f}},
                                  {B::RightFoot, {20.0f, 0.0f, 0.0f}},
                                  {B::LeftThigh, {25.0f, 0.0f, 0.0f}},
                                  {B::LeftShin, {50.0f, 0.0f, 0.0f}}}) +
                          BothArms({30.0f, 0.0f, -70.0f}, {-20.0f, 0.0f, 0.0f});
    // The forward offset grows from 0.2 through 0.4 to 0.45, shrinks to 0.3 and is gone at the
    // last key, so the body finishes back over its own origin.
    return MakePoseClip(
        "Jump Kick", 1.2f, false,
        {{0.0f, StandingArms()},
         {0.2f, Crouch(1.1f) + BothArms({40.0f, 0.0f, -20.0f}, {-20.0f, 0.0f, 0.0f})},
         {0.35f, PoseOf({{B::Hips, {-10.0f, 0.0f, 0.0f}},
                         {B::RightThigh, {-90.0f, 0.0f, 0.0f}},
                         {B::RightShin, {100.0f, 0.0f, 0.0f}},
                         {B::LeftThigh, {20.0f, 0.0f, 0.0f}},
                         {B::LeftShin, {40.0f, 0.0f, 0.0f}}},
                        {0.0f, 0.35f, 0.2f}) +
                     BothArms({-60.0f, 0.0f, -60.0f}, {-30.0f, 0.0f, 0.0f})},
         {0.47f, kick + PoseOf({}, {0.0f, 0.45f, 0.4f})},
         {0.55f, kick + PoseOf({}, {0.0f, 0.4f, 0.45f})},
         {0.75f, Crouch(1.0f) + PoseOf({}, {0.0f, 0.0f, 0.3f}) +
                     BothArms({-40.0f, 0.0f, -40.0f}, {-30.0f, 0.0f, 0.0f})},
         {1.0f, StandingArms() + PoseOf({{B::Chest, {-6.0f, 0.0f, 0.0f}}})}});
}

// Upper body only: trips forward, windmills, recovers; the legs are the run's.
ClipPointer Stumble() {
    // The first and last keys hold the same slight lean of 3 degrees, so the clip enters and
    // leaves in one posture. Adding a hip or leg bone here would disturb the run underneath.
    return MakePoseClip(
        "Stumble", 0.8f, false,
        {{0.0f, PoseOf({{B::Spine, {3.0f, 0.0f, 0.0f}}})},
         {0.2f, PoseOf({{B::Spine, {25.0f, 0.0f, 0.0f}},
                        {B::Chest, {18.0f, 0.0f, 0.0f}},
                        {B::Head, {-15.0f, 0.0f, 0.0f}}}) +
                    BothArms({-70.0f, 0.0f, -55.0f}, {-20.0f, 0.0f, 0.0f})},
         {0.45f, PoseOf({{B::Spine, {30.0f, 0.0f, 0.0f}},
                         {B::Chest, {10.0f, 15.0f, 0.0f}},
                         {B::LeftUpperArm, {-150.0f, 0.0f, -40.0f}},
                         {B::RightUpperArm, {20.0f, 0.0f, 50.0f}},
                         {B::LeftForearm, {-20.0f, 0.0f, 0.0f}},
                         {B::RightForearm, {-20.0f, 0.0f, 0.0f}}})},
         {0.7f, PoseOf({{B::Spine, {12.0f, 0.0f, 0.0f}}, {B::Chest, {5.0f, 0.0f, 0.0f}}}) +
                    BothArms({-20.0f, 0.0f, -25.0f}, {-30.0f, 0.0f, 0.0f})},
         {1.0f, PoseOf({{B::Spine, {3.0f, 0.0f, 0.0f}}})}});
}

// Hit in the chest: recoils, buckles at the knees and falls on its back.
std::vector<PoseKey> ShotDown() {
    // Returned as keys and not as a clip, because two deaths of different length are made from it:
    // the key at 0.7 falls at 0.98 seconds in the 1.4 second one and at 0.77 in the 1.1 second
    // one. At 0.85 the hips overshoot to -93 degrees and 0.03 below lying height, then settle,
    // which reads as the impact.
    return {
        {0.0f, PoseOf({{B::Chest, {-18.0f, 0.0f, 0.0f}}, {B::Head, {-25.0f, 0.0f, 0.0f}}}) +
                   BothArms({-30.0f, 0.0f, -40.0f}, {-20.0f, 0.0f, 0.0f})},
        {0.2f, PoseOf({{B::Hips, {-10.0f, 0.0f, 0.0f}},
                       {B::Spine, {-10.0f, 0.0f, 0.0f}},
                       {B::LeftThigh, {-25.0f, 0.0f, 0.0f}}},
                      {0.0f, -0.08f, -0.1f}) +
                   BothArms({-50.0f, 0.0f, -55.0f}, {-20.0f, 0.0f, 0.0f})},
        {0.45f, PoseOf({{B::Hips, {-25.0f, 0.0f, 0.0f}}}, {0.0f, -0.45f, -0.25f}) +
                    Legs(-60.0f, 100.0f) + BothArms({-40.0f, 0.0f, -60.0f}, {-30.0f, 0.0f, 0.0f})},
        {0.7f, PoseOf({{B::Hips, {-80.0f, 0.0f, 0.0f}}}, {0.0f, -0.72f, -0.6f}) +
                   Legs(-40.0f, 60.0f) + BothArms({-110.0f, 0.0f, -60.0f}, {-20.0f, 0.0f, 0.0f})},
        {0.85f, PoseOf({{B::Hips, {-93.0f, 0.0f, 0.0f}}}, {0.0f, HIPS_LYING - 0.03f, -0.75f}) +
                    Legs(-20.0f, 30.0f) + BothArms({-90.0f, 0.0f, -75.0f}, {-10.0f, 0.0f, 0.0f})},
        {1.0f, PoseOf({{B::Hips, {-90.0f, 0.0f, 0.0f}}, {B::Head, {0.0f, 40.0f, 0.0f}}},
                      {0.0f, HIPS_LYING, -0.75f}) +
                   Legs(-10.0f, 20.0f) + BothArms({-90.0f, 0.0f, -80.0f}, {-10.0f, 0.0f, 0.0f})},
    };
}

// The mirror of the backward fall: the hips pitch to +90 instead of -90 and the body travels
// forward by 0.7 instead of back. The head ends turned 60 degrees aside, so the face is not
// pressed straight into the ground.
std::vector<PoseKey> FallOnFace() {
    return {
        {0.0f, PoseOf({{B::Chest, {15.0f, 0.0f, 0.0f}}, {B::Head, {20.0f, 0.0f, 0.0f}}}) +
                   BothArms({-20.0f, 0.0f, -30.0f}, {-30.0f, 0.0f, 0.0f})},
        {0.3f, PoseOf({{B::Hips, {30.0f, 0.0f, 0.0f}}}, {0.0f, -0.3f, 0.2f}) + Legs(-30.0f, 60.0f) +
                   BothArms({-70.0f, 0.0f, -30.0f}, {-20.0f, 0.0f, 0.0f})},
        {0.65f, PoseOf({{B::Hips, {85.0f, 0.0f, 0.0f}}}, {0.0f, HIPS_LYING + 0.03f, 0.65f}) +
                    BothArms({-120.0f, 0.0f, -50.0f}, {-30.0f, 0.0f, 0.0f})},
        {1.0f, PoseOf({{B::Hips, {90.0f, 0.0f, 0.0f}}, {B::Head, {0.0f, -60.0f, 0.0f}}},
                      {0.0f, HIPS_LYING + 0.02f, 0.7f}) +
                   BothArms({-30.0f, 0.0f, -70.0f}, {-20.0f, 0.0f, 0.0f})},
    };
}

// The hips turn through 120, 230 and 270 degrees while rolling to 88, so the body lands on its
// side. Each step is under half a turn; with a wider one, a blend that takes the shortest way
// would spin backwards.
std::vector<PoseKey> SpinDown() {
    return {
        {0.0f, PoseOf({{B::Chest, {0.0f, 40.0f, 0.0f}}, {B::Head, {0.0f, 30.0f, 10.0f}}}) +
                   BothArms({-30.0f, 0.0f, -70.0f}, {-10.0f, 0.0f, 0.0f})},
        {0.3f, PoseOf({{B::Hips, {0.0f, 120.0f, -20.0f}}}, {-0.1f, -0.2f, 0.0f}) +
                   BothArms({-60.0f, 0.0f, -90.0f}, {-10.0f, 0.0f, 0.0f})},
        {0.6f, PoseOf({{B::Hips, {0.0f, 230.0f, 60.0f}}}, {-0.35f, -0.55f, 0.1f}) +
                   Legs(-30.0f, 50.0f) + BothArms({-90.0f, 0.0f, -60.0f}, {-20.0f, 0.0f, 0.0f})},
        {1.0f, PoseOf({{B::Hips, {0.0f, 270.0f, 88.0f}}}, {-0.6f, HIPS_LYING + 0.05f, 0.1f}) +
                   Legs(-40.0f, 60.0f) + BothArms({-80.0f, 0.0f, -30.0f}, {-60.0f, 0.0f, 0.0f})},
    };
}

// The one looping clip here, and the one without a key at 1.0: the pose to return to after 0.75 is
// the first key.
ClipPointer Celebrate() {
    // The sign of the height picks the legs. Above zero, as with 0.14, they hang loosely with the
    // toes down; at or below zero, as with -0.05, the knees bend deeper and the feet tilt the
    // other way to take the weight.
    const auto hop = [](float height, float twist, glm::vec3 arms, float elbows) {
        return PoseOf({{B::Chest, {-5.0f, twist, 0.0f}}, {B::Head, {-12.0f, 0.0f, 0.0f}}},
                      {0.0f, height, 0.0f}) +
               Legs(height > 0.0f ? -20.0f : -30.0f, height > 0.0f ? 40.0f : 55.0f,
                    height > 0.0f ? 20.0f : -25.0f) +
               BothArms(arms, {elbows, 0.0f, 0.0f});
    };
    // Two hops to a loop, with the chest twisted 15 degrees to one side and then to the other.
    return MakePoseClip("Celebrate", 1.0f, true,
                        {{0.0f, hop(-0.05f, 0.0f, {-150.0f, 0.0f, -30.0f}, -10.0f)},
                         {0.25f, hop(0.14f, 15.0f, {-172.0f, 0.0f, -20.0f}, -5.0f)},
                         {0.5f, hop(-0.08f, 0.0f, {-120.0f, 0.0f, -40.0f}, -55.0f)},
                         {0.75f, hop(0.14f, -15.0f, {-172.0f, 0.0f, -20.0f}, -5.0f)}});
}

// The bend is spread along the spine: 40, 30, 25, 20 and 15 degrees add up to 130 at the head. The
// hips drop by 0.55 to bring the curled body down. Both hiding clips share this pose, so a change
// here keeps them matched.
BodyPose Ball() {
    return PoseOf({{B::Hips, {40.0f, 0.0f, 0.0f}},
                   {B::Spine, {30.0f, 0.0f, 0.0f}},
                   {B::Chest, {25.0f, 0.0f, 0.0f}},
                   {B::Neck, {20.0f, 0.0f, 0.0f}},
                   {B::Head, {15.0f, 0.0f, 0.0f}}},
                  {0.0f, -0.55f, 0.0f}) +
           Legs(-130.0f, 150.0f, -20.0f) +
           BothArms({-60.0f, 25.0f, -10.0f}, {-110.0f, 40.0f, 0.0f});
}

ClipPointer Brag() {
    // A squeeze of 25 folds the forearms from -90 to -115 degrees. The head turns by the opposite
    // of the chest's angle, so the face keeps looking ahead while the torso swings.
    const auto flex = [](float squeeze, float turn) {
        return BothArms({0.0f, 0.0f, -90.0f}, {0.0f, 0.0f, -90.0f - squeeze}) +
               PoseOf({{B::Chest, {-8.0f, turn, 0.0f}}, {B::Head, {-10.0f, -turn, 10.0f}}});
    };
    return MakePoseClip("Brag", 1.6f, false,
                        {{0.0f, StandingArms()},
                         {0.15f, flex(0.0f, 0.0f)},
                         {0.35f, flex(25.0f, 15.0f)},
                         {0.55f, flex(10.0f, -15.0f)},
                         {0.75f, flex(25.0f, 15.0f)},
                         {0.9f, flex(15.0f, 0.0f)},
                         {1.0f, StandingArms()}});
}

} // namespace

ActionClips MakeActionClips() {
    ActionClips clips;
    clips.jump = Jump();
    clips.jumpKick = JumpKick();
    clips.stumble = Stumble();
    clips.die = MakePoseClip("Die", 1.4f, false, ShotDown());
    // The first ally death reuses the keys of `die`, played in 1.1 seconds instead of 1.4.
    clips.allyDeaths = {MakePoseClip("Die Backwards", 1.1f, false, ShotDown()),
                        MakePoseClip("Die On Face", 1.0f, false, FallOnFace()),
                        MakePoseClip("Die Spinning", 1.2f, false, SpinDown())};
    clips.celebrate = Celebrate();
    // The ball is reached at 0.6, that is after 0.36 seconds, and repeated at 1.0 so that the clip
    // holds still to its end.
    clips.hiddenOn = MakePoseClip("Hidden On", 0.6f, false,
                                  {{0.0f, StandingArms()}, {0.6f, Ball()}, {1.0f, Ball()}});
    // Starts in the very pose where Hidden On ends, so the two join without a jump. The middle key
    // is the same ball at four tenths strength: thighs at -52 degrees instead of -130.
    clips.hiddenOff = MakePoseClip("Hidden Off", 0.5f, false,
                                   {{0.0f, Ball()}, {0.5f, Ball() * 0.4f}, {1.0f, StandingArms()}});
    clips.brag = Brag();
    return clips;
}

} // namespace content::characters
