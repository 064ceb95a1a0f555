/*
 * Checks the text form of a replay in both directions: written lines must parse back to the same
 * values, and damaged text must be refused with a message that says why. WindowedRun builds one
 * sound recording that both tests share. The round-trip test parses it as it is, while each Damage
 * case gets a copy of its lines, spoils it and names words the error must contain. Several cases
 * address lines by index, so changing the order in WindowedRun means changing them too.
 */
#include "app/replay/ReplayFile.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using app::replay::ParseReplay;
using app::replay::Replay;
using app::replay::ReplayStart;
using app::replay::WindowEvent;
using engine::Key;
using engine::ScriptedInput;

constexpr const char* VERSION = "1.2.3";

// The values strain the format: the seed is above the signed 32-bit limit of 2147483647, the clock
// needs more than 32 bits, the offset is negative, and the texts hold quotes, spaces and a
// non-ASCII letter.
ReplayStart Start(const bool fixedFrameTime) {
    ReplayStart start;
    start.version = VERSION;
    start.commit = "abc";
    start.seed = 4000000000u;
    start.fixedFrameTime = fixedFrameTime;
    start.flags = {"BossLevel=false", "ABTestGAName=Shipped"};
    start.ads = "random";
    start.language = "ja";
    start.clockMilliseconds = 1767000000123;
    start.utcOffsetSeconds = -18000;
    // The middle number goes with the type of the value: 0 for an int, 1 for a float, 2 for a
    // string.
    start.prefs = {{"cl", 0, 4},
                   {"Save_PlayerName", 2, std::string("Zoë \"Z\"")},
                   {"REWARD_PROGRESS_skins_XP", 1, 0.25f}};
    start.commandLine = {"slapstreet", "--record", "a file with spaces"};
    return start;
}

ScriptedInput::Step Step(const ScriptedInput::Action action, const int frame, const int finger,
                         const glm::vec2 at = glm::vec2(0.0f), const Key key = Key::None) {
    // The aggregate takes finger before frame, the reverse of this function's parameters, and the
    // key is set afterwards.
    ScriptedInput::Step step{action, finger, at, frame, std::nullopt};
    step.key = key;
    return step;
}

