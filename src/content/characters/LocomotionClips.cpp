/*
 * Builds the set of looping clips for standing, walking, jogging, running, cycling and waving.
 * Small builders start from a base style and override a few numbers; MakeIdleClip or MakeGaitClip
 * then turns each style into keys, while Cycling writes its keys itself. List order carries over
 * into the clip vectors, so inserting or reordering a style shifts the index of those after it.
 * Holds and gestures are added to angles already there, so a pose meant to replace the arms needs
 * them zeroed first.
 */
#include "content/characters/LocomotionClips.h"

#include "content/characters/GaitStyle.h"
#include "content/characters/IdleStyle.h"

#include <cmath>
#include <numbers>

namespace content::characters {

namespace {

using B = HumanBone;

GaitStyle Walk(std::string name) {
    GaitStyle style;
    style.name = std::move(name);
    style.cycle = 1.0f;
    style.stride = 27.0f;
    return style;
}

GaitStyle Run(std::string name) {
    GaitStyle style;
    style.name = std::move(name);
    style.cycle = 0.56f;
    style.stride = 42.0f;
    style.kneeLift = 85.0f;
    style.kneeBase = 10.0f;
    style.footRoll = 20.0f;
    style.armSwing = 42.0f;
    style.elbowBend = 75.0f;
    style.armsOut = 9.0f;
    style.lean = 10.0f;
    style.hipSway = 2.0f;
    style.twist = 8.0f;
    style.flight = 0.06f;
    style.headBob = 3.0f;
    return style;
}

// Starts from Run, so the values not set here (foot roll 20, arms out 9, hip sway 2, twist 8, head
// bob 3) follow any change to Run.
GaitStyle Jog(std::string name) {
    GaitStyle style = Run(std::move(name));
    style.cycle = 0.72f;
    style.stride = 30.0f;
    style.kneeLift = 60.0f;
    style.kneeBase = 8.0f;
    style.armSwing = 24.0f;
    style.elbowBend = 80.0f;
    style.lean = 5.0f;
    style.flight = 0.03f;
    return style;
}

std::vector<GaitStyle> StreetWalks() {
    // Indices matter: 0 athletic, 1 and 5 women, 2 the plain walker and cops, 3 the player's
    // walking start; random walkers draw from 2 to the second-to-last.
    GaitStyle athletic = Walk("Walk Athletic");
    athletic.stride = 30.0f;
    athletic.armSwing = 24.0f;
    athletic.armsOut = 15.0f;
    athletic.twist = 7.0f;
    // The hold adds to the lean: the chest gets 0.6 of the default 3 degrees, 1.8, and ends at
    // -3.2, tipped slightly back.
    athletic.hold = PoseOf({{B::Chest, {-5.0f, 0.0f, 0.0f}}});
    GaitStyle brisk = Walk("Walk Female Brisk");
    brisk.cycle = 0.82f;
    brisk.stride = 24.0f;
    brisk.hipSway = 7.0f;
    brisk.twist = 3.0f;
    brisk.armsOut = 4.0f;
    brisk.armSwing = 16.0f;
    brisk.elbowBend = 20.0f;
    GaitStyle casual = Walk("Walk Casual");
    GaitStyle relaxed = Walk("Walk Relaxed");
    relaxed.cycle = 1.1f;
    relaxed.stride = 25.0f;
    relaxed.armSwing = 14.0f;
    relaxed.lean = 1.0f;
    relaxed.headBob = 1.0f;
    GaitStyle hurried = Walk("Walk Hurried");
    hurried.cycle = 0.8f;
    hurried.stride = 32.0f;
    hurried.armSwing = 28.0f;
    hurried.elbowBend = 30.0f;
    hurried.lean = 8.0f;
    GaitStyle sway = Walk("Walk Female Sway");
    sway.cycle = 0.95f;
    sway.stride = 22.0f;
    sway.hipSway = 9.0f;
    sway.twist = 2.0f;
    sway.armsOut = 5.0f;
    sway.armSwing = 12.0f;
    sway.elbowBend = 22.0f;
    sway.headBob = 1.0f;
    GaitStyle stroll = Walk("Walk Stroll");
    stroll.cycle = 1.3f;
    stroll.stride = 20.0f;
    stroll.kneeLift = 30.0f;
    stroll.armSwing = 7.0f;
    stroll.lean = 0.0f;
    GaitStyle heavy = Walk("Walk Heavy");
    heavy.cycle = 1.25f;
    heavy.stride = 22.0f;
    heavy.armsOut = 16.0f;
    heavy.hipSway = 6.0f;
    heavy.twist = 3.0f;
    heavy.kneeBase = 8.0f;
    heavy.headBob = 3.0f;
    // The returned order must match the indices listed above, not the order in which the styles
    // are written.
    return {athletic, brisk, casual, relaxed, hurried, sway, stroll, heavy};
}

std::vector<GaitStyle> FinishWalks() {
    GaitStyle proud = Walk("Walk Proud");
    proud.cycle = 1.05f;
    proud.armSwing = 22.0f;
    proud.hold = PoseOf({{B::Chest, {-8.0f, 0.0f, 0.0f}}, {B::Head, {-6.0f, 0.0f, 0.0f}}});
    GaitStyle tired = Walk("Walk Tired");
    tired.cycle = 1.35f;
    tired.stride = 18.0f;
    tired.kneeBase = 8.0f;
    tired.lean = 14.0f;
    tired.armSwing = 5.0f;
    tired.elbowBend = 5.0f;
    // The gait tips the head back by 0.3 of the lean, 4.2 degrees here, so 18 leaves it hanging
    // about 13.8 forward.
    tired.hold = PoseOf({{B::Head, {18.0f, 0.0f, 0.0f}}});
    GaitStyle texting = Walk("Walk Texting");
    texting.cycle = 1.15f;
    texting.stride = 22.0f;
    // Stopping the swing keeps the phone arm still, but the default elbow bend of 12 still
    // applies: with the hold the forearm is bent 97 degrees.
    texting.rightArmSwing = 0.0f;
    texting.hold = PoseOf({{B::RightUpperArm, {-40.0f, 0.0f, -10.0f}},
                           {B::RightForearm, {-85.0f, 0.0f, 0.0f}},
                           {B::Head, {22.0f, 0.0f, 0.0f}}});
    GaitStyle swagger = Walk("Walk Swagger");
    swagger.cycle = 1.1f;
    swagger.stride = 26.0f;
    // A large twist does not swing the face about: hips, chest and neck take 1, -1.6 and 0.6 times
    // it, which sums to zero at the head.
    swagger.twist = 12.0f;
    swagger.armsOut = 14.0f;
    swagger.armSwing = 26.0f;
    swagger.hipSway = 5.0f;
    swagger.headBob = 4.0f;
    GaitStyle shuffle = Walk("Walk Shuffle");
    shuffle.cycle = 0.8f;
    shuffle.stride = 12.0f;
    shuffle.kneeLift = 15.0f;
    shuffle.footRoll = 4.0f;
    shuffle.armSwing = 6.0f;
    shuffle.lean = 6.0f;
    GaitStyle march = Walk("Walk Marching");
    march.cycle = 0.95f;
    march.stride = 34.0f;
    march.kneeLift = 70.0f;
    march.armSwing = 40.0f;
    march.elbowBend = 2.0f;
    march.lean = 0.0f;
    march.headBob = 0.0f;
    march.twist = 2.0f;
    GaitStyle bouncy = Walk("Walk Bouncy");
    bouncy.cycle = 0.85f;
    bouncy.kneeLift = 50.0f;
    bouncy.armSwing = 24.0f;
    bouncy.headBob = 5.0f;
    // The one walk in these lists with flight: the hips rise up to 0.05 units after each push-off,
    // on top of the planted pose.
    bouncy.flight = 0.05f;
    GaitStyle cold = Walk("Walk Cold");
    cold.cycle = 0.75f;
    cold.stride = 18.0f;
    cold.leftArmSwing = 0.0f;
    cold.rightArmSwing = 0.0f;
    cold.hold = BothArms({-30.0f, 20.0f, 10.0f}, {-90.0f, 0.0f, 0.0f}) +
                PoseOf({{B::Chest, {10.0f, 0.0f, 0.0f}}, {B::Neck, {10.0f, 0.0f, 0.0f}}});
    GaitStyle pockets = Walk("Walk Hands In Pockets");
    // Keeps 15 percent of the default 18 degree swing, about 2.7 degrees each way, so the upper
    // arms barely stir while the hands stay put.
    pockets.leftArmSwing = 0.15f;
    pockets.rightArmSwing = 0.15f;
    pockets.twist = 6.0f;
    pockets.hold = BothArms({8.0f, 0.0f, -8.0f}, {-25.0f, 0.0f, 0.0f}) +
                   PoseOf({{B::Chest, {3.0f, 0.0f, 0.0f}}});
    GaitStyle power = Walk("Walk Power");
    power.cycle = 0.85f;
    power.stride = 32.0f;
    power.armSwing = 40.0f;
    // The elbow closes further as the arm comes forward: 0.6 of the 40 degree swing adds 24, so it
    // peaks at 114.
    power.elbowBend = 90.0f;
    power.hipSway = 6.0f;
    power.twist = 8.0f;
    return {proud, tired, texting, swagger, shuffle, march, bouncy, cold, pockets, power};
}

std::vector<GaitStyle> Joggings() {
    GaitStyle light = Jog("Jog Light");
    GaitStyle steady = Jog("Jog Steady");
    steady.cycle = 0.66f;
    steady.stride = 34.0f;
    steady.armSwing = 30.0f;
    steady.lean = 8.0f;
    GaitStyle parcel = Jog("Jog Carrying");
    parcel.cycle = 0.7f;
    parcel.leftArmSwing = 0.0f;
    parcel.rightArmSwing = 0.0f;
    // With no swing and no elbow bend of its own, the gait leaves the forearms entirely to the
    // hold. The arms-out angle inherited from Run still adds to the upper arms.
    parcel.elbowBend = 0.0f;
    parcel.hold = BothArms({-35.0f, 0.0f, -12.0f}, {-60.0f, 15.0f, 0.0f});
    return {light, steady, parcel};
}

IdleStyle Idle(std::string name) {
    IdleStyle style;
    style.name = std::move(name);
    style.stance = RelaxedStance();
    return style;
}

BodyPose ArmsCrossed() {
    return BothArms({-25.0f, 0.0f, -12.0f}, {-95.0f, 70.0f, 0.0f});
}

BodyPose HandsOnHips() {
    return BothArms({10.0f, 0.0f, -45.0f}, {-10.0f, 0.0f, 90.0f});
}

// Zeroes the named bones in its own copy of the pose. Adding poses sums their angles, so a bone
// must be cleared before a new angle can stand for the whole bend.
BodyPose Without(BodyPose pose, std::initializer_list<B> bones) {
    for (const B bone : bones) {
        pose[bone] = glm::vec3(0.0f);
    }
    return pose;
}

// Keeps the relaxed legs and feet but swaps in the given arm angles unchanged. Without the
// clearing, the relaxed 12 degree elbow bend would be added to them.
BodyPose WithArms(const BodyPose& arms) {
    return Without(RelaxedStance(),
                   {B::LeftUpperArm, B::RightUpperArm, B::LeftForearm, B::RightForearm}) +
           arms;
}

std::vector<IdleStyle> StreetIdles() {
    IdleStyle breathing = Idle("Idle Breathing");
    breathing.look = 6.0f;
    IdleStyle lookAround = Idle("Idle Look Around");
    lookAround.cycle = 4.0f;
    lookAround.look = 45.0f;
    IdleStyle crossed = Idle("Idle Arms Crossed");
    // Only the forearms are cleared, so they bend by exactly 95 degrees; the upper arms keep their
    // relaxed angles and the crossed ones add to those.
    crossed.stance = Without(RelaxedStance(), {B::LeftForearm, B::RightForearm}) + ArmsCrossed();
    crossed.look = 12.0f;
    IdleStyle hips = Idle("Idle Hands On Hips");
    hips.stance = WithArms(HandsOnHips());
    hips.weightShift = 0.03f;
    return {breathing, lookAround, crossed, hips};
}

std::vector<IdleStyle> FinishIdles() {
    IdleStyle phone = Idle("Idle Phone");
    // Added straight onto the relaxed arm: the right forearm ends at -12 - 128 = -140 degrees and
    // the upper arm is 7 + 18 = 25 out to the side.
    phone.stance = RelaxedStance() + PoseOf({{B::RightUpperArm, {-20.0f, 0.0f, 18.0f}},
                                             {B::RightForearm, {-128.0f, 0.0f, 0.0f}},
                                             {B::Head, {0.0f, 0.0f, -8.0f}}});
    phone.look = 10.0f;
    IdleStyle watch = Idle("Idle Check Watch");
    // A gesture is relative to the stance too: at its peak the left forearm reaches -12 - 78 =
    // -90. That peak falls at phase 0.55, about 1.76 seconds into the default 3.2 second cycle.
    watch.gesture = PoseOf({{B::LeftUpperArm, {-40.0f, 0.0f, 0.0f}},
                            {B::LeftForearm, {-78.0f, 60.0f, 0.0f}},
                            {B::Head, {20.0f, -15.0f, 0.0f}}});
    watch.gestureFrom = 0.35f;
    watch.gestureTo = 0.75f;
    IdleStyle stretch = Idle("Idle Stretch");
    stretch.cycle = 4.0f;
    // The small positive forearm angle nearly cancels the relaxed bend of -12, leaving the raised
    // arms almost straight at -2.
    stretch.gesture = BothArms({-165.0f, 0.0f, 10.0f}, {10.0f, 0.0f, 0.0f}) +
                      PoseOf({{B::Chest, {-10.0f, 0.0f, 0.0f}}, {B::Head, {-12.0f, 0.0f, 0.0f}}});
    stretch.gestureFrom = 0.2f;
    stretch.gestureTo = 0.65f;
    IdleStyle tap = Idle("Idle Tap Foot");
    tap.gesture = PoseOf({{B::RightFoot, {-18.0f, 0.0f, 0.0f}}});
    tap.gestureFrom = 0.15f;
    tap.gestureTo = 0.85f;
    // Six beats make three full swings, and the amount goes negative in between, so the foot tips
    // both ways from its resting angle.
    tap.gestureBeats = 6;
    IdleStyle scratch = Idle("Idle Scratch Head");
    scratch.gesture = PoseOf({{B::RightUpperArm, {-60.0f, 0.0f, 45.0f}},
                              {B::RightForearm, {-118.0f, 0.0f, 0.0f}},
                              {B::Head, {8.0f, 0.0f, 10.0f}}});
    scratch.gestureFrom = 0.25f;
    scratch.gestureTo = 0.75f;
    IdleStyle pockets = Idle("Idle Hands In Pockets");
    // The arms are replaced rather than added, so 25 degrees is the whole elbow bend. The walk
    // with hands in pockets differs: there the gait's own elbow bend comes on top.
    pockets.stance = WithArms(BothArms({10.0f, 0.0f, -8.0f}, {-25.0f, 0.0f, 0.0f}));
    pockets.weightShift = 0.035f;
    pockets.look = 15.0f;
    IdleStyle talking = Idle("Idle Talking");
    talking.cycle = 2.5f;
    talking.nod = 4.0f;
    talking.gesture = BothArms({-10.0f, 0.0f, -10.0f}, {-55.0f, -30.0f, 0.0f});
    talking.gestureFrom = 0.1f;
    talking.gestureTo = 0.9f;
    // An odd count makes the amount cross zero at the window's middle instead of peaking, so the
    // second half mirrors the first with the sign turned.
    talking.gestureBeats = 3;
    IdleStyle dance = Idle("Idle Dance");
    dance.cycle = 2.0f;
    dance.bob = 9.0f;
    // Eight bobs in 2 seconds is one every quarter second, and the most that the idle's sixteen
    // keys can show.
    dance.beats = 8;
    dance.gesture = BothArms({-30.0f, 0.0f, -35.0f}, {-60.0f, 0.0f, 0.0f});
    // A window over the whole cycle still loops smoothly, because the amount is 0 at both ends.
    dance.gestureFrom = 0.0f;
    dance.gestureTo = 1.0f;
    dance.gestureBeats = 4;
    IdleStyle yawn = Idle("Idle Yawn");
    yawn.cycle = 4.0f;
    yawn.gesture = BothArms({-70.0f, 0.0f, -45.0f}, {-50.0f, 0.0f, 0.0f}) +
                   PoseOf({{B::Head, {-22.0f, 0.0f, 0.0f}}, {B::Chest, {-8.0f, 0.0f, 0.0f}}});
    yawn.gestureFrom = 0.3f;
    yawn.gestureTo = 0.7f;
    IdleStyle shrug = Idle("Idle Shrug");
    shrug.gesture = PoseOf({{B::LeftShoulder, {0.0f, 0.0f, -15.0f}},
                            {B::RightShoulder, {0.0f, 0.0f, 15.0f}},
                            {B::Head, {0.0f, 0.0f, 8.0f}}}) +
                    BothArms({-5.0f, 0.0f, -18.0f}, {-60.0f, -45.0f, 0.0f});
    shrug.gestureFrom = 0.35f;
    shrug.gestureTo = 0.65f;
    IdleStyle impatient = Idle("Idle Impatient");
    impatient.stance = WithArms(HandsOnHips());
    impatient.weightShift = 0.045f;
    impatient.look = 30.0f;
    impatient.gesture = PoseOf({{B::LeftFoot, {-16.0f, 0.0f, 0.0f}}});
    impatient.gestureFrom = 0.5f;
    impatient.gestureTo = 0.95f;
    impatient.gestureBeats = 4;
    IdleStyle shy = Idle("Idle Shy");
    shy.stance = WithArms(BothArms({-12.0f, 0.0f, 6.0f}, {-40.0f, 40.0f, 0.0f})) +
                 PoseOf({{B::Head, {15.0f, 0.0f, 0.0f}}});
    shy.weightShift = 0.03f;
    return {phone,   watch, stretch, tap,   scratch,   pockets,
            talking, dance, yawn,    shrug, impatient, shy};
}

ClipPointer ReadyIdle() {
    IdleStyle ready = Idle("Idle Ready");
    // Four bobs in 1.6 seconds give a quick bounce every 0.4 seconds.
    ready.cycle = 1.6f;
    ready.stance = WithArms(BothArms({-30.0f, 0.0f, -15.0f}, {-110.0f, 20.0f, 0.0f})) +
                   PoseOf({{B::Chest, {8.0f, 0.0f, 0.0f}}, {B::Head, {-6.0f, 0.0f, 0.0f}}});
    ready.bob = 6.0f;
    ready.beats = 4;
    ready.breathe = 1.0f;
    return MakeIdleClip(ready);
}

ClipPointer Waving() {
    IdleStyle wave = Idle("Waving");
    wave.cycle = 2.0f;
    // The right arm is cleared first so that the raised angles are absolute; the left arm stays
    // relaxed.
    wave.stance = Without(RelaxedStance(), {B::RightUpperArm, B::RightForearm}) +
                  PoseOf({{B::RightUpperArm, {-20.0f, 0.0f, 150.0f}},
                          {B::RightForearm, {-15.0f, 0.0f, 0.0f}},
                          {B::Head, {-5.0f, 0.0f, 0.0f}}});
    // Only the forearm waves, sideways about the raised pose. Four beats are two full swings in 2
    // seconds; at phase 0.25 the amount is about -0.71, or -25 degrees, and at 0.5 it is the full
    // 35.
    wave.gesture = PoseOf({{B::RightForearm, {0.0f, 0.0f, 35.0f}}});
    wave.gestureFrom = 0.0f;
    wave.gestureTo = 1.0f;
    wave.gestureBeats = 4;
    return MakeIdleClip(wave);
}

// Seated on a bicycle: the legs turn the pedals half a turn apart, the hands on the bars.
ClipPointer Cycling() {
    constexpr int KEYS = 8;
    constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
    std::vector<PoseKey> keys;
    for (int key = 0; key < KEYS; ++key) {
        const float angle = TAU * static_cast<float>(key) / KEYS;
        // Starts from an empty pose, not the relaxed stance, so these angles are the whole pose.
        // PlantFeet is not called, since the feet follow the pedals rather than the ground.
        BodyPose pose = BothArms({-55.0f, 0.0f, -8.0f}, {-25.0f, 0.0f, 0.0f}) +
                        PoseOf({{B::Spine, {18.0f, 0.0f, 0.0f}},
                                {B::Chest, {12.0f, 0.0f, 0.0f}},
                                {B::Neck, {-15.0f, 0.0f, 0.0f}},
                                {B::Head, {-10.0f, 0.0f, 0.0f}}});
        const auto leg = [&pose](B thigh, B shin, B foot, float turn) {
            pose[thigh].x = -62.0f - 22.0f * std::sin(turn);
            // The knee runs 0.9 radians, about a seventh of a turn, ahead of the thigh, so the
            // foot goes round instead of moving to and fro. It stays bent between 52 and 108
            // degrees.
            pose[shin].x = 80.0f + 28.0f * std::sin(turn + 0.9f);
            pose[foot].x = -20.0f + 12.0f * std::cos(turn);
        };
        leg(B::LeftThigh, B::LeftShin, B::LeftFoot, angle);
        leg(B::RightThigh, B::RightShin, B::RightFoot, angle + std::numbers::pi_v<float>);
        pose[B::Hips].z = 2.0f * std::sin(angle);
        keys.push_back({static_cast<float>(key) / KEYS, pose});
    }
    return MakePoseClip("Cycling", 0.6f, true, keys);
}

} // namespace

game::LocomotionClips MakeLocomotionClips() {
    game::LocomotionClips clips;
    for (const IdleStyle& style : StreetIdles()) {
        clips.idles.push_back(MakeIdleClip(style));
    }
    for (const GaitStyle& style : StreetWalks()) {
        clips.walks.push_back(MakeGaitClip(style));
    }
    for (const IdleStyle& style : FinishIdles()) {
        clips.newIdles.push_back(MakeIdleClip(style));
    }
    for (const GaitStyle& style : FinishWalks()) {
        clips.newWalks.push_back(MakeGaitClip(style));
    }
    for (const GaitStyle& style : Joggings()) {
        clips.joggings.push_back(MakeGaitClip(style));
    }
    clips.readyIdle = ReadyIdle();
    clips.run = MakeGaitClip(Run("Run"));

    GaitStyle fast = Run("Run Fast");
    fast.cycle = 0.46f;
    fast.stride = 50.0f;
    fast.kneeLift = 100.0f;
    fast.kneeBase = 12.0f;
    fast.armSwing = 55.0f;
    fast.elbowBend = 85.0f;
    fast.lean = 16.0f;
    fast.flight = 0.09f;
    fast.twist = 10.0f;
    clips.fastRun = MakeGaitClip(fast);

    // Copies the finished fast run, so its cycle, stride, knees and flight follow any tuning
    // above; the name has to be replaced.
    GaitStyle boost = fast;
    boost.name = "Run Boost";
    boost.lean = 32.0f;
    boost.leftArmSwing = 0.0f;
    boost.rightArmSwing = 0.0f;
    boost.elbowBend = 0.0f;
    boost.twist = 3.0f;
    // With swing and elbow bend at zero the arms trail straight behind. Neck and head tip back
    // further than the gait's own counter-tilt, to offset the 32 degree lean.
    boost.hold = BothArms({70.0f, 0.0f, -12.0f}, {0.0f, 0.0f, 0.0f}) +
                 PoseOf({{B::Neck, {-18.0f, 0.0f, 0.0f}}, {B::Head, {-10.0f, 0.0f, 0.0f}}});
    clips.boostRun = MakeGaitClip(boost);

    GaitStyle sneak = Walk("Walk Sneak");
    sneak.cycle = 1.4f;
    sneak.stride = 26.0f;
    sneak.kneeLift = 60.0f;
    sneak.kneeBase = 30.0f;
    sneak.footRoll = 25.0f;
    sneak.armSwing = 10.0f;
    sneak.elbowBend = 70.0f;
    sneak.armsOut = 20.0f;
    sneak.lean = 20.0f;
    sneak.hipSway = 1.0f;
    sneak.twist = 8.0f;
    // The forearms are left at zero here because the elbow bend of 70 already supplies them. The
    // upper arms swing 10 degrees each way around -30, and the thighs are brought forward to go
    // with the deeply bent knees.
    sneak.hold =
        BothArms({-30.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}) +
        PoseOf({{B::LeftThigh, {-15.0f, 0.0f, 0.0f}}, {B::RightThigh, {-15.0f, 0.0f, 0.0f}}});
    clips.sneakWalk = MakeGaitClip(sneak);

    GaitStyle key = Walk("Walk With Key");
    // Only the key arm is stilled; the right arm keeps its normal walking swing.
    key.leftArmSwing = 0.0f;
    key.hold = PoseOf({{B::LeftUpperArm, {-35.0f, 0.0f, 0.0f}},
                       {B::LeftForearm, {-70.0f, 25.0f, 0.0f}},
                       {B::Head, {5.0f, -10.0f, 0.0f}}});
    clips.walkWithKey = MakeGaitClip(key);

    GaitStyle pistol = Run("Run Pistol");
    pistol.rightArmSwing = 0.0f;
    // The forearm's +75 cancels the elbow bend of 75 that Run sets, so the raised arm is straight.
    // Change one and the other must follow, or the elbow bends again.
    pistol.hold = PoseOf({{B::RightUpperArm, {-82.0f, 0.0f, -6.0f}},
                          {B::RightForearm, {75.0f, 0.0f, 0.0f}},
                          {B::Chest, {0.0f, -12.0f, 0.0f}}});
    clips.pistolRun = MakeGaitClip(pistol);

    clips.cycling = Cycling();
    clips.waving = Waving();
    return clips;
}

} // namespace content::characters
