/*
 * Checks the helpers in Extensions and ListExtensions that shuffle, pick from, take from and copy
 * lists. Exact random results are found by replaying: the test seeds engine::Random, makes the
 * expected draws by hand, seeds again and calls the helper. The generator is shared global state,
 * so the number and order of a helper's draws are part of its behaviour, and changing them would
 * shift everything drawn afterwards. Other tests check properties that hold for any seed, such as
 * keeping every element.
 */
#include "game/core/Extensions.h"

#include "engine/random/Random.h"
#include "game/core/ListExtensions.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace {

using game::Extensions;
using game::ListExtensions;

constexpr std::uint32_t SEED = 777u;

// Gives 0 to count - 1 in order, which is also what a shuffled copy must return to when sorted.
std::vector<int> Ascending(int count) {
    std::vector<int> values(static_cast<size_t>(count));
    std::iota(values.begin(), values.end(), 0);
    return values;
}

// Several seeds, because with a single one a wrong shuffle could match the expected order by
// chance.
const std::uint32_t HAND_RUN_SEEDS[] = {1u, 777u, 4242u, 90210u};

TEST(Shuffles, ForwardShuffleSwapsEachIndexWithOneDrawnFromTheRest) {
    for (const std::uint32_t seed : HAND_RUN_SEEDS) {
        engine::Random::InitState(seed);
        // The upper bound of the integer Range is exclusive, so the draws cover 0..3, 1..3 and
        // 2..3. The last index has only itself left and takes no draw.
        const int first = engine::Random::Range(0, 4);
        const int second = engine::Random::Range(1, 4);
        const int third = engine::Random::Range(2, 4);
        // Marks the position in the random stream. If Shuffle took more or fewer than three draws,
        // the same call after it would read another number.
        const int afterThreeDraws = engine::Random::Range(0, 1000);
        std::vector<int> expected{10, 20, 30, 40};
        // Each swap works on what the one before left, so the order matters. Draws of 2, 3 and 2
        // turn 10 20 30 40 into 30 20 10 40, then 30 40 10 20, and the last swap changes nothing.
        std::swap(expected[0], expected[static_cast<size_t>(first)]);
        std::swap(expected[1], expected[static_cast<size_t>(second)]);
        std::swap(expected[2], expected[static_cast<size_t>(third)]);

        engine::Random::InitState(seed);
        std::vector<int> shuffled{10, 20, 30, 40};
        Extensions::Shuffle(shuffled);
        EXPECT_EQ(shuffled, expected) << "seed " << seed;
        EXPECT_EQ(engine::Random::Range(0, 1000), afterThreeDraws) << "seed " << seed;
    }
}

TEST(Shuffles, BackwardShuffleSwapsADrawnIndexWithTheShrinkingEnd) {
    for (const std::uint32_t seed : HAND_RUN_SEEDS) {
        engine::Random::InitState(seed);
        // Here the choice shrinks from the top, with 4, 3 and then 2 candidates for slots 3, 2 and
        // 1. Draws of 1, 0 and 1 give 10 40 30 20, then 30 40 10 20, which the last swap leaves
        // alone. Slot 0 keeps what remains.
        const int first = engine::Random::Range(0, 4);
        const int second = engine::Random::Range(0, 3);
        const int third = engine::Random::Range(0, 2);
        const int afterThreeDraws = engine::Random::Range(0, 1000);
        std::vector<int> expected{10, 20, 30, 40};
        std::swap(expected[static_cast<size_t>(first)], expected[3]);
        std::swap(expected[static_cast<size_t>(second)], expected[2]);
        std::swap(expected[static_cast<size_t>(third)], expected[1]);

        engine::Random::InitState(seed);
        std::vector<int> shuffled{10, 20, 30, 40};
        ListExtensions::Shuffle(shuffled);
        EXPECT_EQ(shuffled, expected) << "seed " << seed;
        EXPECT_EQ(engine::Random::Range(0, 1000), afterThreeDraws) << "seed " << seed;
    }
}

TEST(Shuffles, BothArePermutationsAndTinyListsTakeNoDraw) {
    engine::Random::InitState(SEED);
    // The rounds carry on one random stream, so they try different orders. Sorting then shows that
    // no value was lost or doubled.
    for (int round = 0; round < 20; ++round) {
        std::vector<int> forward = Ascending(9);
        std::vector<int> backward = Ascending(9);
        Extensions::Shuffle(forward);
        ListExtensions::Shuffle(backward);
        std::sort(forward.begin(), forward.end());
        std::sort(backward.begin(), backward.end());
        ASSERT_EQ(forward, Ascending(9));
        ASSERT_EQ(backward, Ascending(9));
    }
    // A fixed-size array works too, since shuffling only swaps and never resizes.
    std::array<std::string, 3> words{"a", "b", "c"};
    ListExtensions::Shuffle(words);
    std::sort(words.begin(), words.end());
    EXPECT_EQ(words, (std::array<std::string, 3>{"a", "b", "c"}));

    engine::Random::InitState(SEED);
    // The number a freshly seeded stream gives first. Seeing it again after the four calls below
    // proves that none of them touched the generator.
    const int firstDraw = engine::Random::Range(0, 1000);
    engine::Random::InitState(SEED);
    std::vector<int> none;
    std::vector<int> one{5};
    Extensions::Shuffle(none);
    Extensions::Shuffle(one);
    ListExtensions::Shuffle(none);
    ListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{5});
    EXPECT_EQ(engine::Random::Range(0, 1000), firstDraw);
}

