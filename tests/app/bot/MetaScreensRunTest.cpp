#include "app/Application.h"
#include "app/CommandLine.h"
#include "content/meta/MetaAssets.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/meta/LeaderboardData.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>

namespace {

// A real seeded headless run of one level by the bot, from a store that already holds the
// chest room's three keys: after the win it climbs the leaderboard and plays the room.
TEST(MetaScreensRun, TheBotClimbsTheBoardThenOpensEveryChestAndTheReportSaysSo) {
    const testing_support::TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    std::filesystem::create_directories(data);
    ASSERT_TRUE(engine::PlayerPrefs::Open(data / "prefs.db"));
    engine::PlayerPrefs::SetInt("Palvex_Total_Collected_Key", 3);
    engine::PlayerPrefs::SetInt("KelvariConsent", 1);
    engine::PlayerPrefs::Close();

    app::Options options;
    options.headless = true;
    options.autoplay = true;
    options.seed = 2;
    options.levels = 1;
    options.dataDir = data.string();
    options.report = (folder.path() / "report.jsonl").string();
    ASSERT_EQ(app::RunApplication(options), 0);

    std::ifstream in(options.report);
    std::string text;
    ASSERT_TRUE(std::getline(in, text));
    const nlohmann::json line = nlohmann::json::parse(text);
    ASSERT_EQ(line["result"], "complete") << line.dump();
    EXPECT_EQ(line["keys"], 0) << "spent on the room";
    EXPECT_LT(line["rank"].get<int>(),
              content::meta::Leaderboard()->LeaderboardRankData.playerStartRank);
    // The bot takes every refill, so every prize of the room is handed out.
    const auto prizes = content::meta::ChestPrizes();
    const int offered =
        std::accumulate(prizes.begin(), prizes.end(), content::meta::BestChestPrize().Amount,
                        [](int sum, const game::RewardInfo& prize) { return sum + prize.Amount; });
    const std::vector<int> paid = line["chestPrizes"].get<std::vector<int>>();
    EXPECT_EQ(std::accumulate(paid.begin(), paid.end(), 0), offered);
}

} // namespace
