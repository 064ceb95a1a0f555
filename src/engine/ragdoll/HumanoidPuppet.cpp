/*
 * Derives a puppet of eleven capsule bodies from a humanoid skeleton's rest pose and a total mass.
 * Lengths come from the distances between bones, while radii, mass shares and joint limits are
 * fixed here. Bodies refer to their parents by position in the list, so the order of the pushes is
 * part of the result: hips 0, chest 1, head 2, then the arms and the legs.
 */
#include "engine/anim/HumanBone.h"
#include "engine/anim/Skeleton.h"
#include "engine/ragdoll/PuppetDefinition.h"

#include <spdlog/spdlog.h>

namespace engine {

namespace {

using B = HumanBone;

// The offset from a bone to the bone it reaches towards, in the bone's frame.
glm::vec3 Reach(const Skeleton& skeleton, B to) {
    return skeleton.bone(BoneIndex(to)).restPosition;
}

// The capsule is centred halfway along the reach, and its height counts both round caps. A reach
// of 0.4 with radius 0.05 gives 0.5, which puts the cap centres on the two joints.
PuppetBodyDefinition Limb(const Skeleton& skeleton, B bone, B towards, int parent, float radius,
                          float mass) {
    const glm::vec3 reach = Reach(skeleton, towards);
    PuppetBodyDefinition body;
    body.bone = BoneIndex(bone);
    body.parentBody = parent;
    body.center = reach * 0.5f;
    body.radius = radius;
    body.height = glm::length(reach) + 2.0f * radius;
    body.mass = mass;
    return body;
}

} // namespace

PuppetDefinition HumanoidPuppet(const Skeleton& skeleton, float totalMass) {
    PuppetDefinition puppet;
    // Checked before any bone is looked up by index. The caller gets a puppet without bodies.
    if (skeleton.boneCount() < HUMAN_BONE_COUNT) {
        spdlog::error("a humanoid puppet needs a humanoid skeleton; {} bones given",
                      skeleton.boneCount());
        return puppet;
    }
    const auto share = [totalMass](float fraction) { return totalMass * fraction; };
    const float hipWidth = std::abs(Reach(skeleton, B::LeftThigh).x);
    const float spine = Reach(skeleton, B::Spine).y;

    PuppetBodyDefinition hips;
    hips.bone = BoneIndex(B::Hips);
    hips.center = {0.0f, spine * 0.4f, 0.0f};
    hips.radius = 0.11f;
    // This capsule lies sideways along X with its cap centres at the thigh joints: a hip width of
    // 0.1 gives 2 * (0.1 + 0.11) = 0.42.
    hips.height = 2.0f * (hipWidth + hips.radius);
    hips.axis = 0;
    hips.mass = share(0.18f);
    puppet.bodies.push_back(hips);

    PuppetBodyDefinition chest = Limb(skeleton, B::Chest, B::Neck, 0, 0.13f, share(0.28f));
    chest.twistLimit = 15.0f;
    chest.swingLimit1 = 25.0f;
    chest.swingLimit2 = 25.0f;
    puppet.bodies.push_back(chest);

    PuppetBodyDefinition head = Limb(skeleton, B::Head, B::HeadEnd, 1, 0.12f, share(0.08f));
    // Shortened, but not below a sphere: a reach of 0.2 gives 0.34, while 0.05 would give 0.19 and
    // is raised to 0.24.
    head.height = std::max(head.height - 0.1f, 2.0f * head.radius);
    head.twistLimit = 30.0f;
    head.swingLimit1 = 40.0f;
    head.swingLimit2 = 40.0f;
    puppet.bodies.push_back(head);

    for (const bool left : {true, false}) {
        const auto side = [left](B leftBone) { return left ? leftBone : MirrorBone(leftBone); };
        // Read before the upper arm is pushed, so it is that body's own index, 3 on the left and 5
        // on the right, which the forearm names as parent.
        const int upper = static_cast<int>(puppet.bodies.size());
        PuppetBodyDefinition upperArm =
            Limb(skeleton, side(B::LeftUpperArm), side(B::LeftForearm), 1, 0.05f, share(0.03f));
        upperArm.twistLimit = 40.0f;
        upperArm.swingLimit1 = 80.0f;
        upperArm.swingLimit2 = 80.0f;
        puppet.bodies.push_back(upperArm);
        PuppetBodyDefinition forearm =
            Limb(skeleton, side(B::LeftForearm), side(B::LeftHand), upper, 0.045f, share(0.02f));
        forearm.joint = PuppetJointKind::Hinge;
        // Mostly below zero, where the knee's range is mostly above: the two fold opposite ways
        // about the X axis that Join gives each hinge.
        forearm.hingeMin = -130.0f;
        forearm.hingeMax = 10.0f;
        puppet.bodies.push_back(forearm);
    }
    for (const bool left : {true, false}) {
        const auto side = [left](B leftBone) { return left ? leftBone : MirrorBone(leftBone); };
        // The thighs become 7 and 9, each followed by its shin.
        const int upper = static_cast<int>(puppet.bodies.size());
        PuppetBodyDefinition thigh =
            Limb(skeleton, side(B::LeftThigh), side(B::LeftShin), 0, 0.075f, share(0.1f));
        thigh.twistLimit = 20.0f;
        thigh.swingLimit1 = 70.0f;
        thigh.swingLimit2 = 40.0f;
        puppet.bodies.push_back(thigh);
        PuppetBodyDefinition shin =
            Limb(skeleton, side(B::LeftShin), side(B::LeftFoot), upper, 0.06f, share(0.06f));
        shin.joint = PuppetJointKind::Hinge;
        shin.hingeMin = -5.0f;
        shin.hingeMax = 140.0f;
        puppet.bodies.push_back(shin);
    }
    return puppet;
}

} // namespace engine
