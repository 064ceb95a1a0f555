#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
class World;
} // namespace engine

namespace app::bot {

enum class OfferPolicy { Accept, Decline, Random };

// The policy named on the command line ("accept", "decline" or "random"); accept otherwise.
OfferPolicy ParseOfferPolicy(const std::string& name);

struct Tap {
    glm::vec2 at{0.0f};
    // Frames to leave the screen alone after this tap, so it can move on.
    int settleFrames = 0;
    const char* what = "";
};

// Which button to tap on whatever screen is showing: the consent, the menu (the offline
// earnings, the upgrades the balance buys, then the start), the box and finish tap prompts, the
// revive, skip and freeze offers (by the policy), the multiplier, the leaderboard, the progress
// reward, the chest room, the complete and fail screens, and any later screen that offers a plain way on. Adverts are sat out
// so their rewards are paid.
class ScreenDriver {
public:
    ScreenDriver(OfferPolicy policy, unsigned seed) : policy_(policy), random_(seed) {}

    // The tap the screen wants now; none while nothing is to be answered (or during the run).
    std::optional<Tap> Choose(const engine::World& world);

    // The centre of a control on the screen: under a canvas, world space is screen pixels.
    static glm::vec2 CentreOf(const engine::Transform& control);
    // The first active, interactable, fully grown button named `name` at or below `root`.
    static const engine::Transform* FindReadyButton(const engine::Transform& root,
                                                    std::string_view name);
    // Every active, interactable, fully grown button at or below `root`, in tree order.
    static void AddReadyButtons(const engine::Transform& root,
                                std::vector<const engine::Transform*>& buttons);

    // What the last tap answered, for the log of a run that stopped moving on.
    const char* lastTap() const { return lastTap_; }

private:
    // True while a revive or skip offer holds the screen; `tap` answers it once it can.
    bool AnswerOffer(const engine::Transform& canvas, std::optional<Tap>& tap);
    // The policy's answer to an offer, drawn once per showing for the random policy.
    bool Decide(std::optional<bool>& decision);
    std::optional<Tap> AnswerFreeze(const engine::Transform& canvas);
    std::optional<Tap> ClaimMultiplier();
    // The offline popup's claim, then the upgrades the balance can buy, then the run's start.
    std::optional<Tap> ChooseOnMenu(const engine::Transform& canvas);
    // Inside the open shop: one purchase a visit when the pay button takes it, then close.
    std::optional<Tap> ChooseInShop(const engine::World& world);
    // Opens closed chests while keys last, then takes the refill (by the policy) or leaves.
    std::optional<Tap> PlayChestRoom(const engine::Transform& room);
    bool GangLevelWanted() const;
    std::optional<Tap> ChooseOnScreen(const engine::World& world);
    std::optional<Tap> SearchForAWayOn(const engine::World& world);

    OfferPolicy policy_;
    std::mt19937 random_;
    std::optional<bool> offerDecision_;
    std::optional<bool> freezeDecision_;
    std::optional<bool> roomDecision_;
    // Frames the multiplier's claim has been ready: the bot waits a little for a good zone.
    int multiplierFrames_ = 0;
    // Frames in a row with nothing to answer; a search for a way on waits for a quiet screen.
    int quietFrames_ = 0;
    const char* lastTap_ = "none";
    // Per stay on the menu: whether the shop was opened and whether an item was bought.
    bool shopVisited_ = false;
    bool shopBought_ = false;
};

} // namespace app::bot
