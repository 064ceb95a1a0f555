#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
}

namespace game::Palvex::Meta {

struct LeaderboardAnimationData;
struct LeaderboardData;
class LeaderboardPlayerSlot;

// The board itself: the player's entry among generated rivals, the climb by the places earned
// with the slap total counting up, and the new rank stored at the end.
class LeaderboardLayoutView : public engine::Component {
public:
    engine::Ref<engine::RectTransform> m_SlotParent;
    // Template name of one entry.
    std::string m_SlotPrefab;
    std::shared_ptr<const LeaderboardData> m_LeaderboardData;
    std::shared_ptr<const LeaderboardAnimationData> m_LeaderboardAnimationData;
    std::vector<std::string> m_PseudoPool;
    std::vector<engine::Sprite> m_FlagPool;
    // The other players' entries, top to bottom.
    std::vector<engine::Ref<LeaderboardPlayerSlot>> m_Slots;
    engine::Ref<LeaderboardPlayerSlot> m_PlayerSlot;
    int m_PlayerRank = 0;
    // Reported to analytics; -1 while the board is not showing.
    int previousRank = -1;
    int newRank = -1;
    // The first tap skips the climb; once the climb is over, the next one closes.
    bool skip = false;
    std::function<void()> onComplete;

    void Show(int previousScore, int newScore, const std::string& playerName,
              std::optional<engine::Sprite> playerFlag, std::function<void()> onComplete);
    void StopShowing();
    int GetRankEarned(int newScore) const;
    int GetNextRank(int newScore) const;
    void Hide();
    bool IsShowing() const { return showing_; }

private:
    struct Scores {
        int previous = 0;
        int next = 0;
    };

    engine::Routine Showing(Scores scores, std::string playerName,
                            std::optional<engine::Sprite> playerFlag);
    void Fill(int previousScore, const std::string& playerName,
              const std::optional<engine::Sprite>& playerFlag);
    engine::Routine Animate(Scores scores);
    engine::Routine Climb(Scores scores, int rankStep);
    engine::Routine Wait(float seconds);
    void MoveOthersDown(float duration);
    void RecycleLowest();
    void MakeRoom(int newPlayerRank);
    void Confirm(int newPlayerRank);
    LeaderboardPlayerSlot* AddSlot(float y);
    void SetUpRival(LeaderboardPlayerSlot& slot, int rank, glm::vec2 position);
    float Step() const;
    void ScrollParent(int entries);
    void SendEvent(const char* name) const;
    void DestroyEntries();

    bool showing_ = false;
};

} // namespace game::Palvex::Meta
