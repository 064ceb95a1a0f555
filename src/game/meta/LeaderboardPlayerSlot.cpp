/*
 * Fills, recolours and moves one row of the board. Initialize puts the whole row into a known
 * state from a Setup, Refresh later rewrites what depends on the rank, and the move and scale
 * methods place or animate the row. A name typed by the player comes in through the handler that
 * Awake subscribes, is cleaned by SanitizedPlayerName, stored in GCM and written back to the
 * field. Widget references are tested before use, so a row that lacks one skips that part.
 */
#include "game/meta/LeaderboardPlayerSlot.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GCM.h"
#include "game/meta/PlayerName.h"

#include <spdlog/spdlog.h>

namespace game::Palvex::Meta {

namespace {

// Accepts null, so callers can hand over the result of Get() without testing it.
void SetShown(engine::GameObject* object, const bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

// Detects a bad stored value by comparing it with its cleaned form. An empty stored name, for
// example, comes back as the fallback and so logs the warning too.
std::string StoredPlayerName() {
    const std::string stored =
        GCM::Instance != nullptr ? GCM::Instance->playerName() : PLAYER_NAME_FALLBACK;
    std::string shown = SanitizedPlayerName(stored);
    if (shown != stored) {
        // Left stored as it is: the next edit of the name replaces it.
        spdlog::warn("'Save_PlayerName' holds {} bytes that are not a plain name of at most {} "
                     "characters; showing '{}'",
                     stored.size(), PLAYER_NAME_LIMIT, shown);
    }
    return shown;
}

} // namespace

void LeaderboardPlayerSlot::Awake() {
    if (engine::InputField* field = m_playerNameEdit.Get()) {
        field->characterLimit = PLAYER_NAME_LIMIT;
        // The handler holds a plain `this`, so the field must not raise the event once the row is
        // gone.
        field->onEndEdit.Subscribe([this](const std::string& text) { OnEditName(text); });
    }
}

engine::RectTransform* LeaderboardPlayerSlot::Rect() const {
    return GetComponent<engine::RectTransform>();
}

float LeaderboardPlayerSlot::Height() const {
    const engine::RectTransform* rect = Rect();
    return rect != nullptr ? rect->sizeDelta().y : 0.0f;
}

// May run again on the same row: a missing flag or medal hides its image, and the validation
// effects go off. `isPlayer` hides the plain name and shows the two docks and the outline.
void LeaderboardPlayerSlot::Initialize(const Setup& setup) {
    if (engine::RectTransform* rect = Rect()) {
        rect->SetAnchoredPosition(setup.anchoredPosition);
    }
    m_Rank = setup.rank;
    if (m_RankTxt) {
        m_RankTxt->SetText("#" + std::to_string(setup.rank));
    }
    if (engine::Image* flag = m_FlagIcon.Get()) {
        if (setup.flag) {
            flag->sprite = *setup.flag;
        }
        // Hiding matters because the image still holds the sprite of an earlier call when no flag
        // is given.
        SetShown(&flag->gameObject(), setup.flag.has_value());
    }
    if (m_PlayerName) {
        m_PlayerName->SetText(setup.name);
        SetShown(&m_PlayerName->gameObject(), !setup.isPlayer);
    }
    if (engine::InputField* field = m_playerNameEdit.Get(); field != nullptr && setup.isPlayer) {
        // The player's field takes the stored name and not `setup.name`. Setting it without
        // notifying keeps this fill from counting as an edit.
        field->SetTextWithoutNotify(StoredPlayerName());
    }
    SetColors(setup.colors);
    UpdateScore(setup.score);
    SetShown(m_ScoreDock.Get(), setup.isPlayer);
    SetShown(m_playerDock.Get(), setup.isPlayer);
    SetShown(m_Outline.Get(), setup.isPlayer);
    SetMedal(setup.medal);
    for (const engine::Ref<engine::GameObject>& effect : m_FXValidation) {
        SetShown(effect.Get(), false);
    }
}

// Position, name, flag and score stay as they were; a row that changes place needs a separate
// move.
void LeaderboardPlayerSlot::Refresh(const int rank, const LeaderboardBackgroundColors& colors,
                                    const std::optional<engine::Sprite>& medal) {
    m_Rank = rank;
    if (m_RankTxt) {
        m_RankTxt->SetText("#" + std::to_string(rank));
    }
    SetColors(colors);
    SetMedal(medal);
}

void LeaderboardPlayerSlot::SetColors(const LeaderboardBackgroundColors& colors) {
    if (m_Background) {
        m_Background->color = colors.backgroundColor;
    }
    if (m_RankBackground) {
        m_RankBackground->color = colors.rankBackgroundColor;
    }
}

void LeaderboardPlayerSlot::UpdateScore(const int score) {
    if (m_Score) {
        m_Score->SetText(std::to_string(score));
    }
}

void LeaderboardPlayerSlot::SetMedal(const std::optional<engine::Sprite>& medal) {
    if (engine::Image* image = m_Medal.Get()) {
        if (medal) {
            image->sprite = *medal;
        }
        SetShown(&image->gameObject(), medal.has_value());
    }
}

void LeaderboardPlayerSlot::MoveSlotDown(const float margin) {
    if (engine::RectTransform* rect = Rect()) {
        // Down is the negative y direction: with a height of 100 and a margin of 10, a row at y
        // -50 lands at -160.
        rect->SetAnchoredPosition(rect->anchoredPosition() - glm::vec2(0.0f, Height() + margin));
    }
}

void LeaderboardPlayerSlot::MoveAnchoredPosition(const glm::vec2 target, const float duration) {
    engine::RectTransform* rect = Rect();
    if (rect == nullptr) {
        return;
    }
    // Ends the tween still running on this rect first, since two of them would both write its
    // position.
    engine::Tween::Kill(*rect, true);
    // Without a duration the row is placed at once and no tween is created.
    if (duration <= 0.0f) {
        rect->SetAnchoredPosition(target);
        return;
    }
    engine::Tween::AnchorPos(*rect, target, duration)->SetEase(engine::Ease::Linear);
}

void LeaderboardPlayerSlot::Scale(const float target, const float duration) {
    engine::Tween::Scale(transform(), target, duration)->SetEase(engine::Ease::Linear);
}

void LeaderboardPlayerSlot::OnValidation() {
    for (const engine::Ref<engine::GameObject>& effect : m_FXValidation) {
        SetShown(effect.Get(), true);
    }
}

// Text of nothing but spaces is cleaned to the fallback, so that is what gets stored and shown.
void LeaderboardPlayerSlot::OnEditName(const std::string& text) {
    const std::string name = SanitizedPlayerName(text);
    if (GCM::Instance != nullptr) {
        GCM::Instance->SetPlayerName(name);
    }
    if (engine::InputField* field = m_playerNameEdit.Get()) {
        field->SetTextWithoutNotify(name);
    }
}

} // namespace game::Palvex::Meta
