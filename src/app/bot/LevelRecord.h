#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app::bot {

// What one level attempt started with and how it ended, as the report writes it.
struct LevelRecord {
    unsigned seed = 0;
    int cl = 0;
    bool bossMode = false;
    bool bonusMode = false;
    bool gangMode = false;
    int difficulty = 0;
    int winStreak = 0;
    float finishZ = 0.0f;
    // The environment the level was dressed as.
    int env = 0;
    int totalPedCount = 0;
    int totalSlapCount = 0;
    // The earnings just before and just after the landing rescaled them; empty without one.
    std::optional<int> earnedBefore;
    std::optional<int> earnedAfter;
    // The platform landed on; empty off the runway or without a landing.
    std::optional<int> platform;
    // The multiplier paid on the complete screen; empty when none was paid.
    std::optional<int> multiplier;
    // "complete", "fail", "revived-complete", "revived-fail" or "skipped".
    std::string result;
    // What killed the player last in this attempt; empty without a death.
    std::optional<std::string> cause;
    int coinBalance = 0;
    // Each upgrade's level as the run started, in the menu's order.
    std::vector<std::pair<std::string, int>> upgrades;
    // The shop item each category wears as the run starts, in the shop's category order.
    struct WornItem {
        std::string category;
        std::string name;
        int id = 0;
    };
    std::vector<WornItem> items;
    // Coins spent on the menu before the run.
    int spent = 0;
    // The most allies the gang held at once, and the vases smashed from the rails.
    int allies = 0;
    int vases = 0;
    int frames = 0;
    double wallSeconds = 0.0;
    // Chest-room keys held as the attempt ended (back to none once the room has opened).
    int keys = 0;
    // The coins of each chest opened after this attempt's win, in the order opened.
    std::vector<int> chestPrizes;
    // The stored leaderboard rank as the attempt ended.
    int rank = 0;
};

} // namespace app::bot