// The lines of a windowed run of three frames: each frame's time, a focus change, two
// presses on one frame, a drag past the left edge, the back key and a resize.
std::vector<std::string> WindowedRun() {
    using Action = ScriptedInput::Action;
    // Index 0 is the start line, 1 to 13 are events and 14 is the end line. The frame times sit at
    // 1, 4 and 9, and the key press at 7.
    std::vector<std::string> lines{app::replay::StartLine(Start(false))};
    const auto event = [&lines](const std::string& line) { lines.push_back(line); };
    event(app::replay::WindowLine({WindowEvent::Kind::FrameTime, 0, 0.0171f}));
    event(app::replay::InputLine(Step(Action::Press, 0, 0, {10.5f, 20.25f})));
    event(app::replay::InputLine(Step(Action::Press, 0, 1, {300.0f, 20.0f})));
    event(app::replay::WindowLine({WindowEvent::Kind::FrameTime, 1, 0.1f}));
    event(app::replay::InputLine(Step(Action::Move, 1, 0, {-45.0f, 1200.0f})));
    event(app::replay::InputLine(Step(Action::Cancel, 1, 1)));
    event(app::replay::InputLine(Step(Action::KeyDown, 1, 0, {}, Key::Escape)));
    WindowEvent away{WindowEvent::Kind::Focus, 1};
    away.away = true;
    event(app::replay::WindowLine(away));
    event(app::replay::WindowLine({WindowEvent::Kind::FrameTime, 2, 0.0f}));
    event(app::replay::InputLine(Step(Action::Point, 2, 0, {7.0f, 8.0f})));
    event(app::replay::InputLine(Step(Action::Release, 2, 0)));
    event(app::replay::InputLine(Step(Action::KeyUp, 2, 0, {}, Key::Escape)));
    WindowEvent resized{WindowEvent::Kind::Screen, 2};
    resized.width = 600;
    resized.height = 1200;
    event(app::replay::WindowLine(resized));
    // The list holds the start line and 13 events at this point, so 14 - 1 gives the event count.
    lines.push_back(app::replay::EndLine(3, static_cast<int>(lines.size()) - 1));
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

TEST(ReplayFile, WhatIsWrittenReadsBackTheSame) {
    std::string error;
    const std::optional<Replay> replay = ParseReplay(Join(WindowedRun()), VERSION, error);
    ASSERT_TRUE(replay) << error;
    const ReplayStart expected = Start(false);
    const ReplayStart& start = replay->start;
    EXPECT_EQ(start.seed, expected.seed);
    EXPECT_FALSE(start.fixedFrameTime);
    EXPECT_EQ(start.flags, expected.flags);
    EXPECT_EQ(start.ads, "random");
    EXPECT_EQ(start.language, "ja");
    EXPECT_EQ(start.clockMilliseconds, expected.clockMilliseconds);
    EXPECT_EQ(start.utcOffsetSeconds, expected.utcOffsetSeconds);
    EXPECT_EQ(start.commandLine, expected.commandLine);
    ASSERT_EQ(start.prefs.size(), 3u);
    for (size_t row = 0; row < start.prefs.size(); ++row) {
        EXPECT_EQ(start.prefs[row].key, expected.prefs[row].key);
        EXPECT_EQ(start.prefs[row].kind, expected.prefs[row].kind);
        EXPECT_EQ(start.prefs[row].value, expected.prefs[row].value);
    }
    EXPECT_EQ(replay->frames, 3);

    // Input and window events come back in two separate lists, each in file order. The move is the
    // third input event, so it has index 2 here although its line has index 5.
    ASSERT_EQ(replay->input.size(), 8u);
    const ScriptedInput::Step& drag = replay->input[2];
    EXPECT_EQ(drag.action, ScriptedInput::Action::Move);
    EXPECT_EQ(drag.frame, 1);
    EXPECT_EQ(drag.position, glm::vec2(-45.0f, 1200.0f));
    EXPECT_EQ(replay->input[1].finger, 1);
    EXPECT_EQ(replay->input[1].frame, 0) << "two presses on one frame keep their frame";
    EXPECT_EQ(replay->input[4].key, Key::Escape);
    EXPECT_EQ(replay->input[5].action, ScriptedInput::Action::Point);

    ASSERT_EQ(replay->window.size(), 5u);
    EXPECT_EQ(replay->window[0].frameTime, 0.0171f) << "frame times come back to the bit";
    EXPECT_TRUE(replay->window[2].away);
    EXPECT_EQ(replay->window[4].width, 600);
}

struct Damage {
    // Also becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<std::string(std::vector<std::string>)> apply;
    const char* says;
};

// Lets googletest print a case by its name; without this the struct would be shown as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedReplay : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedReplay, IsRefusedSayingWhy) {
    std::string error;
    const std::string text = GetParam().apply(WindowedRun());
    EXPECT_FALSE(ParseReplay(text, VERSION, error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedReplay,
    ::testing::Values(
        Damage{"CutBeforeItsEnd",
               [](std::vector<std::string> lines) {
                   // All 13 events remain, but without the end line nothing says that the list is
                   // whole.
                   lines.pop_back();
                   return Join(lines);
               },
               "cut short"},
        Damage{"CutInTheMiddleOfALine",
               [](std::vector<std::string> lines) {
                   const std::string text = Join(lines);
                   return text.substr(0, text.size() / 2);
               },
               "damaged"},
        Damage{"NoEventListAtAll",
               [](std::vector<std::string> lines) { return lines.front() + "\n"; }, "cut short"},
        Damage{"AnEventGone",
               [](std::vector<std::string> lines) {
                   // Removes the time of frame 1 but leaves the end line's count at 13. The wrong
                   // count is what must be reported, although frame 1 now lacks its time as well.
                   lines.erase(lines.begin() + 4);
                   return Join(lines);
               },
               "lists 13 events and holds 12"},
        Damage{"AFrameWithoutItsTime",
               [](std::vector<std::string> lines) {
                   lines.erase(lines.begin() + 4);
                   // 14 lines are left; less the start and end lines that is 12 events, so the
                   // count agrees and the missing frame time is what remains to be found.
                   lines.back() = app::replay::EndLine(3, static_cast<int>(lines.size()) - 2);
                   return Join(lines);
               },
               "frame 1 has no frame time"},
        Damage{"AnEventAfterTheLastFrame",
               [](std::vector<std::string> lines) {
                   // Two frames means frames 0 and 1, so the events on frame 2 lie past the end,
                   // while the count of 15 - 2 = 13 stays right.
                   lines.back() = app::replay::EndLine(2, static_cast<int>(lines.size()) - 2);
                   return Join(lines);
               },
               "after its last frame"},
        Damage{"FramesGoingBack",
               [](std::vector<std::string> lines) {
                   // Puts the time of frame 1 ahead of the first press, which belongs to frame 0.
                   std::swap(lines[2], lines[4]);
                   return Join(lines);
               },
               "is not an event"},
        Damage{"AnUnknownKey",
               [](std::vector<std::string> lines) {
                   lines[7] = R"({"frame":1,"keyDown":"Hyper"})";
                   return Join(lines);
               },
               "line 8 is not an event"},
        Damage{"AnotherVersion",
               [](std::vector<std::string> lines) {
                   ReplayStart start = Start(false);
                   start.version = "1.2.2";
                   lines.front() = app::replay::StartLine(start);
                   return Join(lines);
               },
               "recorded with version 1.2.2"},
        Damage{"ASettingMissing",
               [](std::vector<std::string> lines) {
                   const size_t seed = lines.front().find("\"seed\"");
                   // Six characters replace six, so the line stays valid JSON and lacks just the
                   // seed.
                   lines.front().replace(seed, 6, "\"sead\"");
                   return Join(lines);
               },
               "first line is damaged"},
        Damage{"AStoredFloatPastItsRange",
               [](std::vector<std::string> lines) {
                   ReplayStart start = Start(false);
                   start.prefs.push_back({"REWARD_PROGRESS_Skins_XP", 1, 0.125f});
                   lines.front() = app::replay::StartLine(start);
                   // 0.125 is exact in binary, so it is written as these five characters. 7.7e+75
                   // is a valid JSON number but far above the largest float, about 3.4e+38.
                   const size_t value = lines.front().find("0.125");
                   lines.front().replace(value, 5, "7.7e+75");
                   return Join(lines);
               },
               "first line is damaged"},
        Damage{"NotAReplayAtAll",
               [](std::vector<std::string>) { return std::string("{\"level\": 3}\n"); },
               "not a replay file"},
        Damage{"Empty", [](std::vector<std::string>) { return std::string(); }, "empty"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
