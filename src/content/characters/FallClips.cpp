/*
 * Authors the falls, the ways of getting up and the diving tackle as lists of timed key poses, and
 * turns each list into a clip. A pose is put together from a hips turn and offset, extra bones and
 * the arms, added up and sometimes scaled. Key times run from 0 to 1 in each list whatever the
 * clip's length. Positive x pitches the hips forward, so 90 is face down and -90 is on the back;
 * offsets are from the standing position, with z ahead and x to the right. Clips meant to follow
 * one another share poses at the join, so those numbers must change together.
 */
#include "content/characters/FallClips.h"

#include <string>

namespace content::characters {

namespace {

using B = HumanBone;

// Landings go slightly below this and then above it before they settle, which reads as an impact
// and a small bounce.
constexpr float HIPS_LYING = -0.76f; // hips offset that rests a lying body on the ground

// Turns and moves the hips, and with them the whole body; the offset is measured from where they
// are when standing.
BodyPose Body(glm::vec3 hips, glm::vec3 offset) {
    return PoseOf({{B::Hips, hips}}, offset);
}

// Sets both arms from one pair of angles; nearly every key ends with it.
BodyPose Flail(glm::vec3 upperArm, glm::vec3 forearm) {
    return BothArms(upperArm, forearm);
}

// Pitches forward and lands on its face, a little to its right.
std::vector<PoseKey> FaceFirst() {
    // The first key leans back from the blow before the body tips forward. It hits at 0.6 with the
    // hips at 92 degrees and -0.78, rebounds at 0.8 to 88 and -0.72, and rests at 90 and -0.76.
    // The neck bends back from the landing on to keep the face off the ground, and the head turns
    // aside at the end.
    return {
        {0.0f, Body({0.0f, 0.0f, 0.0f}, {}) +
                   PoseOf({{B::Spine, {-12.0f, 0.0f, 0.0f}},
                           {B::Chest, {-10.0f, 0.0f, 0.0f}},
                           {B::Head, {-20.0f, 0.0f, 0.0f}}}) +
                   Flail({20.0f, 0.0f, -30.0f}, {-20.0f, 0.0f, 0.0f})},
        {0.15f,
         Body({15.0f, 10.0f, 0.0f}, {0.05f, -0.05f, 0.15f}) +
             PoseOf({{B::LeftThigh, {-30.0f, 0.0f, 0.0f}}, {B::LeftShin, {30.0f, 0.0f, 0.0f}}}) +
             Flail({-60.0f, 0.0f, -50.0f}, {-20.0f, 0.0f, 0.0f})},
        {0.4f,
         Body({55.0f, 15.0f, -5.0f}, {0.1f, -0.35f, 0.45f}) +
             PoseOf({{B::LeftThigh, {10.0f, 0.0f, 0.0f}}, {B::RightThigh, {25.0f, 0.0f, 0.0f}}}) +
             Flail({-120.0f, 0.0f, -40.0f}, {-15.0f, 0.0f, 0.0f})},
        {0.6f, Body({92.0f, 15.0f, -5.0f}, {0.15f, HIPS_LYING - 0.02f, 0.75f}) +
                   PoseOf({{B::Neck, {-35.0f, 0.0f, 0.0f}}}) +
                   Flail({-150.0f, 0.0f, -50.0f}, {-20.0f, 0.0f, 0.0f})},
        {0.8f, Body({88.0f, 15.0f, -5.0f}, {0.15f, HIPS_LYING + 0.04f, 0.8f}) +
                   PoseOf({{B::Neck, {-30.0f, 0.0f, 0.0f}}}) +
                   Flail({-140.0f, 0.0f, -60.0f}, {-25.0f, 0.0f, 0.0f})},
        {1.0f, Body({90.0f, 15.0f, -5.0f}, {0.15f, HIPS_LYING, 0.8f}) +
                   PoseOf({{B::Neck, {-25.0f, 0.0f, 0.0f}}, {B::Head, {0.0f, 50.0f, 0.0f}}}) +
                   Flail({-135.0f, 0.0f, -65.0f}, {-30.0f, 0.0f, 0.0f})},
    };
}

// Spun a quarter turn as it goes down, it lands face down across its path, off to its right,
// one knee drawn up.
std::vector<PoseKey> SpinOntoFace() {
    // Shared by the later keys so the leg stays still once drawn up. At half strength the thigh is
    // at -22.5 and the shin at 35; from the landing on it is used in full.
    const BodyPose knee =
        PoseOf({{B::LeftThigh, {-45.0f, 0.0f, -10.0f}}, {B::LeftShin, {70.0f, 0.0f, 0.0f}}});
    // The hips' turn grows through 30, 40 and 45 degrees while x grows to 0.5, so turning and
    // drifting to the right happen together. The landing at 0.65 and rebound at 0.8 follow the
    // same pattern as the face-first fall.
    return {
        {0.0f, PoseOf({{B::Chest, {-8.0f, 25.0f, 0.0f}}, {B::Head, {-20.0f, 20.0f, 0.0f}}}) +
                   Flail({-30.0f, 0.0f, -40.0f}, {-30.0f, 0.0f, 0.0f})},
        {0.2f, Body({20.0f, 30.0f, -10.0f}, {0.1f, -0.1f, 0.2f}) +
                   Flail({-80.0f, 0.0f, -70.0f}, {-20.0f, 0.0f, 0.0f})},
        {0.45f, Body({50.0f, 40.0f, -20.0f}, {0.3f, -0.4f, 0.45f}) + knee * 0.5f +
                    Flail({-110.0f, 0.0f, -60.0f}, {-20.0f, 0.0f, 0.0f})},
        {0.65f, Body({90.0f, 45.0f, -10.0f}, {0.5f, HIPS_LYING - 0.02f, 0.6f}) + knee +
                    Flail({-140.0f, 0.0f, -50.0f}, {-20.0f, 0.0f, 0.0f})},
        {0.8f, Body({86.0f, 45.0f, -8.0f}, {0.5f, HIPS_LYING + 0.04f, 0.62f}) + knee +
                   Flail({-130.0f, 0.0f, -60.0f}, {-25.0f, 0.0f, 0.0f})},
        {1.0f, Body({90.0f, 45.0f, -5.0f}, {0.5f, HIPS_LYING, 0.62f}) + knee +
                   PoseOf({{B::Neck, {-25.0f, 0.0f, 0.0f}}, {B::Head, {0.0f, -50.0f, 0.0f}}}) +
                   Flail({-120.0f, 0.0f, -70.0f}, {-30.0f, 0.0f, 0.0f})},
    };
}

// Knocked straight over backwards, ending on its back.
std::vector<PoseKey> Backwards() {
    // Pitch and z are both negative here, as the body goes over backwards and lands behind its
    // feet. It strikes at 0.65, rebounds at 0.8 and rests at -0.78, a little lower than a
    // face-down body; getting up from the back starts at that same height.
    return {
        {0.0f, PoseOf({{B::Chest, {-15.0f, 0.0f, 0.0f}}, {B::Head, {-30.0f, 0.0f, 0.0f}}}) +
                   Flail({-40.0f, 0.0f, -50.0f}, {-20.0f, 0.0f, 0.0f})},
        {0.2f,
         Body({-15.0f, 0.0f, -8.0f}, {0.05f, -0.05f, -0.2f}) +
             PoseOf({{B::LeftThigh, {-30.0f, 0.0f, 0.0f}}, {B::RightThigh, {10.0f, 0.0f, 0.0f}}}) +
             Flail({-90.0f, 0.0f, -60.0f}, {-20.0f, 0.0f, 0.0f})},
        {0.45f,
         Body({-55.0f, 0.0f, -10.0f}, {0.1f, -0.4f, -0.45f}) +
             PoseOf({{B::LeftThigh, {-35.0f, 0.0f, 0.0f}}, {B::RightThigh, {-20.0f, 0.0f, 0.0f}}}) +
             Flail({-140.0f, 0.0f, -40.0f}, {-15.0f, 0.0f, 0.0f})},
        {0.65f,
         Body({-92.0f, 0.0f, -8.0f}, {0.15f, HIPS_LYING - 0.03f, -0.7f}) +
             PoseOf({{B::LeftThigh, {-25.0f, 0.0f, 0.0f}}, {B::RightThigh, {-15.0f, 0.0f, 0.0f}}}) +
             Flail({-120.0f, 0.0f, -60.0f}, {-10.0f, 0.0f, 0.0f})},
        {0.8f, Body({-85.0f, 0.0f, -8.0f}, {0.15f, HIPS_LYING + 0.03f, -0.74f}) +
                   Flail({-100.0f, 0.0f, -70.0f}, {-10.0f, 0.0f, 0.0f})},
        {1.0f, Body({-90.0f, 0.0f, -8.0f}, {0.15f, HIPS_LYING - 0.02f, -0.75f}) +
                   PoseOf({{B::LeftShin, {15.0f, 0.0f, 0.0f}}, {B::Head, {0.0f, -30.0f, 0.0f}}}) +
                   Flail({-90.0f, 0.0f, -75.0f}, {-10.0f, 0.0f, 0.0f})},
    };
}

// Spun round to its left by the blow, it goes over backwards towards its right.
std::vector<PoseKey> TwistBackwards() {
    // The twist leads the fall: at 0.2 the hips have turned 60 degrees but tipped only 10. There
    // is no rebound key, so the body goes from -0.78 at the landing to its rest at -0.76 in one
    // slow move.
    return {
        {0.0f, PoseOf({{B::Chest, {0.0f, -30.0f, -10.0f}}, {B::Head, {0.0f, -40.0f, -15.0f}}}) +
                   Flail({-20.0f, 0.0f, -60.0f}, {-30.0f, 0.0f, 0.0f})},
        {0.2f, Body({-10.0f, -60.0f, -15.0f}, {0.15f, -0.1f, -0.1f}) +
                   Flail({-60.0f, 0.0f, -80.0f}, {-20.0f, 0.0f, 0.0f})},
        {0.45f,
         Body({-45.0f, -100.0f, -20.0f}, {0.35f, -0.45f, -0.25f}) +
             PoseOf({{B::RightThigh, {-40.0f, 0.0f, 0.0f}}, {B::RightShin, {40.0f, 0.0f, 0.0f}}}) +
             Flail({-110.0f, 0.0f, -50.0f}, {-15.0f, 0.0f, 0.0f})},
        {0.65f, Body({-90.0f, -120.0f, 0.0f}, {0.6f, HIPS_LYING - 0.02f, -0.35f}) +
                    Flail({-90.0f, 0.0f, -80.0f}, {-10.0f, 0.0f, 0.0f})},
        {1.0f,
         Body({-90.0f, -125.0f, 0.0f}, {0.62f, HIPS_LYING, -0.36f}) +
             PoseOf({{B::RightThigh, {-30.0f, 0.0f, 0.0f}}, {B::RightShin, {50.0f, 0.0f, 0.0f}}}) +
             Flail({-80.0f, 0.0f, -85.0f}, {-10.0f, 0.0f, 0.0f})},
    };
}

// Flung backwards head over heels, landing face down well behind where it stood.
std::vector<PoseKey> BackFlip() {
    // Knees drawn up for the somersault, used at 0.7, 1 and 0.3 strength and then dropped, so the
    // body tucks in the air and opens out to land flat.
    const BodyPose tucked = PoseOf({{B::LeftThigh, {-70.0f, 0.0f, 0.0f}},
                                    {B::RightThigh, {-60.0f, 0.0f, 0.0f}},
                                    {B::LeftShin, {90.0f, 0.0f, 0.0f}},
                                    {B::RightShin, {80.0f, 0.0f, 0.0f}}});
    // The pitch keeps falling to -270, which is the same face-down pose as 90 but reached over the
    // back. No step between keys is more than 100 degrees; a step over half a turn could be
    // blended the short way round and undo the flip. The hips rise 0.15 before they drop, and z
    // ends at -1.28.
    return {
        {0.0f, PoseOf({{B::Spine, {-25.0f, 0.0f, 0.0f}}, {B::Head, {-40.0f, 0.0f, 0.0f}}}) +
                   Flail({-60.0f, 0.0f, -30.0f}, {-10.0f, 0.0f, 0.0f})},
        {0.2f, Body({-60.0f, 0.0f, -5.0f}, {0.05f, 0.15f, -0.5f}) + tucked * 0.7f +
                   Flail({-150.0f, 0.0f, -40.0f}, {-10.0f, 0.0f, 0.0f})},
        {0.4f, Body({-160.0f, 0.0f, -10.0f}, {0.1f, -0.1f, -0.9f}) + tucked +
                   Flail({-100.0f, 0.0f, -70.0f}, {-30.0f, 0.0f, 0.0f})},
        {0.6f, Body({-250.0f, 0.0f, -10.0f}, {0.15f, HIPS_LYING + 0.1f, -1.2f}) + tucked * 0.3f +
                   Flail({-150.0f, 0.0f, -60.0f}, {-20.0f, 0.0f, 0.0f})},
        {0.8f, Body({-268.0f, 0.0f, -10.0f}, {0.15f, HIPS_LYING + 0.03f, -1.25f}) +
                   Flail({-140.0f, 0.0f, -70.0f}, {-20.0f, 0.0f, 0.0f})},
        {1.0f, Body({-270.0f, 0.0f, -10.0f}, {0.15f, HIPS_LYING, -1.28f}) +
                   PoseOf({{B::Neck, {-25.0f, 0.0f, 0.0f}}, {B::Head, {0.0f, -50.0f, 0.0f}}}) +
                   Flail({-135.0f, 0.0f, -75.0f}, {-25.0f, 0.0f, 0.0f})},
    };
}

// Gets up from lying face down: the arms push the chest up, both knees come under the body, then
// the left leg steps forward and the body straightens.
std::vector<PoseKey> StandFromFront() {
    // Height and z shrink together, from -0.76 and 0.6 through -0.45 and 0.3 to nothing, so the
    // character ends up standing over its own origin. The last key sets only the arms, which
    // leaves the hips and legs at rest; getting up from the back ends on the same key.
    return {
        {0.0f, Body({90.0f, 0.0f, 0.0f}, {0.0f, HIPS_LYING, 0.6f}) +
                   PoseOf({{B::Neck, {-25.0f, 0.0f, 0.0f}}}) +
                   Flail({-10.0f, 0.0f, -60.0f}, {-90.0f, 0.0f, 0.0f})},
        {0.25f, Body({70.0f, 0.0f, 0.0f}, {0.0f, -0.6f, 0.5f}) +
                    PoseOf({{B::Neck, {-30.0f, 0.0f, 0.0f}}}) +
                    Flail({-70.0f, 0.0f, -15.0f}, {0.0f, 0.0f, 0.0f})},
        {0.5f, Body({35.0f, 0.0f, 0.0f}, {0.0f, -0.45f, 0.3f}) +
                   PoseOf({{B::LeftThigh, {-80.0f, 0.0f, 0.0f}},
                           {B::RightThigh, {-80.0f, 0.0f, 0.0f}},
                           {B::LeftShin, {110.0f, 0.0f, 0.0f}},
                           {B::RightShin, {110.0f, 0.0f, 0.0f}}}) +
                   Flail({-40.0f, 0.0f, -15.0f}, {-20.0f, 0.0f, 0.0f})},
        {0.75f, Body({15.0f, 0.0f, 0.0f}, {0.0f, -0.2f, 0.1f}) +
                    PoseOf({{B::LeftThigh, {-70.0f, 0.0f, 0.0f}},
                            {B::RightThigh, {10.0f, 0.0f, 0.0f}},
                            {B::LeftShin, {80.0f, 0.0f, 0.0f}},
                            {B::RightShin, {60.0f, 0.0f, 0.0f}}}) +
                    Flail({-10.0f, 0.0f, -15.0f}, {-20.0f, 0.0f, 0.0f})},
        {1.0f, Flail({4.0f, 0.0f, -7.0f}, {-12.0f, 0.0f, 0.0f})},
    };
}

// Gets up from lying on the back: sits up with the legs out in front, gathers the feet into a deep
// squat, then rises evenly on both legs.
std::vector<PoseKey> StandFromBack() {
    // The feet are turned back to keep the soles near level. At 0.5 the hips, thigh, shin and foot
    // add up as 20 - 100 + 130 - 30, a tilt of 20 degrees; at 0.75 they give 10. A change to a
    // knee or hip angle needs a matching one at the foot.
    return {
        {0.0f, Body({-90.0f, 0.0f, 0.0f}, {0.0f, HIPS_LYING - 0.02f, -0.6f}) +
                   Flail({-90.0f, 0.0f, -60.0f}, {-10.0f, 0.0f, 0.0f})},
        {0.25f, Body({-10.0f, 0.0f, 0.0f}, {0.0f, -0.8f, -0.4f}) +
                    PoseOf({{B::Spine, {25.0f, 0.0f, 0.0f}},
                            {B::Chest, {15.0f, 0.0f, 0.0f}},
                            {B::LeftThigh, {-85.0f, 0.0f, 0.0f}},
                            {B::RightThigh, {-85.0f, 0.0f, 0.0f}}}) +
                    Flail({20.0f, 0.0f, -20.0f}, {0.0f, 0.0f, 0.0f})},
        {0.5f, Body({20.0f, 0.0f, 0.0f}, {0.0f, -0.45f, -0.2f}) +
                   PoseOf({{B::LeftThigh, {-100.0f, 0.0f, 0.0f}},
                           {B::RightThigh, {-100.0f, 0.0f, 0.0f}},
                           {B::LeftShin, {130.0f, 0.0f, 0.0f}},
                           {B::RightShin, {130.0f, 0.0f, 0.0f}},
                           {B::LeftFoot, {-30.0f, 0.0f, 0.0f}},
                           {B::RightFoot, {-30.0f, 0.0f, 0.0f}}}) +
                   Flail({-50.0f, 0.0f, -20.0f}, {-30.0f, 0.0f, 0.0f})},
        {0.75f, Body({10.0f, 0.0f, 0.0f}, {0.0f, -0.2f, -0.05f}) +
                    PoseOf({{B::LeftThigh, {-45.0f, 0.0f, 0.0f}},
                            {B::RightThigh, {-45.0f, 0.0f, 0.0f}},
                            {B::LeftShin, {70.0f, 0.0f, 0.0f}},
                            {B::RightShin, {70.0f, 0.0f, 0.0f}},
                            {B::LeftFoot, {-25.0f, 0.0f, 0.0f}},
                            {B::RightFoot, {-25.0f, 0.0f, 0.0f}}}) +
                    Flail({-20.0f, 0.0f, -15.0f}, {-20.0f, 0.0f, 0.0f})},
        {1.0f, Flail({4.0f, 0.0f, -7.0f}, {-12.0f, 0.0f, 0.0f})},
    };
}

// The chaser's tackle: a crouch, a long flat dive with the arms out ahead, and a belly
// landing some four units on. The rules test the hips' z as it flies.
std::vector<PoseKey> DivingTackle() {
    // Arms stretched past the head, so they point ahead once the body is flat. The neck and head
    // together bend back 60 degrees, which keeps the eyes towards the target and not on the
    // ground.
    const BodyPose reach =
        Flail({-175.0f, 0.0f, -15.0f}, {0.0f, 0.0f, 0.0f}) +
        PoseOf({{B::Neck, {-40.0f, 0.0f, 0.0f}}, {B::Head, {-20.0f, 0.0f, 0.0f}}});
    // The hips dip to -0.18, climb to 0.3 at 0.55 and come down to lie at 0.9. Most of the
    // distance is covered in the air: z goes from 1.2 to 3.3 between 0.3 and 0.55. Moving a z key
    // therefore also moves the moment at which the rules see the hips pass a given distance.
    return {
        {0.0f, Body({10.0f, 0.0f, 0.0f}, {}) + PoseOf({{B::Spine, {10.0f, 0.0f, 0.0f}}}) +
                   Flail({20.0f, 0.0f, -10.0f}, {-60.0f, 0.0f, 0.0f})},
        {0.15f, Body({25.0f, 0.0f, 0.0f}, {0.0f, -0.18f, 0.3f}) +
                    PoseOf({{B::LeftThigh, {-50.0f, 0.0f, 0.0f}},
                            {B::RightThigh, {-50.0f, 0.0f, 0.0f}},
                            {B::LeftShin, {80.0f, 0.0f, 0.0f}},
                            {B::RightShin, {80.0f, 0.0f, 0.0f}}}) +
                    Flail({45.0f, 0.0f, -15.0f}, {-20.0f, 0.0f, 0.0f})},
        {0.3f, Body({50.0f, 0.0f, 0.0f}, {0.0f, 0.25f, 1.2f}) +
                   PoseOf({{B::LeftThigh, {20.0f, 0.0f, 0.0f}},
                           {B::RightThigh, {20.0f, 0.0f, 0.0f}},
                           {B::LeftShin, {20.0f, 0.0f, 0.0f}},
                           {B::RightShin, {20.0f, 0.0f, 0.0f}}}) +
                   Flail({-150.0f, 0.0f, -20.0f}, {-10.0f, 0.0f, 0.0f})},
        {0.55f, Body({85.0f, 0.0f, 0.0f}, {0.0f, 0.3f, 3.3f}) + reach},
        {0.75f, Body({92.0f, 0.0f, 0.0f}, {0.0f, -0.4f, 4.0f}) + reach},
        {0.9f, Body({90.0f, 0.0f, 0.0f}, {0.0f, HIPS_LYING, 4.3f}) + reach * 0.9f},
        {1.0f, Body({90.0f, 0.0f, 0.0f}, {0.0f, HIPS_LYING, 4.45f}) + reach * 0.85f},
    };
}

// Follows the tackle: the body slides on along its belly, arms dropping to its sides, and rocks a
// little before lying still.
std::vector<PoseKey> SkidOn() {
    // The hips offset of the tackle's last key. The two must stay equal, or the body jumps when
    // one clip follows the other.
    const glm::vec3 landed{0.0f, HIPS_LYING, 4.45f};
    // The arms start at -150, close to the -148.75 that the tackle's reach leaves at 0.85
    // strength. The slide slows down: 0.35 of its 0.55 units are covered by 0.3, and z ends at
    // 5.0.
    return {
        {0.0f, Body({90.0f, 0.0f, 0.0f}, landed) + Flail({-150.0f, 0.0f, -15.0f}, {})},
        {0.3f, Body({90.0f, 0.0f, 0.0f}, landed + glm::vec3(0.0f, 0.0f, 0.35f)) +
                   Flail({-90.0f, 0.0f, -80.0f}, {-10.0f, 0.0f, 0.0f})},
        {0.6f, Body({90.0f, 0.0f, -30.0f}, landed + glm::vec3(0.05f, 0.02f, 0.5f)) +
                   Flail({-40.0f, 0.0f, -85.0f}, {-20.0f, 0.0f, 0.0f})},
        {1.0f, Body({90.0f, 0.0f, -15.0f}, landed + glm::vec3(0.1f, 0.0f, 0.55f)) +
                   PoseOf({{B::Head, {0.0f, 60.0f, 0.0f}}}) +
                   Flail({-20.0f, 0.0f, -80.0f}, {-20.0f, 0.0f, 0.0f})},
    };
}

// The other ending to the tackle: the body bounces off the ground, rolls onto its side and curls
// up.
std::vector<PoseKey> BounceAndCurl() {
    // Must match the tackle's last key here too.
    const glm::vec3 landed{0.0f, HIPS_LYING, 4.45f};
    // Applied at 0.4, 0.8 and then full strength, so the left thigh draws up through -28 and -56
    // to -70 as the body rolls.
    const BodyPose curl = PoseOf({{B::LeftThigh, {-70.0f, 0.0f, 0.0f}},
                                  {B::RightThigh, {-60.0f, 0.0f, 0.0f}},
                                  {B::LeftShin, {100.0f, 0.0f, 0.0f}},
                                  {B::RightShin, {90.0f, 0.0f, 0.0f}}});
    // The bounce lifts the hips 0.3 at 0.25. At the end they stay 0.06 above the face-down height,
    // since a body rolled 60 degrees onto its side rests higher.
    return {
        {0.0f, Body({90.0f, 0.0f, 0.0f}, landed) + Flail({-150.0f, 0.0f, -15.0f}, {})},
        {0.25f, Body({70.0f, 0.0f, 0.0f}, landed + glm::vec3(0.0f, 0.3f, 0.2f)) + curl * 0.4f +
                    Flail({-100.0f, 0.0f, -50.0f}, {-30.0f, 0.0f, 0.0f})},
        {0.5f, Body({90.0f, 0.0f, 20.0f}, landed + glm::vec3(0.0f, 0.02f, 0.3f)) + curl * 0.8f +
                   Flail({-60.0f, 0.0f, -40.0f}, {-60.0f, 0.0f, 0.0f})},
        {1.0f, Body({80.0f, 0.0f, 60.0f}, landed + glm::vec3(-0.1f, 0.06f, 0.3f)) + curl +
                   Flail({-50.0f, 0.0f, -20.0f}, {-90.0f, 0.0f, 0.0f})},
    };
}

} // namespace

// Makes every clip afresh on each call, so the result is meant to be kept and shared.
FallClips MakeFallClips() {
    FallClips clips;
    // The position in this list ties a reaction to its length below, to its number in the clip
    // name and to its slot in both result arrays. Reordering it changes which fall each index
    // plays.
    const std::array<std::vector<PoseKey>, 5> reactions = {FaceFirst(), SpinOntoFace(), Backwards(),
                                                           TwistBackwards(), BackFlip()};
    constexpr std::array<float, 5> LENGTHS = {1.0f, 1.1f, 0.95f, 1.1f, 1.2f};
    for (size_t index = 0; index < reactions.size(); ++index) {
        // Authored falling to the character's right: that is "L".
        const std::string name = "React " + std::to_string(index);
        // The left clip must be stored first, because the right one is mirrored from it. Only one
        // side is authored, so an edit to a key list reaches both.
        clips.reactL[index] = MakePoseClip(name + " L", LENGTHS[index], false, reactions[index]);
        clips.reactR[index] = MirrorClip(clips.reactL[index], name + " R");
    }
    clips.standFromFront = MakePoseClip("Stand Up Front", 1.2f, false, StandFromFront());
    clips.standFromBack = MakePoseClip("Stand Up Back", 1.2f, false, StandFromBack());
    clips.jumpOver = MakePoseClip("Jump Over", 1.1f, false, DivingTackle());
    // Both begin with the hips 4.45 ahead of the origin, where jumpOver leaves them, so they join
    // up only when played after it from the same root position.
    clips.jumpDeath1 = MakePoseClip("Jump Death 1", 1.0f, false, SkidOn());
    clips.jumpDeath2 = MakePoseClip("Jump Death 2", 1.0f, false, BounceAndCurl());
    return clips;
}

} // namespace content::characters
