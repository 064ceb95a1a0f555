/*
 * Pins down the numbers behind the bonus runway and the launch onto it. Runway counts, labels,
 * hues and payouts are checked by calling the functions with plain values. Launches go through
 * Compute with a LaunchInput and a LaunchDice, whose two functions are replaced by fixed answers
 * so that no result depends on chance.
 */
#include "game/finish/BonusLaunch.h"
#include "game/finish/BonusRunway.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using game::BonusRunway::Label;

TEST(BonusRunwayTest, RunwayLengthFollowsTheIncrementalFlag) {
    EXPECT_EQ(game::BonusRunway::PlatformCount(false), 26);
    EXPECT_EQ(game::BonusRunway::PlatformCount(true), 71);
}

TEST(BonusRunwayTest, LabelsStepByTwoTenthsWithOneDecimal) {
    // A label is 1 + 0.2 times the index: 44 gives 9.8, and 45 is the first with two digits before
    // the point.
    const struct {
        int index;
        const char* label;
    } cases[] = {{0, "x1.0"},  {1, "x1.2"},  {4, "x1.8"},   {5, "x2.0"},  {20, "x5.0"},
                 {25, "x6.0"}, {44, "x9.8"}, {45, "x10.0"}, {70, "x15.0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Label(c.index), c.label) << "platform " << c.index;
    }
}

TEST(BonusRunwayTest, NoLabelShowsTwoDigitsAfterThePoint) {
    // 0.2 has no exact binary form, so a rounding error could surface at any index; the longer
    // runway covers them all.
    for (int i = 0; i < game::BonusRunway::PlatformCount(true); ++i) {
        const std::string label = Label(i);
        const size_t point = label.find('.');
        ASSERT_NE(point, std::string::npos) << label;
        EXPECT_EQ(label.size() - point - 1, 1u) << label;
    }
}

TEST(BonusRunwayTest, HueRunsFromOrangeTowardsBlue) {
    EXPECT_FLOAT_EQ(game::BonusRunway::Hue(0, 26), 0.094444446f);
    // Index 13 of 26 is exactly halfway between the two end hues, about 0.372.
    EXPECT_NEAR(game::BonusRunway::Hue(13, 26), (0.094444446f + 0.65f) / 2.0f, 1e-6f);
    // The last platform is index 25, so the hue stops just short of the end value.
    EXPECT_LT(game::BonusRunway::Hue(25, 26), 0.65f);
    // A runway without platforms gives the starting hue instead of dividing by zero.
    EXPECT_FLOAT_EQ(game::BonusRunway::Hue(3, 0), 0.094444446f);
}

TEST(BonusRunwayTest, LandingPaysByIndexThenHalves) {
    // The payout grows by 0.05 per index, not by the 0.2 of the labels: index 20 is labelled x5.0
    // but pays x2 before halving. The product is cut to a whole number first and then halved.
    const struct {
        int earned;
        int index;
        int expected;
    } cases[] = {
        {101, 0, 50},                // the first platform halves, rounding down
        {100, 20, 100},              // x2 then halved
        {7, 20, 7},     {33, 1, 17}, // 34.65 -> 34 -> 17
        {0, 70, 0},     {-9, 0, -4}, // halving rounds towards zero
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::BonusRunway::LandingEarnings(c.earned, c.index), c.expected)
            << c.earned << " on platform " << c.index;
    }
}

// Dice that always answer the same; records the percent asked for.
game::LaunchDice FixedDice(const bool win, const float roll, int* askedPercent = nullptr) {
    // The pointer is copied into the function, so the int it points to must outlive the dice.
    return {[win, askedPercent](const int percent) {
                if (askedPercent != nullptr) {
                    *askedPercent = percent;
                }
                return win;
            },
            [roll](const float, const float) { return roll; }};
}

