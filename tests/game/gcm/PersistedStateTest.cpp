/*
 * Checks the player's saved values: their defaults, the keys they are stored under, the ranges
 * they are held to, and the notices sent when coins change. Values are written through the game
 * manager and read back through PlayerPrefs, and the other way round, so both the key and the lack
 * of a cached copy are covered. Every test starts with its own store in a temp folder. Level,
 * difficulty and win streak are static and work without a loaded level, while coins, name and gang
 * count need the instance LoadLevel returns.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "game/gcm/MainSceneFixture.h"

namespace {

using engine::PlayerPrefs;
using game::GCM;

class PersistedState : public testing_support::MainSceneFixture {};

TEST_F(PersistedState, FreshInstallStartsAsANewPlayer) {
    const GCM& gcm = LoadLevel();
    EXPECT_EQ(gcm.playerName(), "You");
    EXPECT_EQ(gcm.coinBalance(), 0);
    EXPECT_EQ(GCM::cl(), 0);
    EXPECT_EQ(GCM::currentDifficultyLevel(), 0);
    EXPECT_EQ(GCM::currentWinStreak(), 0);
    EXPECT_EQ(gcm.gangModePlayedCount(), 0);
}

// Both functions take the manager so that instance properties and static ones fit the same row;
// the static ones ignore it.
struct StoredInt {
    const char* key;
    std::function<void(GCM&, int)> write;
    std::function<int(GCM&)> read;
};

void PrintTo(const StoredInt& row, std::ostream* out) {
    *out << row.key;
}

class StoredInts : public PersistedState, public ::testing::WithParamInterface<StoredInt> {};

// Others read the same keys (and older installs have them), so the keys are fixed.
TEST_P(StoredInts, WriteTheirKeyAndReadItBackEveryTime) {
    const StoredInt& property = GetParam();
    GCM& gcm = LoadLevel();
    property.write(gcm, 4);
    // The default of -100 tells a missing key apart from a stored value.
    EXPECT_EQ(PlayerPrefs::GetInt(property.key, -100), 4);
    // Changes the store behind the manager's back; a getter that kept its own copy would still
    // answer 4. Both 4 and 5 lie within the difficulty's range, so clamping cannot disturb that
    // row.
    PlayerPrefs::SetInt(property.key, 5);
    EXPECT_EQ(property.read(gcm), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StoredInts,
    ::testing::Values(
        StoredInt{"coin", [](GCM& g, int v) { g.SetCoinBalance(v); },
                  [](GCM& g) { return g.coinBalance(); }},
        StoredInt{"cl", [](GCM&, int v) { GCM::SetCl(v); }, [](GCM&) { return GCM::cl(); }},
        StoredInt{"difficultyLevel", [](GCM&, int v) { GCM::SetCurrentDifficultyLevel(v); },
                  [](GCM&) { return GCM::currentDifficultyLevel(); }},
        StoredInt{"winStreak", [](GCM&, int v) { GCM::SetCurrentWinStreak(v); },
                  [](GCM&) { return GCM::currentWinStreak(); }},
        StoredInt{"gangModeCount", [](GCM& g, int v) { g.SetGangModePlayedCount(v); },
                  [](GCM& g) { return g.gangModePlayedCount(); }}),
    [](const auto& info) { return std::string(info.param.key); });

TEST_F(PersistedState, PlayerNameIsStoredUnderItsKey) {
    GCM& gcm = LoadLevel();
    gcm.SetPlayerName("Mara");
    EXPECT_EQ(PlayerPrefs::GetString("Save_PlayerName"), "Mara");
    PlayerPrefs::SetString("Save_PlayerName", "Ilse");
    EXPECT_EQ(gcm.playerName(), "Ilse");
}

struct Clamp {
    const char* name;
    std::function<void(int)> write;
    std::function<int()> read;
    int written;
    int stored;
};

void PrintTo(const Clamp& row, std::ostream* out) {
    *out << row.name;
}

class Clamps : public PersistedState, public ::testing::WithParamInterface<Clamp> {};

TEST_P(Clamps, KeepStoredValuesInRange) {
    const Clamp& row = GetParam();
    row.write(row.written);
    EXPECT_EQ(row.read(), row.stored);
}

const auto writeLevel = [](int v) { GCM::SetCl(v); };
const auto readLevel = [] { return GCM::cl(); };
const auto writeDifficulty = [](int v) { GCM::SetCurrentDifficultyLevel(v); };
const auto readDifficulty = [] { return GCM::currentDifficultyLevel(); };

// The level has a floor of 0 and 41 passes unchanged. Difficulty is held to 0 through 6, so 9 is
// stored as 6 and -1 as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Clamps,
    ::testing::Values(Clamp{"LevelBelowZero", writeLevel, readLevel, -3, 0},
                      Clamp{"LevelZero", writeLevel, readLevel, 0, 0},
                      Clamp{"LevelHigh", writeLevel, readLevel, 41, 41},
                      Clamp{"DifficultyAboveSix", writeDifficulty, readDifficulty, 9, 6},
                      Clamp{"DifficultySix", writeDifficulty, readDifficulty, 6, 6},
                      Clamp{"DifficultyBelowZero", writeDifficulty, readDifficulty, -1, 0},
                      Clamp{"DifficultyInside", writeDifficulty, readDifficulty, 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike the level and the difficulty, the streak may be negative, since losses count downwards.
TEST_F(PersistedState, WinStreakIsStoredUnchanged) {
    GCM::SetCurrentWinStreak(-12);
    EXPECT_EQ(GCM::currentWinStreak(), -12);
}

struct Spending {
    int balance;
    int amount;
    int left;
};

void PrintTo(const Spending& row, std::ostream* out) {
    *out << row.balance << " spend " << row.amount;
}

class SpendCoins : public PersistedState, public ::testing::WithParamInterface<Spending> {};

TEST_P(SpendCoins, NeverLeavesANegativeBalanceAndReportsTheChange) {
    GCM& gcm = LoadLevel();
    // Set before the text hook and the subscriber are attached, so that just the spending is
    // counted below.
    gcm.SetCoinBalance(GetParam().balance);
    std::vector<std::string> texts;
    // The hook is static and refers to a local list, so it must not be called after the test;
    // TearDown clears it.
    GCM::writeCoinText = [&](const std::string& text) { texts.push_back(text); };
    int changes = 0;
    gcm.OnCoinChanged.Subscribe([&] { ++changes; });

    gcm.SpendCoins(GetParam().amount);

    EXPECT_EQ(gcm.coinBalance(), GetParam().left);
    // Exactly one text is expected, holding the final balance: spending 500 out of 200 writes a
    // single "0", with no negative value on the way.
    EXPECT_EQ(texts, std::vector<std::string>{std::to_string(GetParam().left)});
    EXPECT_EQ(changes, 1);
}

// The last row spends from an empty balance. Nothing changes, yet the text and the event are still
// expected once.
INSTANTIATE_TEST_SUITE_P(Cases, SpendCoins,
                         ::testing::Values(Spending{200, 500, 0}, Spending{200, 200, 0},
                                           Spending{200, 50, 150}, Spending{0, 10, 0}));

TEST_F(PersistedState, CoinChangeReachesOnlyThoseStillSubscribed) {
    GCM& gcm = LoadLevel();
    int stayed = 0;
    int left = 0;
    gcm.OnCoinChanged.Subscribe([&] { ++stayed; });
    const auto leaving = gcm.OnCoinChanged.Subscribe([&] { ++left; });
    gcm.SetCoinBalance(gcm.coinBalance() + 10);
    // The first change reaches both subscribers and the second just the one that stayed, which
    // gives counts of 2 and 1.
    gcm.OnCoinChanged.Unsubscribe(leaving);
    gcm.SetCoinBalance(gcm.coinBalance() + 10);
    EXPECT_EQ(stayed, 2);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(gcm.coinBalance(), 20);
}

TEST_F(PersistedState, SubscriberMayLeaveFromInsideTheCall) {
    GCM& gcm = LoadLevel();
    int calls = 0;
    // Declared before subscribing because the callback captures it by reference. It is filled in
    // when Subscribe returns, well before the first change calls the callback.
    engine::Event<>::Subscription own;
    own = gcm.OnCoinChanged.Subscribe([&] {
        ++calls;
        // Removes the callback while the event is still calling it, so the event has to cope with
        // its list changing during a call. The second balance change must then find nobody.
        gcm.OnCoinChanged.Unsubscribe(own);
    });
    gcm.SetCoinBalance(1);
    gcm.SetCoinBalance(2);
    EXPECT_EQ(calls, 1);
}

} // namespace
