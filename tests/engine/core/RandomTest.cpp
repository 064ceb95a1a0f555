/*
 * Checks the engine's random draws by seeding the shared generator and then sampling it, so that
 * each run sees the same numbers. Parameterised suites cover integer ranges, which leave out their
 * maximum, and float ranges, which include both ends. Other tests cover reversed and extreme
 * ranges, repeatable sequences and the length of the unit shapes. Since the generator is static
 * state, each test calls InitState before it draws.
 */
#include "engine/random/Random.h"

#include <climits>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using engine::Random;

// The widest range tested for full coverage has 63 values (-100 to -38), so each is expected about
// 317 times and a miss points to a fault, not to chance.
constexpr int DRAWS = 20000;

struct IntRange {
    int min;
    int max;
};

class IntRangeTest : public ::testing::TestWithParam<IntRange> {};

TEST_P(IntRangeTest, ReachesEveryValueButTheMaximum) {
    const auto [min, max] = GetParam();
    Random::InitState(11);
    std::set<int> seen;
    for (int i = 0; i < DRAWS; ++i) {
        const int drawn = Random::Range(min, max);
        ASSERT_GE(drawn, min);
        ASSERT_LT(drawn, max);
        seen.insert(drawn);
    }
    // The drawn values already passed the bounds checks, so max - min distinct ones can only be
    // the whole range: ten for {-5, 5}, one for {3, 4}.
    EXPECT_EQ(static_cast<int>(seen.size()), max - min);
}

INSTANTIATE_TEST_SUITE_P(Random, IntRangeTest,
                         ::testing::Values(IntRange{0, 2}, IntRange{0, 10}, IntRange{-5, 5},
                                           IntRange{3, 4}, IntRange{-100, -37}));

TEST(Random, AnEmptyOrReversedIntRangeGivesItsMinimum) {
    Random::InitState(3);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(Random::Range(7, 7), 7);
        // Reversed bounds give the first argument, 9, and not the smaller of the two.
        ASSERT_EQ(Random::Range(9, 2), 9);
    }
}

TEST(Random, TheWidestIntRangeStaysInside) {
    Random::InitState(5);
    bool below = false;
    bool above = false;
    for (int i = 0; i < DRAWS; ++i) {
        // The span here is 4294967295, which does not fit in an int; draws on both sides of zero
        // show it is not cut short.
        const int drawn = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(drawn, INT_MAX);
        below = below || drawn < 0;
        above = above || drawn > 0;
    }
    EXPECT_TRUE(below && above);
}

struct FloatRange {
    float min;
    float max;
};

class FloatRangeTest : public ::testing::TestWithParam<FloatRange> {};

TEST_P(FloatRangeTest, StaysWithinBothEndsAndSpreadsOverThem) {
    const auto [min, max] = GetParam();
    Random::InitState(17);
    // Each tracker starts at the opposite end, so the first draw replaces it.
    float lowest = max;
    float highest = min;
    for (int i = 0; i < DRAWS; ++i) {
        const float drawn = Random::Range(min, max);
        ASSERT_GE(drawn, min);
        ASSERT_LE(drawn, max);
        lowest = std::min(lowest, drawn);
        highest = std::max(highest, drawn);
    }
    EXPECT_LT(lowest, min + (max - min) * 0.01f);
    EXPECT_GT(highest, max - (max - min) * 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Random, FloatRangeTest,
                         ::testing::Values(FloatRange{0.0f, 1.0f}, FloatRange{-0.7f, 0.1f},
                                           FloatRange{-1.1f, 0.3f}, FloatRange{100.0f, 100.5f}));

// Generator positions found by search: with these seeds the draw after skipping is exactly
// the top or the bottom of the 24 bits a float takes.
struct EndDraw {
    std::uint32_t seed;
    int skipped;
    float expected; // Range(-0.7, 0.1), whose span rounds up past its own top
};

class FloatEndTest : public ::testing::TestWithParam<EndDraw> {};

TEST_P(FloatEndTest, BothEndsComeOutExactly) {
    Random::InitState(GetParam().seed);
    // With 8197 positions discarded, Range takes the one after them.
    for (int i = 0; i < GetParam().skipped; ++i) {
        Random::NextBits();
    }
    // Compared exactly, since a result one float step beyond 0.1f has to fail.
    EXPECT_EQ(Random::Range(-0.7f, 0.1f), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Random, FloatEndTest,
                         ::testing::Values(EndDraw{293, 8197, 0.1f}, EndDraw{1308, 6564, -0.7f}));

TEST(Random, AReversedFloatRangeStaysBetweenItsEnds) {
    Random::InitState(23);
    for (int i = 0; i < 1000; ++i) {
        const float drawn = Random::Range(2.0f, -3.0f);
        ASSERT_GE(drawn, -3.0f);
        ASSERT_LE(drawn, 2.0f);
    }
}

// Interleaves int, float and shape draws from one generator, so a difference in any of them would
// also shift the draws that follow. The integers stay below 1000 and convert to float exactly.
std::vector<float> MixedDraws() {
    std::vector<float> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(static_cast<float>(Random::Range(0, 1000)));
        draws.push_back(Random::Range(-1.0f, 1.0f));
        draws.push_back(Random::insideUnitCircle().x);
        draws.push_back(Random::rotation().w);
    }
    return draws;
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Random::InitState(12345);
    EXPECT_EQ(Random::seed(), 12345u);
    const std::vector<float> first = MixedDraws();
    Random::InitState(12345);
    EXPECT_EQ(MixedDraws(), first);
    Random::InitState(12346);
    EXPECT_NE(MixedDraws(), first);
}

TEST(Random, ShapesStayOnOrInsideTheirUnitShape) {
    Random::InitState(99);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_LE(glm::length(Random::insideUnitCircle()), 1.0f + 1e-6f);
        ASSERT_LE(glm::length(Random::insideUnitSphere()), 1.0f + 1e-6f);
        ASSERT_NEAR(glm::length(Random::onUnitSphere()), 1.0f, 1e-5f);
        ASSERT_NEAR(glm::length(Random::rotation()), 1.0f, 1e-5f);
    }
}

} // namespace
