/*
 * Supplies the fixed data of the leaderboard and the chest room: rank colours, medals, rival names
 * and flags, and prizes. The leaderboard, its animation data and the names are built on first use
 * and then shared, while flags and prizes are built anew on each call. The screen builders copy or
 * point these into their components.
 */
#include "content/meta/MetaAssets.h"

#include "engine/ui/Sprite.h"
#include "game/meta/LeaderboardData.h"

namespace content::meta {

namespace {

using game::Palvex::Meta::LeaderboardData;
using game::Palvex::Meta::LeaderboardRankColorData;
using game::Palvex::Meta::RankRange;

constexpr glm::vec4 Rgb(const float r, const float g, const float b) {
    return {r, g, b, 1.0f};
}

// The badge colour is used for rivals and the player alike; only the row colour differs. The
// ranges are taken by value and moved, so callers can pass a braced list without an extra copy.
LeaderboardRankColorData RankColors(std::vector<RankRange> ranges, const glm::vec4 row,
                                    const glm::vec4 badge) {
    LeaderboardRankColorData colors;
    colors.rankRanges = std::move(ranges);
    colors.backgroundColor = row;
    colors.rankBackgroundColor = badge;
    // The player's row is always the green one, its badge in the rank's colour.
    colors.playerBackgroundColor = Rgb(0.36f, 0.86f, 0.42f);
    colors.playerRankBackgroundColor = badge;
    return colors;
}

LeaderboardData MakeLeaderboard() {
    LeaderboardData data;
    // More entries than the window's nine rows, so the list still fills it as rows recycle.
    data.slotCount = 12;
    // An index into the slotCount entries, so it has to stay below 12.
    data.playerSlotIndex = 4;
    // Together with the slot template's 116 height this gives the 130 row that the leaderboard
    // window is measured in.
    data.margin = 14.0f;
    auto& curve = data.LeaderboardRankData;
    curve.playerStartRank = 1000;
    curve.minRankStep = 1;
    curve.maxRankStep = 50;
    // About a hundred levels of steady slapping reach the top.
    curve.maxScore = 3000;
    // Each range starts at the number where the one before it ends, so the bands run from 0 to
    // 1'000'000 without a gap. The start rank of 1000 falls in the last band. The first three
    // ranges recur in the medals below, so a change to the podium has to be made in both lists.
    curve.colorDatas = {
        RankColors({{0, 1}}, Rgb(1.0f, 0.93f, 0.62f), Rgb(1.0f, 0.74f, 0.10f)),
        RankColors({{1, 2}}, Rgb(0.90f, 0.92f, 0.98f), Rgb(0.68f, 0.72f, 0.84f)),
        RankColors({{2, 3}}, Rgb(1.0f, 0.86f, 0.74f), Rgb(0.86f, 0.50f, 0.24f)),
        RankColors({{3, 10}}, Rgb(0.80f, 0.90f, 1.0f), Rgb(0.26f, 0.56f, 0.98f)),
        RankColors({{10, 100}}, Rgb(0.90f, 0.84f, 1.0f), Rgb(0.58f, 0.38f, 0.96f)),
        RankColors({{100, 1'000'000}}, Rgb(0.96f, 0.95f, 1.0f), Rgb(0.42f, 0.36f, 0.70f)),
    };
    data.leaderboardMedalDatas = {
        {{{0, 1}}, engine::Sprite::Emoji("🥇")},
        {{{1, 2}}, engine::Sprite::Emoji("🥈")},
        {{{2, 3}}, engine::Sprite::Emoji("🥉")},
    };
    return data;
}

game::RewardInfo Coins(const char* emoji, const int amount) {
    return {engine::Sprite::Emoji(emoji), amount};
}

} // namespace

// Callers share ownership of one const object, so no screen can alter the data for another.
std::shared_ptr<const LeaderboardData> Leaderboard() {
    static const auto DATA = std::make_shared<const LeaderboardData>(MakeLeaderboard());
    return DATA;
}

std::shared_ptr<const game::Palvex::Meta::LeaderboardAnimationData> LeaderboardAnimation() {
    static const auto DATA = std::make_shared<const game::Palvex::Meta::LeaderboardAnimationData>();
    return DATA;
}

// The reference stays valid because the list is a static local. Its 42 names are well over the
// board's 12 entries, and none occurs twice.
const std::vector<std::string>& RivalNames() {
    static const std::vector<std::string> NAMES{
        "Max",      "Lina", "Kenji",    "Amara",    "Diego",    "Sofia",  "Yusuf",
        "Mei",      "Olek", "Priya",    "Noah",     "Zara",     "Ivan",   "Chloe",
        "Tariq",    "Hana", "Leo",      "Nia",      "Bruno",    "Elif",   "Ravi",
        "Jade",     "Omar", "Greta",    "Mateo",    "Aiko",     "Finn",   "Lucia",
        "Kwame",    "Ines", "SlapJack", "HighFive", "PalmTree", "Whammo", "Smacky",
        "FastHand", "Bonk", "RunRun",   "Zoom99",   "Wiggles",  "Kai",    "Rosa",
    };
    return NAMES;
}

std::vector<engine::Sprite> RivalFlags() {
    std::vector<engine::Sprite> flags;
    for (const char* flag : {"🇫🇷", "🇯🇵", "🇧🇷", "🇺🇸", "🇩🇪", "🇮🇳", "🇰🇷", "🇲🇽", "🇳🇬", "🇮🇹",
                             "🇪🇸", "🇨🇦", "🇹🇷", "🇮🇩", "🇵🇱", "🇸🇪", "🇦🇷", "🇪🇬", "🇻🇳", "🇬🇧"}) {
        flags.push_back(engine::Sprite::Emoji(flag));
    }
    return flags;
}

// Eight prizes, one fewer than ROOM_CHESTS, because the best prize takes the ninth chest. Amounts
// from 100 up use the money bag instead of the coin.
std::vector<game::RewardInfo> ChestPrizes() {
    return {Coins("🪙", 25), Coins("🪙", 40), Coins("🪙", 50), Coins("🪙", 75),
            Coins("💰", 100),   Coins("💰", 120),   Coins("💰", 150),   Coins("💰", 200)};
}

game::RewardInfo BestChestPrize() {
    return Coins("💎", 500);
}

} // namespace content::meta
