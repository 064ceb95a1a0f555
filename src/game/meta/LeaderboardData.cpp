/*
 * Answers the board's rank questions: colours and medals come from the first table entry whose
 * ranges hold the rank, and the places climbed come from a sine curve over the lifetime score. The
 * player's rank lives in PlayerPrefs. A caller reads it with StoredRank, subtracts RankEarned and
 * writes the result back with StoreRank.
 */
#include "game/meta/LeaderboardData.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/meta/LeaderboardTuning.h"
#include "game/meta/StoredCount.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::Palvex::Meta {

namespace {

bool AnyHolds(const std::vector<RankRange>& ranges, const int rank) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [rank](const RankRange& range) { return range.Contains(rank); });
}

} // namespace

LeaderboardBackgroundColors
LeaderboardRankData::GetBackgroundColorsByRank(const int rank, const bool player) const {
    for (const LeaderboardRankColorData& entry : colorDatas) {
        if (AnyHolds(entry.rankRanges, rank)) {
            return player ? LeaderboardBackgroundColors{entry.playerBackgroundColor,
                                                        entry.playerRankBackgroundColor}
                          : LeaderboardBackgroundColors{entry.backgroundColor,
                                                        entry.rankBackgroundColor};
        }
    }
    return {};
}

int LeaderboardRankData::CurveRank(const int score) const {
    // A maxScore of zero or less counts as a full share, which avoids the division and gives rank
    // 1. With the defaults, a score of 500 is half the way: sin(45°) is about 0.707, so the rank
    // is 1000 - 999 * 0.707, rounded to 294.
    const double share = maxScore > 0 ? static_cast<double>(score) / maxScore : 1.0;
    const double x = std::clamp(std::sin(share * std::numbers::pi / 2.0), 0.0, 1.0);
    const double rank = playerStartRank + (1.0 - playerStartRank) * x;
    // Halves go to the even neighbour.
    return static_cast<int>(std::nearbyint(rank));
}

int LeaderboardRankData::RankEarned(const int rank, const int newScore) const {
    // From rank 1000 a curve rank of 294 is 706 places away, cut to maxRankStep, 50. At rank 20
    // the bound is 19, and at rank 1 it is 0, so nothing is earned.
    const int upper = std::max(0, std::min(rank - 1, maxRankStep));
    const int distance = std::abs(rank - CurveRank(newScore));
    // The upper bound is applied last, so that the smallest step cannot carry a player near
    // the top past rank 1.
    return std::min(std::max(distance, minRankStep), upper);
}

int LeaderboardRankData::StoredRank() const {
    // The upper limit is held at 1 or more, so the range stays valid even if playerStartRank is
    // set below 1.
    return ReadStoredInt(LeaderboardTuning::PLAYER_RANK_PREF, playerStartRank, 1,
                         std::max(playerStartRank, 1), playerStartRank);
}

void LeaderboardRankData::StoreRank(const int rank) const {
    engine::PlayerPrefs::SetInt(LeaderboardTuning::PLAYER_RANK_PREF, rank);
}

std::optional<engine::Sprite> LeaderboardData::GetMedalByRank(const int rank) const {
    for (const LeaderboardMedalData& entry : leaderboardMedalDatas) {
        if (AnyHolds(entry.ranges, rank)) {
            return entry.medalSprite;
        }
    }
    return std::nullopt;
}

int LeaderboardAnimationData::WaitingTimeInMilliSeconds() const {
    return static_cast<int>(std::lround(waitingTime * 1000.0f));
}

} // namespace game::Palvex::Meta
