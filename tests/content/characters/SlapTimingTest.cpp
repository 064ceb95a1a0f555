/*
 * Checks when and where the player's slaps land: the hand must be at its farthest as the state
 * passes SLAP_IMPACT_TIME, about a quarter second after the trigger. SlapTiming runs once for each
 * Swing, steps the world frame by frame and compares the reach at the impact with the best reach
 * seen. SlapShapes looks at the poses of the clips themselves, and SlapLayers runs two characters
 * side by side to show that an arm's slap leaves the legs alone.
 */
#include "CharacterFixture.h"
#include "content/characters/HandClips.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace characters_test {
namespace {

using content::characters::RUNNER_LEFT_HAND_LAYER;
using content::characters::RUNNER_PUSH_LAYER;
using content::characters::RUNNER_RIGHT_HAND_LAYER;

// state serves both as the trigger to set and as the state to look for on layer, so the two names
// must be the same in the controller.
struct Swing {
    const char* state;
    int layer;
    HumanBone hand;
    // How far the hand has gone the way this slap reaches; largest when it meets the victim.
    std::function<float(const Character&)> reach;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Swing.
void PrintTo(const Swing& swing, std::ostream* out) {
    *out << swing.state;
}

class SlapTiming : public CharacterFixture, public ::testing::WithParamInterface<Swing> {};

TEST_P(SlapTiming, HandMeetsTheVictimAsNormalizedTimePasses055) {
    const Swing& swing = GetParam();
    Character player = Make(content::characters::PlayerAnimatorController());
    player.animator->SetFloat("vel", 2.0f);
    // Half a second of running, so the slap starts from a body in motion.
    world.StepFixed(30);
    player.animator->SetTrigger(swing.state);

    int frame = 0;
    int impactFrame = -1;
    float reachAtImpact = 0.0f;
    float greatestReach = -1e9f;
    // The step comes before the first Plays check, because a trigger takes effect only when the
    // animator advances; checking first would end the loop at once.
    do {
        world.StepFixed(1);
        ++frame;
        // TimeOf gives -1 while the state is neither current nor next, which cannot count as an
        // impact.
        const float time = TimeOf(*player.animator, swing.layer, swing.state);
        const float reach = swing.reach(player);
        greatestReach = std::max(greatestReach, reach);
        // Only the first frame past the impact time is kept, while greatestReach goes on growing,
        // so a hand that reaches farther later fails the test.
        if (impactFrame < 0 && time > content::characters::SLAP_IMPACT_TIME) {
            impactFrame = frame;
            reachAtImpact = reach;
        }
    } while (Plays(*player.animator, swing.layer, swing.state) && frame < 120);

    ASSERT_GT(impactFrame, 0) << "the slap never passed its impact time";
    // With a best reach of 0.80, the reach at the impact must be at least 0.77.
    EXPECT_GE(reachAtImpact, greatestReach - 0.03f)
        << "reach " << reachAtImpact << " at the impact, " << greatestReach << " at best";
    // At 60 steps a second, 0.22 to 0.28 seconds allows frames 14 to 16.
    EXPECT_NEAR(impactFrame / 60.0f, 0.25f, 0.03f) << "the hand lands about a quarter second in";
}

// x grows to the character's right, so the sign is flipped: a left hand at x -0.7 has a reach of
// 0.7.
float LeftOfBody(const Character& c, HumanBone hand) {
    return -c.At(hand).x;
}

// The last argument turns each state into the end of a test name, so states must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    PlayerSlaps, SlapTiming,
    ::testing::Values(Swing{"hookL", RUNNER_LEFT_HAND_LAYER, HumanBone::LeftHand,
                            [](const Character& c) { return LeftOfBody(c, HumanBone::LeftHand); }},
                      Swing{"hookR", RUNNER_RIGHT_HAND_LAYER, HumanBone::RightHand,
                            [](const Character& c) { return c.At(HumanBone::RightHand).x; }},
                      Swing{"uppercutL", RUNNER_LEFT_HAND_LAYER, HumanBone::LeftHand,
                            [](const Character& c) { return c.At(HumanBone::LeftHand).y; }},
                      Swing{"uppercutR", RUNNER_RIGHT_HAND_LAYER, HumanBone::RightHand,
                            [](const Character& c) { return c.At(HumanBone::RightHand).y; }},
                      Swing{"push", RUNNER_PUSH_LAYER, HumanBone::LeftHand,
                            [](const Character& c) {
                                // The smaller of the two, so the hand that lags behind has to
                                // arrive as well.
                                return std::min(c.At(HumanBone::LeftHand).z,
                                                c.At(HumanBone::RightHand).z);
                            }}),
    [](const ::testing::TestParamInfo<Swing>& info) { return std::string(info.param.state); });

TEST(SlapShapes, HookSwingsWideAndUppercutRises) {
    const content::characters::HandClips& hands = content::characters::Clips().hands;
    const auto at = [](const content::characters::ClipPointer& clip, HumanBone bone) {
        return BoneAt(PoseAt(*clip, content::characters::SLAP_IMPACT_TIME), bone);
    };
    const glm::vec3 hookHand = at(hands.hookL, HumanBone::LeftHand);
    const glm::vec3 hookShoulder = at(hands.hookL, HumanBone::LeftUpperArm);
    // Left is negative x: with the shoulder at -0.2 the hand must be beyond -0.65.
    EXPECT_LT(hookHand.x, hookShoulder.x - 0.45f) << "the hook's arm is out straight to the side";
    EXPECT_NEAR(hookHand.y, hookShoulder.y, 0.12f) << "at shoulder height";
    EXPECT_GT(at(hands.hookR, HumanBone::RightHand).x, 0.6f) << "the right hook goes right";

    const glm::vec3 uppercutHand = at(hands.uppercutL, HumanBone::LeftHand);
    const glm::vec3 head = at(hands.uppercutL, HumanBone::HeadEnd);
    EXPECT_GT(uppercutHand.y, head.y) << "the uppercut ends above the head";
    EXPECT_LT(BoneAt(PoseAt(*hands.uppercutL, 0.3f), HumanBone::LeftHand).y,
              BoneAt(PoseAt(*hands.uppercutL, 0.3f), HumanBone::Hips).y + 0.2f)
        << "after dropping to hip height first";

    const glm::vec3 pushLeft = at(hands.push, HumanBone::LeftHand);
    EXPECT_GT(pushLeft.z, 0.45f) << "the push shoves straight ahead";
}

using SlapLayers = CharacterFixture;

TEST_F(SlapLayers, LegsKeepRunningWhileAnArmSlaps) {
    // The runner gets the same input but no slap, which makes it the measure for the slapper's
    // legs.
    Character slapper = Make(content::characters::PlayerAnimatorController());
    Character runner = Make(content::characters::PlayerAnimatorController());
    for (const Character* character : {&slapper, &runner}) {
        character->animator->SetFloat("vel", 2.0f);
    }
    world.StepFixed(30);
    slapper.animator->SetTrigger("hookL");
    // Twelve steps are 0.2 seconds, while the hook is still playing.
    world.StepFixed(12);

    ASSERT_TRUE(Plays(*slapper.animator, RUNNER_LEFT_HAND_LAYER, "hookL"));
    for (const HumanBone bone : {HumanBone::Hips, HumanBone::LeftThigh, HumanBone::LeftShin,
                                 HumanBone::RightThigh, HumanBone::RightFoot}) {
        // Both are measured in their own model's frame and have run the same steps, so the legs
        // must match almost exactly.
        EXPECT_LT(glm::distance(slapper.At(bone), runner.At(bone)), 1e-4f)
            << engine::HumanBoneName(bone);
    }
    // The hands must differ, or the leg check could pass with no slap at all.
    EXPECT_GT(glm::distance(slapper.At(HumanBone::LeftHand), runner.At(HumanBone::LeftHand)), 0.2f);
}

} // namespace
} // namespace characters_test
