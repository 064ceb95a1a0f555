/*
 * Ties the random helpers to the engine's shared generator. A test either replays the raw integer
 * draws for SEED and demands that the helper agrees with them one by one, or checks bounds and
 * counts over many calls. The generator is global state, so each test seeds it before its first
 * helper call. In the replay tests the number and order of draws matter too: one extra draw inside
 * a helper would shift all later comparisons.
 */
#include "engine/random/Random.h"
#include "game/core/MF.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <set>
#include <vector>

namespace {

using game::MF;

constexpr std::uint32_t SEED = 20240611u;

// The integer draws a freshly seeded generator gives, to hand-run a helper against.
std::vector<int> DrawsFromSeed(int count, int min, int max) {
    engine::Random::InitState(SEED);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(engine::Random::Range(min, max));
    }
    // Rewinds the generator so that the caller's first helper call meets draws[0]; without it the
    // helper would start after the last draw recorded here.
    engine::Random::InitState(SEED);
    return draws;
}

// Sorts its own copy and compares it with 0 to count - 1, so {2, 0, 1} passes for 3 while a
// duplicate such as {0, 1, 1} or a wrong length fails. The count must not be negative, as it
// becomes a vector size.
bool IsPermutationOfFirst(std::vector<int> values, int count) {
    std::vector<int> expected(static_cast<size_t>(count));
    std::iota(expected.begin(), expected.end(), 0);
    std::sort(values.begin(), values.end());
    return values == expected;
}

TEST(MFRandomChance, SucceedsWhenOneDrawFrom0To99IsBelowTheClampedPercent) {
    const int percents[] = {-5, 0, 1, 33, 50, 99, 100, 250};
    for (const int percent : percents) {
        const std::vector<int> draws = DrawsFromSeed(300, 0, 100);
        // The ceiling is 99, not 100: for 100 and 250 a draw of 99 still fails. At the other end
        // -5 becomes 0, and no draw is below that.
        const int threshold = std::clamp(percent, 0, 99);
        for (size_t i = 0; i < draws.size(); ++i) {
            ASSERT_EQ(MF::randomChance(percent), draws[i] < threshold)
                << "percent " << percent << ", draw " << i;
        }
    }
}

TEST(MFRandomChance, ZeroNeverSucceedsAndHundredFailsAboutOnceInAHundred) {
    engine::Random::InitState(SEED);
    constexpr int DRAWS = 20000;
    int zeroSuccesses = 0;
    int hundredFailures = 0;
    for (int i = 0; i < DRAWS; ++i) {
        zeroSuccesses += MF::randomChance(0) ? 1 : 0;
        hundredFailures += MF::randomChance(100) ? 0 : 1;
    }
    EXPECT_EQ(zeroSuccesses, 0);
    // 200 expected; the standard deviation is about 14.
    EXPECT_GT(hundredFailures, 140);
    // The window of 60 on either side is a little over four standard deviations. A helper that
    // succeeded every time at 100 would give 0 failures, one that failed twice in a hundred about
    // 400.
    EXPECT_LT(hundredFailures, 260);
}

TEST(MFRandom, BoolAndSignTakeOneDrawFromZeroOrOne) {
    const std::vector<int> draws = DrawsFromSeed(100, 0, 2);
    for (const int draw : draws) {
        ASSERT_EQ(MF::randomBool(), draw == 0);
    }
    // The first loop used up the recorded draws, so the sign helper needs the generator rewound to
    // be compared with the same list.
    engine::Random::InitState(SEED);
    for (const int draw : draws) {
        ASSERT_EQ(MF::randomSign(), draw == 0 ? 1.0f : -1.0f);
    }
}

