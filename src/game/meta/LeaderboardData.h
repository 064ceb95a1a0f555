#pragma once

#include "engine/ui/Sprite.h"

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace game::Palvex::Meta {

// Ranks x < r <= y.
struct RankRange {
    int x = 0;
    int y = 0;
    bool Contains(const int rank) const { return x < rank && rank <= y; }
};

struct LeaderboardBackgroundColors {
    glm::vec4 backgroundColor{0.0f};
    glm::vec4 rankBackgroundColor{0.0f};
};

struct LeaderboardRankColorData {
    std::vector<RankRange> rankRanges;
    glm::vec4 backgroundColor{0.0f};
    glm::vec4 rankBackgroundColor{0.0f};
    glm::vec4 playerBackgroundColor{0.0f};
    glm::vec4 playerRankBackgroundColor{0.0f};
};

// The rank curve: a new player's rank, the places gained per level and the lifetime slap total
// at which the curve reaches rank 1.
struct LeaderboardRankData {
    int playerStartRank = 1000;
    int minRankStep = 1;
    int maxRankStep = 50;
    int maxScore = 1000;
    std::vector<LeaderboardRankColorData> colorDatas;

    // The first colour entry holding the rank; transparent black without one.
    LeaderboardBackgroundColors GetBackgroundColorsByRank(int rank, bool player) const;
    // The rank the curve gives a lifetime total.
    int CurveRank(int score) const;
    // Places a player at `rank` climbs for a lifetime total of `newScore`: towards the curve's
    // rank, by minRankStep to maxRankStep places, never past rank 1.
    int RankEarned(int rank, int newScore) const;
    // The stored rank; a new player, or a value the game cannot have written, is at the start.
    int StoredRank() const;
    void StoreRank(int rank) const;
};

struct LeaderboardMedalData {
    std::vector<RankRange> ranges;
    engine::Sprite medalSprite;
};

struct LeaderboardData {
    // Entries shown, the player's included.
    int slotCount = 9;
    // The row the player's entry takes when its rank allows.
    int playerSlotIndex = 4;
    float margin = 12.0f;
    Meta::LeaderboardRankData LeaderboardRankData;
    std::vector<LeaderboardMedalData> leaderboardMedalDatas;

    // The first medal entry holding the rank.
    std::optional<engine::Sprite> GetMedalByRank(int rank) const;
};

struct LeaderboardAnimationData {
    float playerUpScaleDuration = 0.2f;
    float playerUpScaleFactor = 1.1f;
    float playerDownScaleDuration = 0.4f;
    float duration = 4.0f;
    float waitingTime = 2.5f;

    int WaitingTimeInMilliSeconds() const;
};

} // namespace game::Palvex::Meta
