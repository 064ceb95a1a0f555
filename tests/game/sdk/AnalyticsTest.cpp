#include "engine/core/World.h"
#include "game/sdk/Kelvari.h"
#include "support/LogCapture.h"
#include "support/PrefsFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using game::Kelvari;

class Analytics : public ::testing::Test {
protected:
    void SetUp() override {
        // Records() builds the same "data" path on its own, so the two must change together.
        game::KelvariSettings settings;
        settings.dataDirectory = folder.path() / "data";
        Kelvari::Initialize(settings);
    }

    // Opens the file afresh on each call, so a test sees what has reached the disk by then. A file
    // that does not exist gives an empty list, not an error.
    std::vector<nlohmann::json> Records() const {
        std::vector<nlohmann::json> records;
        std::ifstream in(folder.path() / "data" / "analytics.jsonl");
        std::string line;
        while (std::getline(in, line)) {
            // Throws, and so fails the test, on a line that is not valid JSON.
            records.push_back(nlohmann::json::parse(line));
        }
        return records;
    }

    // Declared before the world, so the world is destroyed first and the folder still exists while
    // it shuts down.
    testing_support::PrefsFolder folder;
    engine::World world;
};

TEST_F(Analytics, GameReportsAndEventsAreJsonLinesWithTheLevel) {
    Kelvari::OnGameStarted("3");
    Kelvari::OnGameFinished(false, 2, "3");
    Kelvari::TrackCustomEvent("show_leaderboard",
                              {{"level_number", Kelvari::CurrentLevel()},
                               {"game_count", std::to_string(Kelvari::GameCount())},
                               {"previous_rank", 7},
                               {"new_rank", 4}},
                              "custom");

    const std::vector<nlohmann::json> records = Records();
    // Stops the test on a wrong count, because the indexing below would otherwise run past the
    // end.
    ASSERT_EQ(records.size(), 3u);
    // The custom event is given no level of its own, so its "level" has to come from the game
    // started before it.
    for (const nlohmann::json& record : records) {
        EXPECT_EQ(record.at("level"), "3") << record.dump();
    }
    EXPECT_EQ(records[0].at("event"), "game_started");
    EXPECT_EQ(records[1].at("event"), "game_finished");
    EXPECT_EQ(records[1].at("level_complete"), false);
    EXPECT_EQ(records[1].at("score"), 2);
    EXPECT_EQ(records[2].at("name"), "show_leaderboard");
    EXPECT_EQ(records[2].at("type"), "custom");
    const nlohmann::json& properties = records[2].at("properties");
    EXPECT_EQ(properties.at("level_number"), "3");
    // A string here because the caller passed std::to_string, while the ranks were passed as
    // numbers and must come back as numbers.
    EXPECT_EQ(properties.at("game_count"), "1");
    EXPECT_EQ(properties.at("previous_rank"), 7);
    EXPECT_EQ(properties.at("new_rank"), 4);
}

TEST_F(Analytics, TextWithQuotesAndNewlinesStaysOneValidLine) {
    // An unescaped newline would split the record over two lines, and parsing the first half would
    // throw in Records().
    Kelvari::TrackCustomEvent("odd \"name\"\nsecond line", {{"note", "a\"b\nc"}}, "custom");
    const std::vector<nlohmann::json> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].at("name"), "odd \"name\"\nsecond line");
    EXPECT_EQ(records[0].at("properties").at("note"), "a\"b\nc");
}

TEST_F(Analytics, GameCountIsKeptAcrossStarts) {
    Kelvari::OnGameStarted("0");
    Kelvari::OnGameStarted("1");
    EXPECT_EQ(Kelvari::GameCount(), 2);
    // The record counts the start it reports: the second one says 2, not 1.
    EXPECT_EQ(Records().back().at("game_count"), 2);
}

TEST(AnalyticsFailure, UnwritableFolderLogsOnceAndCarriesOn) {
    testing_support::PrefsFolder folder;
    engine::World world;
    testing_support::LogCapture log;
    // A file where the data folder should be.
    const auto blocker = folder.Write("data", "not a folder");
    game::KelvariSettings settings;
    settings.dataDirectory = blocker;
    Kelvari::Initialize(settings);
    Kelvari::OnGameStarted("1");
    Kelvari::OnGameFinished(true, 5, "1");
    // Two reports fail to be written, yet one error is expected, so the log is not filled by each
    // later report.
    EXPECT_EQ(log.CountAtLevel("error"), 1u);
    EXPECT_TRUE(log.Contains("analytics.jsonl"));
    // Counting does not depend on the file: the one start is counted, and the finish adds nothing.
    EXPECT_EQ(Kelvari::GameCount(), 1);
}

} // namespace
