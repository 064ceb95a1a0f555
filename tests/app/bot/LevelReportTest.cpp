/*
 * Checks the bot's level report at two levels: the JSON object made from one record, and the file
 * that collects such objects one per line. The file tests open a report in a temporary folder,
 * write records and read the file back, comparing it with what was written or echoed. Opening can
 * fail, and then gives a null report and a reason in the error string.
 */
#include "app/bot/LevelReport.h"

#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A finished attempt whose figures agree with each other: 80 earned becomes 56 after the landing,
// and 56 times the multiplier 3 is the balance of 168. The cause stays unset, since nobody died.
app::bot::LevelRecord Landed() {
    app::bot::LevelRecord record;
    record.seed = 7;
    record.cl = 3;
    record.bossMode = true;
    record.earnedBefore = 80;
    record.earnedAfter = 56;
    record.platform = 4;
    record.multiplier = 3;
    record.result = "complete";
    record.coinBalance = 168;
    record.upgrades = {{"SPEED", 2}, {"POWER", 5}};
    record.spent = 130;
    record.frames = 1200;
    record.items = {{"Skins", "Sunny", 101}, {"Accessories", "Crown", 3}};
    return record;
}

TEST(LevelReportLine, HoldsEveryKeyAndNullsWhatDidNotHappen) {
    // Only the result and cause are filled in, so every other key checked below shows what an
    // untouched record writes.
    app::bot::LevelRecord died;
    died.result = "fail";
    died.cause = "saw";
    const nlohmann::ordered_json line = app::bot::ToJson(died);
    for (const char* key :
         {"seed",         "cl",          "bossMode", "bonusMode",     "gangMode",
          "difficulty",   "winStreak",   "finishZ",  "totalPedCount", "totalSlapCount",
          "earnedBefore", "earnedAfter", "platform", "multiplier",    "result",
          "cause",        "coinBalance", "upgrades", "spent",         "frames",
          "wallSeconds",  "items",       "keys",     "chestPrizes",   "rank",
          "allies",       "vases"}) {
        EXPECT_TRUE(line.contains(key)) << key;
    }
    EXPECT_TRUE(line.contains("env"));
    // These four must be null and not 0, so that a reader can tell an attempt that never landed
    // from one that earned nothing.
    for (const char* key : {"earnedBefore", "earnedAfter", "platform", "multiplier"}) {
        EXPECT_TRUE(line[key].is_null()) << key;
    }
    EXPECT_EQ(line["cause"], "saw");

    const nlohmann::ordered_json landed = app::bot::ToJson(Landed());
    EXPECT_EQ(landed["platform"], 4);
    EXPECT_EQ(landed["earnedAfter"], 56);
    EXPECT_EQ(landed["multiplier"], 3);
    EXPECT_TRUE(landed["cause"].is_null());
    EXPECT_EQ(landed["bossMode"], true);
    // Comparing the dumped text also pins the key order; a plain nlohmann::json would sort POWER
    // before SPEED.
    EXPECT_EQ(landed["upgrades"].dump(), R"({"SPEED":2,"POWER":5})") << "in the menu's order";
    EXPECT_EQ(landed["spent"], 130);
    EXPECT_TRUE(line["upgrades"].is_object()) << "empty, never null";
    EXPECT_EQ(landed["items"].dump(), R"([{"category":"Skins","name":"Sunny","id":101},)"
                                      R"({"category":"Accessories","name":"Crown","id":3}])")
        << "the worn items in the shop's category order";
    EXPECT_TRUE(line["items"].is_array()) << "empty, never null";
    EXPECT_TRUE(line["chestPrizes"].is_array()) << "empty, never null";
}

TEST(LevelReportFile, WritesOneParsableLinePerRecordAndReplacesAnOldFile) {
    const testing_support::TempFolder folder;
    const std::filesystem::path file = folder.path() / "report.jsonl";
    // The temporary stream closes at the end of this statement, so the old text is in the file
    // before the report opens it.
    std::ofstream(file) << "stale content\n";
    std::string error;
    std::unique_ptr<app::bot::LevelReport> report = app::bot::LevelReport::Open(file, error);
    ASSERT_NE(report, nullptr) << error;
    app::bot::LevelRecord second = Landed();
    second.cl = 4;
    ASSERT_TRUE(report->Write(Landed()));
    ASSERT_TRUE(report->Write(second));

    // The report is still open here, so this passes only if Write has already pushed its lines out
    // to the file.
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string text; std::getline(in, text);) {
        // Parsing throws on a broken line, which fails the test, so leftover stale text could not
        // slip through.
        lines.push_back(nlohmann::json::parse(text));
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["cl"], 3);
    EXPECT_EQ(lines[1]["cl"], 4);
}

TEST(LevelReportFile, EachLineIsHandedToTheEchoAsItIsWritten) {
    const testing_support::TempFolder folder;
    const std::filesystem::path file = folder.path() / "report.jsonl";
    std::string error;
    std::unique_ptr<app::bot::LevelReport> report = app::bot::LevelReport::Open(file, error);
    ASSERT_NE(report, nullptr) << error;
    std::vector<std::string> echoed;
    // The echo is set before the first Write, since both records are expected in it.
    report->SetEcho([&echoed](const std::string& line) { echoed.push_back(line); });
    app::bot::LevelRecord second = Landed();
    second.cl = 4;
    ASSERT_TRUE(report->Write(Landed()));
    ASSERT_TRUE(report->Write(second));

    std::ifstream in(file);
    std::vector<std::string> written;
    for (std::string text; std::getline(in, text);) {
        written.push_back(text);
    }
    // getline drops the line break, so the echoed text must come without one to match.
    EXPECT_EQ(echoed, written) << "the page hears the very lines of the report";
}

TEST(LevelReportFile, APathThatCannotBeWrittenIsRefusedWithAReason) {
    const testing_support::TempFolder folder;
    // Three ways to fail: the parent folder does not exist, the path is itself a folder, and the
    // path is empty.
    const std::filesystem::path cases[] = {folder.path() / "missing" / "report.jsonl",
                                           folder.path(), std::filesystem::path()};
    for (const std::filesystem::path& path : cases) {
        // A fresh string for each path keeps one failure's message from passing the check for the
        // next.
        std::string error;
        EXPECT_EQ(app::bot::LevelReport::Open(path, error), nullptr) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
}

} // namespace
