#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/finish/BonusRunway.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string text; std::getline(in, text);) {
        lines.push_back(nlohmann::json::parse(text));
    }
    return lines;
}

// Real seeded headless runs of the real scenes with the bot holding the finger; each run gets
// a fresh store, so every run starts at level 0 with no coins.
class AutoplayRun : public ::testing::Test {
protected:
    AutoplayRun() { std::filesystem::create_directories(Folder()); }
    ~AutoplayRun() override { std::filesystem::remove_all(Folder()); }

    static std::filesystem::path Folder() {
        return std::filesystem::temp_directory_path() /
               ("autoplay-run-test-" + std::to_string(::getpid()));
    }

    static app::Options OptionsFor(const std::string& name, const int levels) {
        app::Options options;
        options.headless = true;
        options.autoplay = true;
        options.seed = 1;
        options.levels = levels;
        options.dataDir = (Folder() / (name + "-data")).string();
        options.report = (Folder() / (name + ".jsonl")).string();
        std::filesystem::remove_all(options.dataDir);
        return options;
    }

    static std::vector<nlohmann::json> Run(const std::string& name, const int levels) {
        const app::Options options = OptionsFor(name, levels);
        EXPECT_EQ(app::RunApplication(options), 0);
        return ReadLines(options.report);
    }

    static nlohmann::json WithoutWallTime(nlohmann::json line) {
        line.erase("wallSeconds");
        return line;
    }
};

// Every line holds every key; the landing rescales by its platform's rule, the complete screen
// banks what the landing left (times the multiplier, when one was paid), a failed attempt
// banks nothing, and what the menu sold before an attempt is taken off the balance.
TEST_F(AutoplayRun, EveryLineHoldsEveryKeyAndTheEarningsFollowTheRules) {
    const std::vector<nlohmann::json> lines = Run("rules", 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["cl"], 0);
    const std::set<std::string> results{"complete", "fail", "revived-complete", "revived-fail",
                                        "skipped"};
    int balance = 0;
    int completed = 0;
    for (const nlohmann::json& line : lines) {
        for (const char* key :
             {"seed",         "cl",          "bossMode", "bonusMode",     "gangMode",
              "difficulty",   "winStreak",   "finishZ",  "totalPedCount", "totalSlapCount",
              "earnedBefore", "earnedAfter", "platform", "multiplier",    "result",
              "cause",        "coinBalance", "upgrades", "spent",         "frames",
              "wallSeconds",  "items",       "keys",     "chestPrizes",   "rank",
              "allies",       "vases"}) {
            ASSERT_TRUE(line.contains(key)) << key << " in " << line.dump();
        }
        EXPECT_EQ(line["seed"], 1);
        // Five levels per environment, cycling through the ten.
        EXPECT_EQ(line["env"], (line["cl"].get<int>() / 5) % 10) << line.dump();
        EXPECT_GT(line["frames"].get<int>(), 0);
        EXPECT_GT(line["finishZ"].get<double>(), 0.0);
        EXPECT_LE(line["totalSlapCount"].get<int>(), line["totalPedCount"].get<int>());
        const std::string result = line["result"];
        ASSERT_TRUE(results.contains(result)) << line.dump();
        const bool complete = result == "complete" || result == "revived-complete";
        int banked = 0;
        if (complete) {
            ++completed;
            ASSERT_FALSE(line["earnedAfter"].is_null()) << line.dump();
            const int before = line["earnedBefore"];
            const int after = line["earnedAfter"];
            if (line["platform"].is_null()) {
                EXPECT_EQ(after, before) << line.dump();
            } else {
                EXPECT_EQ(after, game::BonusRunway::LandingEarnings(before, line["platform"]))
                    << line.dump();
            }
            const int multiplier = line["multiplier"].is_null() ? 1 : line["multiplier"].get<int>();
            banked = after * multiplier;
            EXPECT_GT(line["totalSlapCount"].get<int>(), 0) << "the bot slapped nobody";
        } else {
            EXPECT_FALSE(line["cause"].is_null()) << line.dump();
        }
        EXPECT_EQ(line["coinBalance"].get<int>(), balance - line["spent"].get<int>() + banked)
            << "the menu's purchases come out of what was banked before: " << line.dump();
        balance = line["coinBalance"];
    }
    EXPECT_GT(completed, 0) << "the bot finished no level";
}

// From the third level on: a gang level the bot starts from the menu's gang button and whose
// waiting allies it runs into, a boss level, then a bonus level whose rails it rides, smashing
// vases, to a finish far past the start.
TEST_F(AutoplayRun, TheBotRecruitsAGangAndRidesTheBonusRails) {
    app::Options options = OptionsFor("gang-and-bonus", 3);
    std::filesystem::create_directories(options.dataDir);
    ASSERT_TRUE(engine::PlayerPrefs::Open(std::filesystem::path(options.dataDir) / "prefs.db"));
    engine::PlayerPrefs::SetInt("cl", 2);
    engine::PlayerPrefs::Close();
    ASSERT_EQ(app::RunApplication(options), 0);
    const std::vector<nlohmann::json> lines = ReadLines(options.report);
    ASSERT_EQ(lines.size(), 3u);
    const nlohmann::json& gang = lines[0];
    EXPECT_EQ(gang["gangMode"], true) << gang.dump();
    EXPECT_GT(gang["allies"].get<int>(), 4) << "no waiting ally joined: " << gang.dump();
    const nlohmann::json& bonus = lines[2];
    ASSERT_EQ(bonus["bonusMode"], true) << bonus.dump();
    EXPECT_GT(bonus["vases"].get<int>(), 0) << bonus.dump();
    EXPECT_GT(bonus["finishZ"].get<double>(), 150.0) << bonus.dump();
    for (const nlohmann::json& line : lines) {
        EXPECT_EQ(line["result"], "complete") << line.dump();
        EXPECT_FALSE(line["platform"].is_null()) << "the last victim never landed: " << line.dump();
    }
}

// Without a data folder each run plays on a fresh store of its own, so the same seed gives the
// same lines, and the player's store (here pointed into the test's folder) is never touched.
TEST_F(AutoplayRun, TheSameSeedGivesTheSameLinesApartFromWallTime) {
    const std::filesystem::path home = Folder() / "home";
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    std::vector<std::vector<nlohmann::json>> runs;
    for (const char* name : {"first", "again"}) {
        app::Options options = OptionsFor(name, 1);
        options.dataDir.clear();
        EXPECT_EQ(app::RunApplication(options), 0);
        runs.push_back(ReadLines(options.report));
    }
    ::unsetenv("XDG_DATA_HOME");
    ASSERT_EQ(runs[0].size(), 1u);
    ASSERT_EQ(runs[1].size(), 1u);
    EXPECT_EQ(runs[0][0]["cl"], 0);
    EXPECT_EQ(WithoutWallTime(runs[1][0]), WithoutWallTime(runs[0][0]));
    EXPECT_FALSE(std::filesystem::exists(home / "slapstreet"));
}

TEST_F(AutoplayRun, AReportThatCannotBeOpenedStopsTheRunWithAnError) {
    app::Options options = OptionsFor("unwritable", 1);
    options.report = (Folder() / "no-such-folder" / "report.jsonl").string();
    ::testing::internal::CaptureStderr();
    const int exitCode = app::RunApplication(options);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitCode, 1);
    EXPECT_NE(said.find("report"), std::string::npos) << said;
    EXPECT_NE(said.find("no-such-folder"), std::string::npos) << said;
}

} // namespace
