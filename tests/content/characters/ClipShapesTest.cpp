/*
 * Samples the registered clips and measures the poses they give: feet against the ground, variants
 * against each other, and where falls and the leap end. The gait and leap tests read clips
 * directly through PoseAt and BoneAt, with no world, while the fall test plays named states on a
 * character from Make and reads its bones. Gaits supplies the moving clips to two of the tests.
 * Sample times are fractions of a clip's length, and positions are in the model root's frame, with
 * z ahead.
 */
#include "CharacterFixture.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace characters_test {
namespace {

using content::characters::ClipPointer;

// Copies the walks and appends to the copy, so the registry stays as it was. The list is written
// by hand: a gait that is not added here gets neither the ground check nor the comparison with the
// others.
std::vector<ClipPointer> Gaits() {
    const game::LocomotionClips& clips = content::characters::Clips().locomotion;
    std::vector<ClipPointer> gaits = clips.walks;
    gaits.insert(gaits.end(), clips.newWalks.begin(), clips.newWalks.end());
    gaits.insert(gaits.end(), clips.joggings.begin(), clips.joggings.end());
    gaits.insert(gaits.end(), {clips.sneakWalk, clips.walkWithKey, clips.run, clips.fastRun,
                               clips.boostRun, clips.pistolRun});
    return gaits;
}

// The bounds are the highest index in use, so a size above 5 means that index 5 exists.
TEST(ClipShapes, RegistryHoldsEveryIndexTheRulesUse) {
    const game::LocomotionClips& clips = content::characters::Clips().locomotion;
    EXPECT_GT(clips.idles.size(), 0u);
    EXPECT_GT(clips.walks.size(), 5u) << "women walk on index 5";
    EXPECT_GT(clips.newIdles.size(), 11u) << "the finish crowds draw idles up to index 11";
    EXPECT_GT(clips.newWalks.size(), 9u) << "and walks up to index 9";
    EXPECT_EQ(clips.joggings.size(), 3u) << "two joggers and the delivery man";
}

TEST(ClipShapes, GaitsKeepAFootOnTheGroundAndStepLeftThenRight) {
    const float ground = content::characters::AnkleRestHeight();
    for (const ClipPointer& gait : Gaits()) {
        // Both start beyond any real height, so the first sample replaces them.
        float lowest = 1e9f;
        float highestLowest = -1e9f;
        // Samples fall at 0, 0.025 and so on up to 0.975; 1 is left out because a cycle ends where
        // it began.
        for (int sample = 0; sample < 40; ++sample) {
            const std::vector<glm::vec3> at = PoseAt(*gait, sample / 40.0f);
            // The lower foot of each sample. The smallest of these shows the contact with the
            // ground, the largest how far both feet are off it at once.
            const float low =
                std::min(BoneAt(at, HumanBone::LeftFoot).y, BoneAt(at, HumanBone::RightFoot).y);
            lowest = std::min(lowest, low);
            highestLowest = std::max(highestLowest, low);
        }
        // The lowest point may be 0.03 under the ankle's rest height or 0.02 over it. The looser
        // 0.12 below leaves room for the moment in a run when both feet are in the air.
        EXPECT_GT(lowest, ground - 0.03f) << gait->name() << " sinks into the ground";
        EXPECT_LT(lowest, ground + 0.02f) << gait->name() << " never touches the ground";
        EXPECT_LT(highestLowest, ground + 0.12f) << gait->name() << " floats";

        const std::vector<glm::vec3> landing = PoseAt(*gait, 0.0f);
        const std::vector<glm::vec3> halfway = PoseAt(*gait, 0.5f);
        EXPECT_GT(BoneAt(landing, HumanBone::LeftFoot).z, BoneAt(landing, HumanBone::RightFoot).z)
            << gait->name();
        EXPECT_LT(BoneAt(halfway, HumanBone::LeftFoot).z, BoneAt(halfway, HumanBone::RightFoot).z)
            << gait->name();
    }
}

// Average angle between two clips' bones over a cycle, in degrees.
float Difference(const engine::AnimationClip& a, const engine::AnimationClip& b) {
    float total = 0.0f;
    int count = 0;
    for (int sample = 0; sample < 8; ++sample) {
        const float time = sample / 8.0f;
        for (int bone = 0; bone < engine::HUMAN_BONE_COUNT; ++bone) {
            // Each clip is read at the same fraction of its own length, so a difference in speed
            // alone does not count.
            const glm::quat ra = a.RotationAt(bone, time * a.length());
            const glm::quat rb = b.RotationAt(bone, time * b.length());
            // A quaternion and its negative are the same rotation, hence abs; min keeps a
            // rounded-up dot inside the range of acos. A dot of 0.966 gives 2 * 15 = 30 degrees.
            const float dot = std::min(1.0f, std::abs(glm::dot(ra, rb)));
            total += glm::degrees(2.0f * std::acos(dot));
            ++count;
        }
    }
    // The mean is over all bones, so a change in one is diluted: with twenty bones, 10 degrees in
    // a single one averages 0.5.
    return total / static_cast<float>(count);
}

TEST(ClipShapes, VariantsAreNotNearCopies) {
    const game::LocomotionClips& clips = content::characters::Clips().locomotion;
    std::vector<ClipPointer> idles = clips.idles;
    idles.insert(idles.end(), clips.newIdles.begin(), clips.newIdles.end());
    for (const std::vector<ClipPointer>& family : {Gaits(), idles}) {
        for (size_t i = 0; i < family.size(); ++i) {
            // Starting at i + 1 compares each pair once and no clip with itself.
            for (size_t j = i + 1; j < family.size(); ++j) {
                EXPECT_GT(Difference(*family[i], *family[j]), 0.5f)
                    << family[i]->name() << " and " << family[j]->name() << " look the same";
                EXPECT_NE(family[i]->name(), family[j]->name());
            }
        }
    }
}

using FallShapes = CharacterFixture;

TEST_F(FallShapes, ReactionsFallInDifferentDirections) {
    const content::characters::FallClips& falls = content::characters::Clips().falls;
    Character pedestrian = Make(content::characters::PedestrianAnimatorController());
    struct End {
        glm::vec3 hips;
        glm::vec3 belly;
    };
    const auto endOf = [&](const std::string& state) {
        // Play at time 1 puts the state at its end, and the Advance of zero length writes that
        // pose to the bones before they are read.
        pedestrian.animator->Play(state, content::characters::PEDESTRIAN_REACTION_LAYER, 1.0f);
        pedestrian.animator->Advance(0.0f);
        const engine::Transform& chest = *pedestrian.rig->bone(HumanBone::Chest);
        // belly is the chest's forward axis in the model's frame: a y near -1 means face down,
        // near 1 face up.
        return End{pedestrian.At(HumanBone::Hips),
                   pedestrian.model->InverseTransformDirection(chest.rotation() *
                                                               glm::vec3(0.0f, 0.0f, 1.0f))};
    };
    std::vector<End> ends;
    for (size_t index = 0; index < falls.reactL.size(); ++index) {
        const std::string name = "react" + std::to_string(index);
        const End left = endOf(name + "L");
        const End right = endOf(name + "R");
        EXPECT_LT(left.hips.y, 0.3f) << name << " ends lying down";
        EXPECT_GT(left.hips.x, 0.1f) << name << "L falls to the character's right";
        EXPECT_LT(right.hips.x, -0.1f) << name << "R falls to its left";
        // Comparing two bools checks both ways: reactions 0 and 1 must end ahead of the start, and
        // the later ones must not.
        EXPECT_EQ(left.hips.z > 0.0f, index < 2) << name << ": 0 and 1 pitch forward";
        EXPECT_EQ(left.belly.y < -0.5f, content::characters::REACTION_ENDS_FACE_DOWN[index])
            << name << " faces the way its stand-up expects";
        // ends holds only earlier reactions, as this one is added after the loop. Left falls alone
        // are compared.
        for (const End& other : ends) {
            EXPECT_GT(glm::distance(left.hips, other.hips), 0.2f) << name << " lands like another";
        }
        ends.push_back(left);
    }
}

TEST(FallShapesLeap, DiveReachesAPlayerThreeAheadAndLandsFlat) {
    const engine::AnimationClip& leap = *content::characters::Clips().falls.jumpOver;
    // Two moments of one dive: at 0.6 the hips are past z 3 and still high, at 0.9 they are down
    // and farther ahead.
    const glm::vec3 flying = BoneAt(PoseAt(leap, 0.6f), HumanBone::Hips);
    const glm::vec3 landed = BoneAt(PoseAt(leap, 0.9f), HumanBone::Hips);
    EXPECT_GT(flying.z, 3.0f);
    EXPECT_GT(flying.y, 0.8f) << "in the air";
    EXPECT_LT(landed.y, 0.3f) << "on the ground";
    EXPECT_GT(landed.z, flying.z);
}

} // namespace
} // namespace characters_test
