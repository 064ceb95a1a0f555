/*
 * Checks how the remote flag record is put together from its sources: the shipped values, a flags
 * file or the request "defaults", and then the Name=value overrides on top. Each test goes through
 * Fetch, which starts the SDK with the chosen sources and returns the finished record. Problems
 * are never expected to throw: they show up in the captured log while the usable flags still
 * apply. Two parameterized suites hold the faulty files and the override cases as tables.
 */
#include "engine/core/World.h"
#include "game/core/ABTestRemoteConfig.h"
#include "game/sdk/Kelvari.h"
#include "support/LogCapture.h"
#include "support/PrefsFolder.h"

#include <gtest/gtest.h>

namespace {

using game::ABTestRemoteConfig;
using game::Kelvari;
using game::KelvariSettings;

// Builds an expected record from the type's own defaults plus the changes named in the lambda, so
// a row states just what differs. The parameter is a plain function pointer, so the lambdas passed
// in cannot capture anything.
ABTestRemoteConfig With(void (*change)(ABTestRemoteConfig&)) {
    ABTestRemoteConfig config;
    change(config);
    return config;
}

class RemoteFlags : public ::testing::Test {
protected:
    // Errors are logged while this runs, so the tests look at the log after calling it. Both
    // arguments are moved on into the settings.
    ABTestRemoteConfig Fetch(std::string flagsFile, std::vector<std::string> overrides = {}) {
        KelvariSettings settings;
        settings.dataDirectory = folder.path();
        settings.flagsFile = std::move(flagsFile);
        settings.flagOverrides = std::move(overrides);
        Kelvari::Initialize(std::move(settings));
        return Kelvari::GetItemOrDefault<ABTestRemoteConfig>();
    }

