/*
 * Records bot runs of the whole application and plays them back in the same process; a run counts
 * as reproduced when both reports hold equal JSON lines. BotRun and Replay build the options for
 * the two halves, and the name passed to both links a recording to its replay. Further tests check
 * that the recording's own flags and stored progress are used, that the store on disk keeps its
 * values, and that a damaged file stops the run before a report is written.
 */
#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<nlohmann::json> ReportWithoutWallTime(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string text; std::getline(in, text);) {
        nlohmann::json line = nlohmann::json::parse(text);
        // Elapsed real time differs between runs and would spoil an otherwise equal comparison.
        line.erase("wallSeconds");
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Seeded headless runs of the real program's scenes, recorded and played back in-process.
class ReplayRun : public ::testing::Test {
protected:
    // One name serves both files, so Replay can find the recording by it and Report the report.
    app::Options BotRun(const std::string& name, const int levels) const {
        app::Options options;
        options.headless = true;
        options.autoplay = true;
        options.seed = 5;
        options.levels = levels;
        options.record = (folder / (name + ".replay")).string();
        options.report = (folder / (name + ".jsonl")).string();
        return options;
    }

    // Sets no seed, level count or flags, so those have to come from the recording. The report
    // gets its own name because the first one is still needed for the comparison.
    app::Options Replay(const std::string& recording, const std::string& name) const {
        app::Options options;
        options.headless = true;
        options.replay = (folder / (recording + ".replay")).string();
        options.report = (folder / (name + ".jsonl")).string();
        return options;
    }

    std::vector<nlohmann::json> Report(const std::string& name) const {
        return ReportWithoutWallTime(folder / (name + ".jsonl"));
    }

    // googletest builds a new fixture for each test, so recordings do not carry over.
    testing_support::TempFolder folder;
};

TEST_F(ReplayRun, ARecordedBotRunReplaysToTheSameReportLines) {
    ASSERT_EQ(app::RunApplication(BotRun("bot", 2)), 0);
    ASSERT_EQ(app::RunApplication(Replay("bot", "replayed")), 0);
    const std::vector<nlohmann::json> recorded = Report("bot");
    // Two levels give two lines. The check also keeps two empty reports from passing as equal.
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(Report("replayed"), recorded);
}

// The flag changes how the level plays out, so the replay's lines match only with its own.
TEST_F(ReplayRun, AReplayMadeWithOtherFlagsPlaysWithItsOwn) {
    app::Options flagged = BotRun("flagged", 1);
    flagged.flags = {"Incremental=false"};
    ASSERT_EQ(app::RunApplication(flagged), 0);
    ASSERT_EQ(app::RunApplication(BotRun("shipped", 1)), 0);
    ASSERT_NE(Report("flagged"), Report("shipped")) << "the flag changed nothing to check by";

    ASSERT_EQ(app::RunApplication(Replay("flagged", "replayed")), 0);
    EXPECT_EQ(Report("replayed"), Report("flagged"));
}

// The store the run started from comes with the replay; the player's own is never touched.
TEST_F(ReplayRun, AReplayStartsFromTheRecordedProgressAndLeavesThePlayersStoreAlone) {
    const std::filesystem::path data = folder / "data";
    std::filesystem::create_directories(data);
    engine::PlayerPrefs::Open(data / "prefs.db");
    engine::PlayerPrefs::SetInt("cl", 3);
    engine::PlayerPrefs::SetInt("coin", 400);
    // PlayerPrefs is reached through static calls, so this store is closed before the run gets to
    // use the same file.
    engine::PlayerPrefs::Close();
    app::Options played = BotRun("progress", 1);
    played.dataDir = data.string();
    ASSERT_EQ(app::RunApplication(played), 0);
    // Shows that the run began from the stored level 3 and not from an empty store.
    ASSERT_EQ(Report("progress").at(0).at("cl"), 3);
    engine::PlayerPrefs::Open(data / "prefs.db");
    // Playing may itself change the progress, so the values to compare with after the replay are
    // read here, not taken from the 3 and 400 above.
    const int levelAfterPlay = engine::PlayerPrefs::GetInt("cl");
    const int coinsAfterPlay = engine::PlayerPrefs::GetInt("coin");
    engine::PlayerPrefs::Close();

    ASSERT_EQ(app::RunApplication(Replay("progress", "replayed")), 0);
    EXPECT_EQ(Report("replayed"), Report("progress"));
    engine::PlayerPrefs::Open(data / "prefs.db");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("cl"), levelAfterPlay);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coin"), coinsAfterPlay);
    engine::PlayerPrefs::Close();
}

TEST_F(ReplayRun, ADamagedReplayIsRefusedAndNothingRuns) {
    ASSERT_EQ(app::RunApplication(BotRun("whole", 1)), 0);
    const std::string whole = ReadText(folder / "whole.replay");
    std::ofstream(folder / "cut.replay", std::ios::binary) << whole.substr(0, whole.size() / 2);
    app::Options cut = Replay("cut", "cut");
    EXPECT_NE(app::RunApplication(cut), 0);
    EXPECT_FALSE(std::filesystem::exists(cut.report)) << "a refused replay writes no report";
}

} // namespace
