#include "HostileRun.h"

#include <climits>
#include <cstdlib>
#include <map>

namespace hostile_test {
namespace {

// Counts the game reads and only adds to while it plays.
const std::vector<std::string> GROWING_COUNTS = {"coin", "cl", "KelvariGameCount"};
// Stored values a level attempt at index 0 has no reason to write.
const std::vector<std::string> LEFT_ALONE = {"Save_PlayerName", "Sound", "Haptic", "Value",
                                             "gangModeCount"};
const std::vector<std::string> INT_KEYS = {
    "coin",  "cl",     "difficultyLevel", "winStreak",      "gangModeCount",
    "Sound", "Haptic", "Value",           "KelvariConsent", "KelvariGameCount"};
constexpr int STORED_COUNT_LIMIT = 1'000'000'000;
const std::string MEGABYTE = "printf('%.*c', 1048576, 'x')";

struct HostileValue {
    const char* name;
    int intKind;           // the kind column written for every int key
    std::string intValue;  // SQL for their value
    std::string nameValue; // SQL for the player's name, stored as a string
    bool unreadable;       // the ints cannot be read as ints: a warning names each
    std::map<std::string, long long> readAs; // what the game must start from
};

void PrintTo(const HostileValue& row, std::ostream* out) {
    *out << row.name;
}

class HostileStore : public HostileRun, public ::testing::WithParamInterface<HostileValue> {};

// Every stored key at once set to one kind of hostile value: the game plays a level, says what
// it could not read, starts from the nearest sound value, and neither wraps a count nor touches
// a value it had no reason to write.
TEST_P(HostileStore, TheGamePlaysOnAndLosesNothing) {
    const HostileValue& row = GetParam();
    std::filesystem::create_directories(DataFolder());
    std::map<std::string, StoredRow> before;
    {
        RawStore store(DataFolder() / "prefs.db");
        for (const std::string& key : INT_KEYS) {
            store.Put(key, row.intKind, row.intValue);
        }
        store.Put("Save_PlayerName", 2, row.nameValue);
        for (const std::string& key : LEFT_ALONE) {
            before[key] = *store.Get(key);
        }
    }

    ASSERT_EQ(Play(OptionsFor(1)), 0);

    ASSERT_EQ(lines.size(), 1u);
    ASSERT_FALSE(lines[0].is_discarded());
    EXPECT_EQ(lines[0]["cl"], row.readAs.at("cl")) << lines[0].dump();
    RawStore store(DataFolder() / "prefs.db");
    for (const std::string& key : LEFT_ALONE) {
        EXPECT_EQ(store.Get(key), before[key]) << key;
    }
    // The bot may spend coins on upgrades before it runs; those coins are not lost.
    const long long spent = lines[0].value("spent", 0LL);
    for (const std::string& key : GROWING_COUNTS) {
        EXPECT_GE(store.Integer(key) + (key == "coin" ? spent : 0), row.readAs.at(key))
            << key << " went back";
    }
    EXPECT_LE(std::llabs(store.Integer("winStreak")), STORED_COUNT_LIMIT) << "the streak wrapped";
    EXPECT_EQ(store.Integer("coin"), lines[0]["coinBalance"].get<long long>());
    if (row.unreadable) {
        for (const char* key : {"coin", "cl", "winStreak", "difficultyLevel"}) {
            EXPECT_NE(log.LineWith({"warning", "prefs: '" + std::string(key) + "' holds"}), "")
                << key;
        }
    }
}

const std::map<std::string, long long> FROM_DEFAULTS = {
    {"coin", 0}, {"cl", 0}, {"KelvariGameCount", 0}};
// Counts the rules add to are held below the int's end; the SDK's own count at it.
const std::map<std::string, long long> FROM_LIMITS = {
    {"coin", STORED_COUNT_LIMIT}, {"cl", STORED_COUNT_LIMIT}, {"KelvariGameCount", INT_MAX}};

INSTANTIATE_TEST_SUITE_P(
    Values, HostileStore,
    ::testing::Values(HostileValue{"WrongType", 0, "'lots'", "7", true, FROM_DEFAULTS},
                      HostileValue{"WrongKind", 2, "'12'", "'Mara'", true, FROM_DEFAULTS},
                      HostileValue{"HugeNumber", 0, "9999999999999", "'9999999999999'", false,
                                   FROM_LIMITS},
                      HostileValue{"IntLimit", 0, "2147483647", "'Ilse'", false, FROM_LIMITS},
                      HostileValue{"NegativeNumber",
                                   0,
                                   "-7",
                                   "'-7'",
                                   false,
                                   {{"coin", -7}, {"cl", 0}, {"KelvariGameCount", -7}}},
                      HostileValue{"EmptyString", 0, "''", "''", true, FROM_DEFAULTS},
                      HostileValue{"MegabyteString", 2, MEGABYTE, MEGABYTE, true, FROM_DEFAULTS}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace hostile_test