    testing_support::PrefsFolder folder;
    engine::World world;
    // Captures from before the test body starts, so it sees what Initialize logs inside Fetch.
    testing_support::LogCapture log;
};

TEST_F(RemoteFlags, ShippedValuesTurnOnEveryFeatureButTheReplacingVariants) {
    const ABTestRemoteConfig shipped = Fetch("");
    EXPECT_EQ(log.CountAtLevel("error"), 0u);
    EXPECT_FALSE(shipped.SawDontKill);
    EXPECT_FALSE(shipped.BossLevelSkipFS);
    // The two variants are booleans, so being unequal means that exactly one of them is on.
    EXPECT_NE(shipped.CardboardTapTap, shipped.CardboardRelease);
    // Lists the features by hand. A flag that is added and shipped as on makes the comparison
    // below fail until it is named here too.
    const ABTestRemoteConfig everythingOn = With([](ABTestRemoteConfig& c) {
        c.Incremental = c.TapEnding = c.StartRV = c.ShopSkinProgression = c.ShopSkinCurrency = true;
        c.AdaptiveDifficulty = c.ChestRoom = c.BossLevel = c.BonusLevel = c.Ramp = true;
        c.Cardboard = c.FreezeRV = c.EnemyLevelVariety = c.BossBonusEnd = true;
    });
    ABTestRemoteConfig comparable = shipped;
    // The cohort name and the choice between the two cardboard variants are levelled out, so
    // neither can decide the comparison. The variants were checked above.
    comparable.ABTestGAName = everythingOn.ABTestGAName;
    comparable.CardboardTapTap = comparable.CardboardRelease = false;
    EXPECT_EQ(comparable, everythingOn);
}

TEST_F(RemoteFlags, DefaultsRequestGivesTheRecordsOwnDefaults) {
    // "defaults" is a reserved word in place of a path: no file of that name exists here, and
    // still no error may be logged.
    EXPECT_EQ(Fetch("defaults"), ABTestRemoteConfig{});
    EXPECT_EQ(log.CountAtLevel("error"), 0u);
}

TEST_F(RemoteFlags, FlagsFileReplacesTheShippedValues) {
    const auto file = folder.Write("flags.json", R"({"BossLevel": true, "ABTestGAName": "B"})");
    // Starts from the record's defaults, not from the shipped values. A flag that ships as on but
    // is absent from the file must therefore fall back to its default.
    const ABTestRemoteConfig expected = With([](ABTestRemoteConfig& c) {
        c.BossLevel = true;
        c.ABTestGAName = "B";
    });
    EXPECT_EQ(Fetch(file.string()), expected);
}

// One faulty file and what should come of it. When asFolder is set, content is not looked at;
// "logged" is a piece of the expected message, not the whole of it.
struct BadFlagsFile {
    const char* name;
    const char* content; // nullptr: no file at all
    bool asFolder;
    const char* logged;
    ABTestRemoteConfig expected;
};

// GoogleTest finds this through the argument's namespace and prints the row's name in place of its
// raw bytes. It has to stay in the same namespace as the struct.
void PrintTo(const BadFlagsFile& row, std::ostream* out) {
    *out << row.name;
}

class BadFlagsFiles : public RemoteFlags, public ::testing::WithParamInterface<BadFlagsFile> {};

TEST_P(BadFlagsFiles, LogTheProblemAndKeepTheDefaults) {
    const BadFlagsFile& bad = GetParam();
    // Stays a path to nothing when the row has neither a folder nor content, which is the missing
    // file case.
    std::filesystem::path file = folder.path() / "flags.json";
    if (bad.asFolder) {
        std::filesystem::create_directories(file);
    } else if (bad.content != nullptr) {
        file = folder.Write("flags.json", bad.content);
    }
    // Has to come before the log checks, since this call is what produces the messages.
    EXPECT_EQ(Fetch(file.string()), bad.expected);
    EXPECT_TRUE(log.Contains(bad.logged)) << "expected a log line with: " << bad.logged;
    EXPECT_TRUE(log.Contains("flags.json"));
}

// A file that cannot be read as an object leaves the whole record at its defaults. A single bad
// entry costs just that entry: with BossLevel as "yes" and Ramp as true, BossLevel keeps its
// default and Ramp is on. A number is no switch value in a file, so ChestRoom as 1 is refused,
// although an override may use 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFlagsFiles,
    ::testing::Values(
        BadFlagsFile{"Missing", nullptr, false, "not found", {}},
        BadFlagsFile{"Folder", nullptr, true, "is a folder", {}},
        BadFlagsFile{"InvalidJson", R"({"BossLevel": tru)", false, "not valid JSON", {}},
        BadFlagsFile{"Empty", "", false, "not valid JSON", {}},
        BadFlagsFile{"NotAnObject", "[true, false]", false, "expected a JSON object", {}},
        BadFlagsFile{"WrongType", R"({"BossLevel": "yes", "Ramp": true})", false,
                     "'BossLevel' must be true or false",
                     With([](ABTestRemoteConfig& c) { c.Ramp = true; })},
        BadFlagsFile{"NumberForSwitch", R"({"ChestRoom": 1, "Ramp": true})", false,
                     "'ChestRoom' must be true or false",
                     With([](ABTestRemoteConfig& c) { c.Ramp = true; })},
        BadFlagsFile{"WrongCohortType", R"({"ABTestGAName": 7, "Ramp": true})", false,
                     "'ABTestGAName' must be a string",
                     With([](ABTestRemoteConfig& c) { c.Ramp = true; })},
        BadFlagsFile{"UnknownName", R"({"BossLevl": true, "Ramp": true})", false,
                     "unknown flag 'BossLevl' ignored; the flags are ABTestGAName, Incremental, "
                     "TapEnding",
                     With([](ABTestRemoteConfig& c) { c.Ramp = true; })}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected record includes BossLevel from the file, unless the overrides turn it off.
struct Overrides {
    const char* name;
    std::vector<std::string> flags;
    const char* logged; // nullptr: nothing wrong
    ABTestRemoteConfig expected;
};

void PrintTo(const Overrides& row, std::ostream* out) {
    *out << row.name;
}

class FlagOverrides : public RemoteFlags, public ::testing::WithParamInterface<Overrides> {};

// The file under every case turns BossLevel on.
TEST_P(FlagOverrides, ApplyOnTopOfTheFileInOrder) {
    const Overrides& overrides = GetParam();
    const auto file = folder.Write("flags.json", R"({"BossLevel": true})");
    EXPECT_EQ(Fetch(file.string(), overrides.flags), overrides.expected);
    if (overrides.logged != nullptr) {
        EXPECT_TRUE(log.Contains(overrides.logged)) << "expected: " << overrides.logged;
    } else {
        // Rows without a message demand silence, so an override that works but also logs an error
        // fails.
        EXPECT_EQ(log.CountAtLevel("error"), 0u);
    }
}

// Overrides are applied in the order given, so Ramp=1, Ramp=false, Ramp=true ends as on. A bad one
// is logged and skipped: after Ramp=yes is refused, ChestRoom=true still takes effect, and
// BossLevel=maybe leaves the file's true in place.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlagOverrides,
    ::testing::Values(
        Overrides{"AddsASwitch", {"Ramp=true"}, nullptr, With([](ABTestRemoteConfig& c) {
                      c.BossLevel = c.Ramp = true;
                  })},
        Overrides{"TurnsTheFilesSwitchOff", {"BossLevel=0"}, nullptr, {}},
        Overrides{"LastOneWins",
                  {"Ramp=1", "Ramp=false", "Ramp=true"},
                  nullptr,
                  With([](ABTestRemoteConfig& c) { c.BossLevel = c.Ramp = true; })},
        Overrides{"CohortTakesAnyText",
                  {"ABTestGAName=cohort=B 2"},
                  nullptr,
                  With([](ABTestRemoteConfig& c) {
                      c.BossLevel = true;
                      // The override is split at its first equals sign: "ABTestGAName=cohort=B 2"
                      // gives this name, with the second sign and the space kept as part of the
                      // value.
                      c.ABTestGAName = "cohort=B 2";
                  })},
        Overrides{
            "UnknownName",
            {"Nope=true"},
            "--flag 'Nope=true': unknown flag 'Nope'; the flags are ABTestGAName, Incremental, "
            "TapEnding",
            With([](ABTestRemoteConfig& c) { c.BossLevel = true; })},
        Overrides{"WrongValueKeepsTheFilesValue",
                  {"BossLevel=maybe"},
                  "--flag 'BossLevel=maybe': 'BossLevel' takes true, false, 1 or 0, got 'maybe'",
                  With([](ABTestRemoteConfig& c) { c.BossLevel = true; })},
        Overrides{"NoEqualsSign", {"Ramp"}, "expected Name=value", With([](ABTestRemoteConfig& c) {
                      c.BossLevel = true;
                  })},
        Overrides{"BadOneDoesNotStopTheRest",
                  {"Ramp=yes", "ChestRoom=true"},
                  "'Ramp' takes true",
                  With([](ABTestRemoteConfig& c) { c.BossLevel = c.ChestRoom = true; })}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteFlags, OverridesApplyOnTopOfTheDefaultsRequest) {
    // Overrides still count when no file is read, and the flags they do not name stay at the
    // record's defaults.
    const ABTestRemoteConfig expected = With([](ABTestRemoteConfig& c) { c.Incremental = false; });
    EXPECT_EQ(Fetch("defaults", {"Incremental=false"}), expected);
}

} // namespace