TEST(BonusLaunchTest, PlainLaunchFollowsSpeedAndLevel) {
    // The speed does not rise evenly: halfway between 0.3 and 1.64 would be 0.97, but 0.5 gives
    // 0.85. Level 20 takes a tenth off, level 3 a fifth, and the early stage a further quarter.
    const struct {
        float extraSpeed;
        bool early;
        int level;
        float speed;
    } cases[] = {
        {0.0f, false, 40, 0.3f},        {1.0f, false, 40, 1.64f},
        {0.5f, false, 40, 0.85f},       {1.0f, false, 20, 1.64f * 0.9f},
        {1.0f, false, 3, 1.64f * 0.8f}, {1.0f, true, 3, 1.64f * 0.75f * 0.8f},
    };
    for (const auto& c : cases) {
        game::LaunchInput input;
        input.extraSpeedNormalized = c.extraSpeed;
        input.earlyStage = c.early;
        input.level = c.level;
        // These dice would grant a jackpot and add 0.15, so the expected speeds also show that a
        // plain launch ignores both.
        const game::LaunchPlan plan = game::BonusLaunch::Compute(input, FixedDice(true, 0.15f));
        EXPECT_NEAR(plan.speed, c.speed, 1e-5f) << c.extraSpeed << " level " << c.level;
        EXPECT_NEAR(plan.deceleration, c.speed * 0.005f, 1e-6f);
        EXPECT_FALSE(plan.jackpot);
    }
}

TEST(BonusLaunchTest, IncrementalJackpotAtFullSpeedLaunchesAtFullPower) {
    game::LaunchInput input;
    input.incremental = true;
    input.powerLevelFraction = 1.0f;
    input.extraSpeedNormalized = 1.0f;
    // Stays -1 if the chance is never rolled.
    int asked = -1;
    const game::LaunchPlan plan = game::BonusLaunch::Compute(input, FixedDice(true, 0.15f, &asked));
    EXPECT_EQ(asked, 90);
    EXPECT_TRUE(plan.jackpot);
    EXPECT_FLOAT_EQ(plan.power, 1.0f);
    // 5 + 0.15 is clamped to the runway's top speed.
    EXPECT_FLOAT_EQ(plan.speed, 5.05f);
    // The incremental launch slows by its own factor, 0.00422 of its speed rather than 0.005.
    EXPECT_NEAR(plan.deceleration, 5.05f * 0.00422f, 1e-6f);
}

TEST(BonusLaunchTest, IncrementalWithoutJackpotCapsPowerAndSlowsBelowFullSpeed) {
    game::LaunchInput input;
    input.incremental = true;
    input.powerLevelFraction = 1.0f;
    input.extraSpeedNormalized = 0.5f;
    int asked = -1;
    const game::LaunchPlan plan =
        game::BonusLaunch::Compute(input, FixedDice(false, -0.15f, &asked));
    EXPECT_EQ(asked, 50); // below full speed only the high-power chance applies
    EXPECT_FALSE(plan.jackpot);
    EXPECT_FLOAT_EQ(plan.power, 0.94f);
    // Power stops at 0.94 despite the full level, and it scales the random part too: 1.5 + 3.29 -
    // 0.141 = 4.649, times 0.7 for less than full speed gives about 3.254.
    const float expected = (1.5f + (5.0f - 1.5f) * 0.94f - 0.15f * 0.94f) * 0.7f;
    EXPECT_NEAR(plan.speed, expected, 1e-5f);
}

TEST(BonusLaunchTest, UpgradeAtLevelZeroLaunchesSoftlyWithoutARoll) {
    game::LaunchInput input;
    input.incremental = true;
    input.extraSpeedNormalized = 1.0f;
    bool rolled = false;
    game::LaunchDice dice = FixedDice(true, 0.15f);
    // Replaces only the chance; it answers true, so a roll made by mistake could also grant a
    // jackpot.
    dice.chance = [&rolled](int) {
        rolled = true;
        return true;
    };
    const game::LaunchPlan plan = game::BonusLaunch::Compute(input, dice);
    EXPECT_FALSE(rolled);
    // With no power the speed is the bottom of the 1.5 to 5 range, and the 0.15 from the dice does
    // not show.
    EXPECT_FLOAT_EQ(plan.speed, 1.5f);
}

TEST(BonusLaunchTest, CurvePowerIsClampedToItsRange) {
    EXPECT_FLOAT_EQ(game::BonusLaunch::CurvePower(-1.0f), game::BonusLaunch::CurvePower(0.0f));
    EXPECT_FLOAT_EQ(game::BonusLaunch::CurvePower(2.0f), 1.0f);
    // Only the order is checked here, so the curve's shape may change as long as more input gives
    // more power.
    EXPECT_LT(game::BonusLaunch::CurvePower(0.25f), game::BonusLaunch::CurvePower(0.75f));
}

} // namespace