TEST(MFRandom, RangesKeepTheirEnds) {
    engine::Random::InitState(SEED);
    std::set<int> integers;
    for (int i = 0; i < 500; ++i) {
        const float f = MF::RangeF(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
        // The integer helpers leave out their upper end, so 6 must not turn up in the set, while
        // the float helper above may return either end.
        integers.insert(MF::RangeI(3, 6));
        integers.insert(MF::RangeInt({3, 6}));
        // An upper end of 1 leaves 0 as the sole possible result.
        ASSERT_EQ(MF::Self(1), 0);
    }
    EXPECT_EQ(integers, (std::set<int>{3, 4, 5}));
    EXPECT_FLOAT_EQ(MF::RangeF(2.0f, 2.0f), 2.0f);
}

TEST(MFRandom, ShortFloatRangesGiveTwoDecimalsInsideTheirBounds) {
    engine::Random::InitState(SEED);
    for (int i = 0; i < 200; ++i) {
        const float spread = MF::DoubleRange(3.0f);
        ASSERT_GE(spread, -3.0f);
        ASSERT_LE(spread, 3.0f);
        // Rounding a second time changes nothing, which shows that the value already had two
        // decimals.
        ASSERT_FLOAT_EQ(spread, MF::ShortFloat(spread));
        const float ranged = MF::RangeFloat({0.5f, 0.9f});
        ASSERT_GE(ranged, 0.5f);
        ASSERT_LE(ranged, 0.9f);
        ASSERT_FLOAT_EQ(ranged, MF::ShortFloat(ranged));
    }
}

TEST(MFRandomPopNumbers, DrawsDistinctValuesWithoutReplacement) {
    engine::Random::InitState(SEED);
    for (int i = 0; i < 50; ++i) {
        // Asking for 5 out of a pool of 3 gives the whole pool, each value once, instead of
        // repeating values.
        ASSERT_TRUE(IsPermutationOfFirst(MF::RandomPopNumbers(5, 3, false), 3));
        const std::vector<int> some = MF::RandomPopNumbers(4, 10, false);
        ASSERT_EQ(some.size(), 4u);
        ASSERT_EQ(std::set<int>(some.begin(), some.end()).size(), 4u);
        ASSERT_TRUE(std::all_of(some.begin(), some.end(), [](int v) { return v >= 0 && v < 10; }));
    }
    EXPECT_TRUE(MF::RandomPopNumbers(-1, 4, false).empty());
    EXPECT_TRUE(MF::RandomPopNumbers(3, 0, true).empty());
}

TEST(MFRandomPopNumbers, SortingOrdersTheSameDraws) {
    engine::Random::InitState(SEED);
    std::vector<int> inDrawOrder = MF::RandomPopNumbers(6, 12, false);
    // Same seed, same six draws: the flag may change only the order of the result, not which
    // numbers are drawn.
    engine::Random::InitState(SEED);
    const std::vector<int> sorted = MF::RandomPopNumbers(6, 12, true);
    // Guards the test itself: had the draws come out ascending, a helper that ignored the flag
    // would pass.
    EXPECT_FALSE(std::is_sorted(inDrawOrder.begin(), inDrawOrder.end()))
        << "pick another seed: this one happens to draw in order";
    std::sort(inDrawOrder.begin(), inDrawOrder.end());
    EXPECT_EQ(sorted, inDrawOrder);
}

TEST(MFRandomPopNumbers, EveryValueIsEquallyLikelyToComeFirst) {
    engine::Random::InitState(SEED);
    int firsts[4] = {};
    for (int i = 0; i < 4000; ++i) {
        ++firsts[MF::RandomPopNumbers(2, 4, false).front()];
    }
    for (const int count : firsts) {
        // Four values share 4000 rounds, so 1000 each; the standard deviation is about 27, which
        // makes 120 more than four of them.
        EXPECT_NEAR(count, 1000, 120);
    }
}

TEST(MFRandomPopNumbers, ExclusionsAreNeverDrawnAndShrinkThePool) {
    engine::Random::InitState(SEED);
    const int excluded[] = {1, 3};
    for (int i = 0; i < 20; ++i) {
        // Five values less the two excluded leave three, so the request for 10 is cut to {0, 2,
        // 4}.
        std::vector<int> drawn = MF::RandomPopNumbersExcl(10, 5, excluded);
        std::sort(drawn.begin(), drawn.end());
        ASSERT_EQ(drawn, (std::vector<int>{0, 2, 4}));
    }
}

TEST(MFRandomPopNumbers, AddRandomRangeAppendsAfterWhatIsThere) {
    engine::Random::InitState(SEED);
    std::vector<int> values{7, 8};
    MF::AddRandomRangeToList(values, 3, 3);
    ASSERT_EQ(values.size(), 5u);
    EXPECT_EQ(values[0], 7);
    EXPECT_EQ(values[1], 8);
    // The new values are checked from index 2 on, in whatever order they were drawn, since 7 and 8
    // keep their places in front.
    EXPECT_TRUE(IsPermutationOfFirst({values.begin() + 2, values.end()}, 3));
}

} // namespace