TEST(Shuffles, EveryOrderIsEquallyLikely) {
    engine::Random::InitState(SEED);
    std::map<std::vector<int>, int> forwardOrders;
    std::map<std::vector<int>, int> backwardOrders;
    constexpr int ROUNDS = 24000;
    for (int round = 0; round < ROUNDS; ++round) {
        std::vector<int> forward = Ascending(4);
        std::vector<int> backward = Ascending(4);
        Extensions::Shuffle(forward);
        ListExtensions::Shuffle(backward);
        ++forwardOrders[forward];
        ++backwardOrders[backward];
    }
    // 24 orders of 1000 each; the standard deviation is about 31.
    ASSERT_EQ(forwardOrders.size(), 24u);
    // Checked before the counts because an order that never came up has no map entry, and the
    // loops would not notice it.
    ASSERT_EQ(backwardOrders.size(), 24u);
    for (const auto& [order, count] : forwardOrders) {
        // The margin is a little over four standard deviations, and the fixed seed makes each run
        // count the same. A shuffle that drew from all four slots every time would have 256
        // equally likely outcomes, which cannot be shared evenly among 24 orders.
        EXPECT_NEAR(count, ROUNDS / 24, 130);
    }
    for (const auto& [order, count] : backwardOrders) {
        EXPECT_NEAR(count, ROUNDS / 24, 130);
    }
}

TEST(ExtensionsPick, GetRandomUsesOneDrawOverTheCount) {
    const std::vector<int> list{4, 8, 15, 16, 23, 42};
    const std::array<int, 3> array{1, 2, 3};
    engine::Random::InitState(SEED);
    std::vector<int> expected;
    for (int i = 0; i < 30; ++i) {
        // The draws alternate, so list picks land on even places and array picks on odd ones; the
        // loop below steps by two to match.
        expected.push_back(list[static_cast<size_t>(engine::Random::Range(0, 6))]);
        expected.push_back(array[static_cast<size_t>(engine::Random::Range(0, 3))]);
    }
    engine::Random::InitState(SEED);
    for (size_t i = 0; i < expected.size(); i += 2) {
        ASSERT_EQ(Extensions::GetRandom(list), expected[i]);
        ASSERT_EQ(Extensions::GetRandom(array), expected[i + 1]);
    }
    // An empty list is accepted and gives a value back rather than an index out of range.
    EXPECT_EQ(Extensions::GetRandom(std::vector<std::string>{}), "");
}

TEST(ExtensionsPick, RemoveAndGetTakesOneElementOut) {
    std::vector<std::string> list{"a", "b", "c", "d"};
    EXPECT_EQ(Extensions::RemoveAndGet(list, 1), "b");
    EXPECT_EQ(list, (std::vector<std::string>{"a", "c", "d"}));
    // After the first removal the list is a, c, d, so index 2 now means d.
    EXPECT_EQ(Extensions::RemoveAndGet(list, 2), "d");
    // With two elements left, 3 and -1 are both out of range, and neither may change the list.
    EXPECT_EQ(Extensions::RemoveAndGet(list, 3), "");
    EXPECT_EQ(Extensions::RemoveAndGet(list, -1), "");
    EXPECT_EQ(list, (std::vector<std::string>{"a", "c"}));

    engine::Random::InitState(SEED);
    std::vector<int> pool = Ascending(6);
    std::vector<int> drawn;
    while (!pool.empty()) {
        drawn.push_back(Extensions::RemoveAndGetRandom(pool));
    }
    // Without this, a version that always took the front element would pass the sorted comparison
    // below.
    EXPECT_NE(drawn, Ascending(6)) << "pick another seed: this one draws in order";
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, Ascending(6));
    // An empty pool gives 0, which is also a real element of this pool, so a caller has to check
    // for empty before drawing.
    EXPECT_EQ(Extensions::RemoveAndGetRandom(pool), 0);
}

TEST(ExtensionsCopies, CloneToListAndAddLeaveTheSourceAlone) {
    std::vector<int> source{1, 2, 3};
    std::vector<int> clone = Extensions::Clone(source);
    // Growing the clone and overwriting an element would each show in the source if the two shared
    // storage.
    clone.push_back(4);
    clone[0] = 9;
    EXPECT_EQ(source, (std::vector<int>{1, 2, 3}));

    const std::array<int, 3> array{5, 6, 7};
    EXPECT_EQ(Extensions::ToList(array), (std::vector<int>{5, 6, 7}));
    // The result is a new, longer list, as the array itself cannot grow.
    EXPECT_EQ(Extensions::Add(array, 8), (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(Extensions::Add(std::vector<int>{}, 1), std::vector<int>{1});
}

} // namespace
