#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/meta/LeaderboardData.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class InputField;
class RectTransform;
class Text;
} // namespace engine

namespace game::Palvex::Meta {

// One row of the board: rank, flag, name and slap total, in the colours of its rank.
class LeaderboardPlayerSlot : public engine::Component {
public:
    struct Setup {
        glm::vec2 anchoredPosition{0.0f};
        int rank = 0;
        std::string name;
        std::optional<engine::Sprite> flag;
        LeaderboardBackgroundColors colors;
        std::optional<engine::Sprite> medal;
        bool isPlayer = false;
        int score = 0;
    };

    engine::Ref<engine::Text> m_RankTxt;
    engine::Ref<engine::Image> m_FlagIcon;
    engine::Ref<engine::Text> m_PlayerName;
    engine::Ref<engine::Text> m_Score;
    // The score and its icon; rivals' totals are not known, so only the player's shows.
    engine::Ref<engine::GameObject> m_ScoreDock;
    engine::Ref<engine::Image> m_Background;
    engine::Ref<engine::Image> m_RankBackground;
    engine::Ref<engine::GameObject> m_Outline;
    engine::Ref<engine::Image> m_Medal;
    std::vector<engine::Ref<engine::GameObject>> m_FXValidation;
    engine::Ref<engine::GameObject> m_playerDock;
    engine::Ref<engine::InputField> m_playerNameEdit;
    int m_Rank = 0;

    float Height() const;
    engine::RectTransform* Rect() const;

    void Initialize(const Setup& setup);
    void Refresh(int rank, const LeaderboardBackgroundColors& colors,
                 const std::optional<engine::Sprite>& medal);
    void UpdateScore(int score);
    void SetMedal(const std::optional<engine::Sprite>& medal);
    void MoveSlotDown(float margin);
    void MoveAnchoredPosition(glm::vec2 target, float duration);
    void Scale(float target, float duration);
    void OnValidation();
    // Stores the edited name as the player's.
    void OnEditName(const std::string& text);

    void Awake() override;

private:
    void SetColors(const LeaderboardBackgroundColors& colors);
};

} // namespace game::Palvex::Meta
