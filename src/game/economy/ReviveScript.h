#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Sprite.h"

#include <array>

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine

namespace game {

// The revive and skip-level countdowns after a death, on the fail overlay: its first child is
// the revive panel, its second the skip-level panel. The level builder records the player's
// choices in the flags; a countdown that runs out ends the game as failed.
class ReviveScript : public engine::Component {
public:
    inline static ReviveScript* Instance = nullptr;

    static constexpr int REVIVE = 0;
    static constexpr int SKIP_LEVEL = 1;
    static constexpr float REVIVE_SECONDS = 3.0f;
    static constexpr float SKIP_LEVEL_SECONDS = 5.0f;
    static constexpr float OPEN_DELAY = 0.5f;
    static constexpr float OFFER_BUTTON_DELAY = 0.1f;
    static constexpr float DECLINE_BUTTON_DELAY = 1.0f;
    static constexpr float BUTTON_EASE = 0.2f;

    // Index REVIVE or SKIP_LEVEL.
    std::array<engine::Image*, 2> fills{};
    std::array<engine::Text*, 2> timerTexts{};
    std::array<engine::Transform*, 2> rvBtns{};
    std::array<engine::Transform*, 2> skipBtns{};
    // The skip button's face when skipping needs no video.
    engine::Sprite withoutRVBase;

    bool once = false;
    bool once1 = false;
    bool clickedRevive = false;
    bool clickedSkipLevel = false;
    bool revived = false;

    // Start the countdowns; each runs at most once per level.
    void OpenRevive();
    void OpenSkipLevel();

    // A decline button: ends that countdown now, as if its time ran out.
    void Decline(int panel);

    engine::Routine StartCountdown();
    engine::Routine StartCountdownSkipLevel();

    void Awake() override;
    void OnDestroy() override;

private:
    // Runs one panel's countdown; true when the time ran out without an answer.
    engine::Routine Countdown(int panel, float seconds, bool& timedOut);
    bool Answered(int panel) const;
    void PrepareFreeSkip();
    void HidePanels();

    std::array<bool, 2> declined_{};
};

} // namespace game
