/*
 * Tests how chest-room keys are offered, counted, stored and spent. The fixture turns the
 * chest-room flag on and puts a key manager and a room into one world, and PlayLevels walks
 * through a range of levels collecting whatever is offered. The manager keeps its count and the
 * last key's level in PlayerPrefs, so tests prepare a state by writing those two entries and then
 * ask the manager. Further cases cover a world without a room and stored values that are out of
 * range or of the wrong type.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/meta/ChestRoomAdapter.h"
#include "game/meta/ChestRoomKeysManager.h"
#include "support/LogCapture.h"
#include "support/PrefsFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace meta_test {
namespace {

using game::PalvexPackages::Tech::ChestRoom::ChestRoomKeysManager;

// These are the names under which the manager stores its values, so they must match the ones it
// uses.
constexpr const char* KEYS = "Palvex_Total_Collected_Key";
constexpr const char* LAST_LEVEL = "Palvex_Last_Collected_Key_Level";

// A key manager and a bare room in a world of their own, with the chest-room flag on.
class Keys : public ::testing::Test {
protected:
    void SetUp() override {
        game::RemoteConfigsLoader::ABTestRemoteConfig = {};
        // The flag is set after the reset, because without it the manager offers no key on any
        // level tried here.
        game::RemoteConfigsLoader::ABTestRemoteConfig.ChestRoom = true;
        world.BeginBuild();
        engine::GameObject* meta = world.CreateGameObject("Meta");
        manager = meta->AddComponent<ChestRoomKeysManager>();
        room = world.CreateGameObject("Room")->AddComponent<game::ChestRoomAdapter>();
        world.EndBuild();
    }
    void TearDown() override { game::RemoteConfigsLoader::ABTestRemoteConfig = {}; }

    // Plays levels first..last, picking up every key offered; the levels a key came on.
    std::vector<int> PlayLevels(const int first, const int last) {
        std::vector<int> keyLevels;
        for (int level = first; level <= last; ++level) {
            if (manager->ShouldSpawnKey(level)) {
                manager->ComputeKeyCollected(level);
                keyLevels.push_back(level);
            }
        }
        return keyLevels;
    }

    // Declared before the world, so the folder is created first and removed last.
    testing_support::PrefsFolder folder;
    engine::World world;
    ChestRoomKeysManager* manager = nullptr;
    game::ChestRoomAdapter* room = nullptr;
};

TEST_F(Keys, FromNothingKeysComeOnLevelsThreeFourAndSixThenEightAfterTheRoom) {
    // Level 7 is part of the range but yields nothing, because the third key came on level 6 and
    // three are already held.
    EXPECT_EQ(PlayLevels(0, 7), (std::vector<int>{3, 4, 6})) << "none while three are held";
    ASSERT_TRUE(manager->HasEnoughKey());
    bool closed = false;
    // The keys are spent as soon as the room opens, but the callback waits until the room is
    // dismissed.
    manager->TryOpenChestRoom([&closed] { closed = true; });
    EXPECT_EQ(manager->CurrentKeys(), 0) << "spent as the room opens";
    EXPECT_TRUE(room->IsShown());
    EXPECT_FALSE(closed) << "the level waits for the room";
    room->OnNoThanksClicked();
    EXPECT_TRUE(closed);
    // Level 7 is asked again with no keys held and still offers none, being right after the key on
    // 6. The next comes on 8.
    EXPECT_EQ(PlayLevels(7, 8), (std::vector<int>{8}));
}

TEST_F(Keys, EachPickUpIsCountedAndRaisesTheEvent) {
    int raised = 0;
    manager->OnKeyCollected.Subscribe([&raised] { ++raised; });
    manager->ComputeKeyCollected(5);
    // Both values are read straight from the store, which shows that a pick-up is written at once.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(KEYS), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LAST_LEVEL), 5);
    EXPECT_EQ(raised, 1);
}

TEST_F(Keys, WithoutTheFlagOrWithThreeHeldNoKeyIsOffered) {
    engine::PlayerPrefs::SetInt(KEYS, 3);
    // Level 50 is used for both checks, so first the full count and then the missing flag is what
    // refuses the key.
    EXPECT_FALSE(manager->ShouldSpawnKey(50));
    engine::PlayerPrefs::SetInt(KEYS, 0);
    game::RemoteConfigsLoader::ABTestRemoteConfig.ChestRoom = false;
    EXPECT_FALSE(manager->ShouldSpawnKey(50));
}

TEST_F(Keys, TooFewKeysLeaveTheRoomShutAndGoStraightOn) {
    // Two keys are one too few: the callback runs straight away, the room stays hidden and the
    // count is untouched.
    engine::PlayerPrefs::SetInt(KEYS, 2);
    bool closed = false;
    manager->TryOpenChestRoom([&closed] { closed = true; });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(room->IsShown());
    EXPECT_EQ(manager->CurrentKeys(), 2);
}

// Written without the fixture, since that would add a room to the world.
TEST(KeysWithoutARoom, AreKeptWhenNoRoomCanShow) {
    testing_support::PrefsFolder folder;
    engine::World world;
    auto* manager = world.CreateGameObject("Meta")->AddComponent<ChestRoomKeysManager>();
    // Three keys open the room in the fixture's world. Here the callback runs at once and all
    // three are still there afterwards.
    engine::PlayerPrefs::SetInt(KEYS, 3);
    bool closed = false;
    manager->TryOpenChestRoom([&closed] { closed = true; });
    EXPECT_TRUE(closed);
    EXPECT_EQ(manager->CurrentKeys(), 3);
}

// What is stored comes first, then what the manager should make of it.
struct DamagedKeys {
    const char* name;
    int storedKeys;
    int storedLevel;
    int readKeys;
    // Whether level 10 may hand out a key.
    bool offered;
};

void PrintTo(const DamagedKeys& row, std::ostream* out) {
    *out << row.name;
}

class DamagedKeyStore : public Keys, public ::testing::WithParamInterface<DamagedKeys> {};

// A count or level the game never writes is logged and read as the nearest it could have
// written; the row and the rest of the progress stay as they were.
TEST_P(DamagedKeyStore, IsReadSafelyAndLosesNothingElse) {
    const DamagedKeys& row = GetParam();
    // An unrelated entry that must come through the damaged reads unchanged.
    engine::PlayerPrefs::SetInt("coin", 1234);
    engine::PlayerPrefs::SetInt(KEYS, row.storedKeys);
    engine::PlayerPrefs::SetInt(LAST_LEVEL, row.storedLevel);
    // The capture starts after the writes, so what it catches comes from the manager's reads.
    testing_support::LogCapture log;
    EXPECT_EQ(manager->CurrentKeys(), row.readKeys);
    EXPECT_EQ(manager->ShouldSpawnKey(10), row.offered);
    EXPECT_TRUE(log.Contains("outside")) << "the damage is logged";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coin"), 1234);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(KEYS), row.storedKeys) << "the row is left as found";
}

// A count of -4 reads as 0 and 99 as 3, which is a full set, so no key is offered. A last level
// far beyond 10 leaves the count of 1 alone but blocks the offer, while a level of -7 does not.
// The last argument names the tests after their rows, so the names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedKeyStore,
                         ::testing::Values(DamagedKeys{"NegativeCount", -4, 0, 0, true},
                                           DamagedKeys{"CountBeyondTheRoom", 99, 0, 3, false},
                                           DamagedKeys{"LevelFromTheFuture", 1, 2'000'000'000, 1,
                                                       false},
                                           DamagedKeys{"NegativeLevel", 0, -7, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keys, AKeyCountStoredAsTextIsReadAsNone) {
    engine::PlayerPrefs::SetString(KEYS, "three");
    testing_support::LogCapture log;
    // The entry exists but holds text instead of a number, so it counts as zero and the log names
    // the entry.
    EXPECT_EQ(manager->CurrentKeys(), 0);
    EXPECT_TRUE(log.Contains(KEYS));
    // The pick-up counts on from zero and replaces the text with a number, so the damage does not
    // last.
    manager->ComputeKeyCollected(4);
    EXPECT_EQ(manager->CurrentKeys(), 1) << "the next pick-up is counted again";
}

} // namespace
} // namespace meta_test
