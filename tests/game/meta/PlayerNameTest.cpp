/*
 * Runs stored player names through SanitizedPlayerName and compares the result with the text to be
 * shown, one named row per case.
 */
#include "game/meta/PlayerName.h"

#include <gtest/gtest.h>
#include <string>

namespace meta_test {
namespace {

struct Name {
    const char* name;
    std::string stored;
    std::string shown;
};

void PrintTo(const Name& row, std::ostream* out) {
    *out << row.name;
}

class PlayerNames : public ::testing::TestWithParam<Name> {};

TEST_P(PlayerNames, AreShownAsPlainTextOfASensibleLength) {
    EXPECT_EQ(game::SanitizedPlayerName(GetParam().stored), GetParam().shown);
}

// Sixteen é take 32 bytes, so a cut by bytes would leave eight. In the broken row the lead byte
// \xC3 goes, but the "(" after it is a valid character and stays. The overlong row splits its
// literal because B is a hex digit and would otherwise be read as part of the \xAF escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerNames,
    ::testing::Values(Name{"Kept", "Slappy Joe", "Slappy Joe"},
                      Name{"EmptyIsTheDefault", "", "You"},
                      Name{"OnlySpacesIsTheDefault", "   ", "You"},
                      Name{"TrimmedAtBothEnds", "  Mia  ", "Mia"},
                      Name{"LongIsCutAtSixteen", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP"},
                      Name{"CutCountsCodePointsNotBytes", "ééééééééééééééééé", "éééééééééééééééé"},
                      Name{"LineBreaksAndControlsGo", "Bad\nName\t\x07!", "BadName!"},
                      Name{"BrokenUtf8Goes", "Ok\xC3\x28\xFF\xE2\x82", "Ok("},
                      Name{"OverlongEncodingGoes",
                           "A\xC0\xAF"
                           "B",
                           "AB"},
                      Name{"EmojiStay", "🙂Ace", "🙂Ace"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace meta_test
