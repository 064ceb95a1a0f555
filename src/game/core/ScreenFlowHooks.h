#pragma once

#include <functional>

namespace game {

// What the screen flow reads from, and asks of, classes that sit above it (the player's
// sprint, the shop, the offers and the meta screens). Each owner sets its entries
// once, with functions that reach its own live Instance; an empty entry means the owner is not
// in the game, and the flow takes the documented fallback.
struct ScreenFlowHooks {
    // A bonus level's start runs the player's sprint.
    std::function<void()> startBonusSprint;
    // While the shop is open a tap does not start the run.
    std::function<bool()> shopIsShown;
    // The multiplier offer on the complete screen; without it a plain claim button ends the
    // screen.
    std::function<void()> playMultiplier;
    // The leaderboard after the complete screen; without it the progress reward (with the
    // skin-track flag) or the chest room follows at once.
    std::function<void()> showLeaderboard;
    // Hides the leaderboard's buttons and shadow before the chest room.
    std::function<void()> hideLeaderboardChrome;
    // The progress-reward view: opens with a fade time and a continue callback and reports
    // whether it opened; hides with a duration and a callback.
    std::function<bool(float fade, std::function<void()> onContinue)> openProgressReward;
    std::function<void(float duration, std::function<void()> onHidden)> hideProgressReward;
    // The chest room; calls onClose when it is left. Without it the level reloads.
    std::function<void(std::function<void()> onClose)> tryOpenChestRoom;
};

} // namespace game
