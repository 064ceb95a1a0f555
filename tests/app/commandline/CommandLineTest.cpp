/*
 * Checks which argument lists app::ParseCommandLine takes and which it turns down. Parse runs the
 * parser on a list of strings and brings back the outcome, the filled options and the text sent to
 * standard error. One table of rows must end in ExitFailure with a telling piece of message, a
 * second must end in Run with nothing printed, and a last test reads the parsed values back.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Parsed {
    app::ParseOutcome outcome;
    app::Options options;
    std::string said; // what the parser wrote to standard error
};

// The list is taken by value because the program name goes in front and argv then points into
// these strings. The insertion has to come first: it can move the strings, and pointers taken
// earlier would dangle. {"--levels", "3"} reaches the parser as three arguments.
Parsed Parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "slapstreet");
    std::vector<char*> argv;
    // By reference, so that data() points into the vector's own strings, which outlive the call,
    // and not into a loop copy that is gone after each turn.
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    Parsed parsed{};
    ::testing::internal::CaptureStderr();
    // Only this call runs under the capture, and GetCapturedStderr ends it. GoogleTest allows one
    // stderr capture at a time, so the pair must stay matched.
    parsed.outcome =
        app::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), parsed.options);
    parsed.said = ::testing::internal::GetCapturedStderr();
    return parsed;
}

struct Refused {
    const char* name;
    std::vector<std::string> arguments;
    const char* said; // a piece of the message that tells the user what to change
};

// GoogleTest finds this by argument type when it prints a parameter; without it, a failing row
// would appear as raw bytes.
void PrintTo(const Refused& row, std::ostream* out) {
    *out << row.name;
}

class RefusedCommandLine : public ::testing::TestWithParam<Refused> {};

// The outcome alone would also pass when a row is refused for some other reason, so the message
// must contain the row's text. Only a piece is compared, which leaves the rest of the wording
// free.
TEST_P(RefusedCommandLine, FailsWithAMessage) {
    const Refused& refused = GetParam();
    const Parsed parsed = Parse(refused.arguments);
    EXPECT_EQ(parsed.outcome, app::ParseOutcome::ExitFailure);
    EXPECT_NE(parsed.said.find(refused.said), std::string::npos) << parsed.said;
}

// Each row breaks one rule. With --at-frame 40 and --frames 10 the run would end 30 frames before
// the picture is due. The row name becomes part of the test name, so it must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCommandLine,
    ::testing::Values(
        Refused{"HeadlessWithoutAnEnd", {"--headless"}, "--frames N"},
        Refused{"HeadlessAutoplayWithoutLevels", {"--headless", "--autoplay"}, "--levels N"},
        Refused{"LevelsWithoutAutoplay", {"--levels", "3"}, "--autoplay"},
        Refused{"ReportWithoutAutoplay", {"--report", "r.jsonl"}, "--autoplay"},
        Refused{"BotPolicyWithoutAutoplay", {"--bot-policy", "decline"}, "--autoplay"},
        Refused{"AtFrameWithoutScreenshot", {"--at-frame", "5"}, "--screenshot"},
        Refused{"FramesEndBeforeTheScreenshot",
                {"--headless", "--screenshot", "s.png", "--at-frame", "40", "--frames", "10"},
                "before the screenshot at frame 40"},
        Refused{"UnknownFlag", {"--flag", "BossLevl=true"}, "the flags are ABTestGAName"},
        Refused{"FlagOfTheWrongType", {"--flag", "Ramp=yes"}, "'Ramp' takes true, false"},
        Refused{"FlagWithoutAValue", {"--flag", "Ramp"}, "expected Name=value"},
        Refused{"WindowTooSmall", {"--window", "8x8"}, "each side 16 to 8192"},
        Refused{"QualityPastTheBest", {"--quality", "3"}, "--quality"},
        Refused{"QualityBelowTheCheapest", {"--quality", "-1"}, "--quality"},
        Refused{"ReplayWithASeedOfItsOwn",
                {"--replay", "r.replay", "--seed", "3"},
                "--seed excludes --replay"},
        Refused{"ReplayWithOtherFlags",
                {"--replay", "r.replay", "--flag", "Ramp=true"},
                "--flag excludes --replay"},
        Refused{"ReplayPlayedByTheBot",
                {"--replay", "r.replay", "--autoplay"},
                "--autoplay excludes --replay"},
        Refused{"RecordingAReplay", {"--replay", "r.replay", "--record", "s.replay"}, "excludes"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Accepted {
    const char* name;
    std::vector<std::string> arguments;
};

void PrintTo(const Accepted& row, std::ostream* out) {
    *out << row.name;
}

class AcceptedCommandLine : public ::testing::TestWithParam<Accepted> {};

// Silence is required as well as Run, so a warning on an accepted list fails the test too.
TEST_P(AcceptedCommandLine, Runs) {
    const Parsed parsed = Parse(GetParam().arguments);
    EXPECT_EQ(parsed.outcome, app::ParseOutcome::Run) << parsed.said;
    EXPECT_EQ(parsed.said, "");
}

// Several rows mark the edge of a refusal above: a screenshot at frame 5 with 5 frames is still in
// time, and a headless run needs no --frames when a screenshot, a replay or a level count is
// given. ABTestGAName=b=2 shows that a value may itself contain an equals sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptedCommandLine,
    ::testing::Values(
        Accepted{"WindowedRunsUntilClosed", {}},
        Accepted{"WindowedAutoplayWithoutLevels", {"--autoplay"}},
        Accepted{"HeadlessWithFrames", {"--headless", "--frames", "10"}},
        Accepted{"HeadlessAutoplayWithLevels",
                 {"--headless", "--autoplay", "--levels", "2", "--report", "r.jsonl",
                  "--bot-policy", "random"}},
        Accepted{"HeadlessScreenshot", {"--headless", "--screenshot", "s.png", "--at-frame", "5"}},
        Accepted{"ScreenshotBeforeTheLastFrame",
                 {"--headless", "--screenshot", "s.png", "--at-frame", "5", "--frames", "5"}},
        Accepted{"HeadlessReplayEndsWithItsFile",
                 {"--headless", "--replay", "r.replay", "--report", "r.jsonl"}},
        Accepted{"RecordedPersonWithAReport",
                 {"--record", "r.replay", "--report", "r.jsonl", "--fullscreen"}},
        Accepted{"FlagsOnTopOfAFile",
                 {"--flags", "defaults", "--flag", "Ramp=1", "--flag", "ABTestGAName=b=2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, ReadsTheValuesItAccepts) {
    const Parsed parsed = Parse({"--headless", "--autoplay", "--levels", "4", "--flag", "Ramp=true",
                                 "--flag", "BossLevel=0", "--window", "180x370", "--quality", "1"});
    // Stops here on a refusal, since the values below mean something only after a successful
    // parse.
    ASSERT_EQ(parsed.outcome, app::ParseOutcome::Run) << parsed.said;
    EXPECT_EQ(parsed.options.levels, 4);
    // Repeated --flag arguments pile up in the order given and keep their text as typed:
    // BossLevel=0 is not turned into false.
    EXPECT_EQ(parsed.options.flags, (std::vector<std::string>{"Ramp=true", "BossLevel=0"}));
    EXPECT_EQ(parsed.options.windowWidth, 180);
    EXPECT_EQ(parsed.options.windowHeight, 370);
    EXPECT_TRUE(parsed.options.windowGiven);
    EXPECT_EQ(parsed.options.quality, 1);
    EXPECT_EQ(parsed.options.commandLine.at(1), "--headless");
}

} // namespace
