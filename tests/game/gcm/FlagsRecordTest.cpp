/*
 * Checks that the ABTestRemoteConfig record keeps its field names and values through JSON and
 * through "name=value" text. The tests walk over the record's own JSON output, so a new field is
 * covered without naming it here, apart from the fixed field count.
 */
#include "game/core/ABTestRemoteConfig.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using game::ABTestRemoteConfig;

TEST(FlagsRecord, DefaultsTurnAlmostEverythingOff) {
    const nlohmann::json defaults = ABTestRemoteConfig{}.ToJson();
    ASSERT_EQ(defaults.size(), 19u);
    for (const auto& [name, value] : defaults.items()) {
        if (name == "ABTestGAName") {
            EXPECT_EQ(value, "Default");
        } else {
            // The comparison is itself the expected value: true for Incremental and false for the
            // other flags.
            EXPECT_EQ(value, name == "Incremental") << name;
        }
    }
}

TEST(FlagsRecord, EveryFieldSurvivesJsonAndFlagAssignmentUnderItsName) {
    // Flip each field on its own, so a field written or read under the wrong name shows.
    const nlohmann::json defaults = ABTestRemoteConfig{}.ToJson();
    for (const auto& [name, value] : defaults.items()) {
        nlohmann::json changed = defaults;
        changed[name] = value.is_boolean() ? nlohmann::json(!value.get<bool>())
                                           : nlohmann::json("Other cohort");
        const ABTestRemoteConfig read = ABTestRemoteConfig::FromJson(changed, "test");
        // Differing from the defaults shows that the changed field was read at all; the equality
        // after it shows that no other field moved with it.
        EXPECT_NE(read, ABTestRemoteConfig{}) << name;
        EXPECT_EQ(read.ToJson(), changed) << name;

        ABTestRemoteConfig assigned;
        const std::string text = changed[name].is_boolean()
                                     ? (changed[name].get<bool>() ? "true" : "false")
                                     : changed[name].get<std::string>();
        // The same change is made through text, with booleans spelled true or false, and must give
        // a record equal to the one read from JSON.
        EXPECT_TRUE(assigned.ApplyFlag(name + "=" + text)) << name;
        EXPECT_EQ(assigned, read) << name;
    }
}

TEST(FlagsRecord, MissingFieldsKeepTheirDefaultsSilently) {
    testing_support::LogCapture log;
    const ABTestRemoteConfig read =
        ABTestRemoteConfig::FromJson(nlohmann::json{{"Ramp", true}}, "test");
    ABTestRemoteConfig expected;
    expected.Ramp = true;
    EXPECT_EQ(read, expected);
    // A partial record is normal input, so the absent fields must not produce a log line.
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
