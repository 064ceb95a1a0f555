#pragma once

#include <functional>
#include <string>

namespace engine {
class Collider;
}

namespace game {

class PlayerScript;

// What slapping and the boosts call in classes that are written elsewhere: the player's death,
// the leaderboard, the allies and the pickups. An empty hook is skipped.
struct PlayerActionHooks {
    // Once for every slap that starts.
    std::function<void()> slapStarted;
    // The player's death; `puppetKill` lets the ragdoll go limp.
    std::function<void(PlayerScript&, bool puppetKill)> die;
    // Contacts handled by the object touched: "interactable", "ally", "bonus", "rail", "Floor",
    // and the ramp's own pop-up before the jump.
    std::function<void(PlayerScript&, const std::string& tag, engine::Collider&)> contact;
    // The booster's running pose on every active ally.
    std::function<void(PlayerScript&, bool on)> alliesNarutoRun;
    // What one sprint step adds to the boost during the bonus run.
    std::function<float()> bonusSprintStep;
};

} // namespace game
