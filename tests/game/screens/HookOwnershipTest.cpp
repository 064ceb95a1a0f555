/*
 * Plays a level from the loading scene and checks that the callbacks and events joining the game's
 * components have been filled by then. EveryHook pairs a printable name with a check that is
 * evaluated later, against the running game. The test compares those checks with PENDING_HOOKS,
 * which excuses a hook by its exact name. The comparison runs both ways: an unlisted hook must be
 * filled, and a listed one must still be empty. Filled and OnLive are the two building blocks of
 * the checks, for callables and for members of a live instance.
 */
#include "LiveLevel.h"
#include "game/economy/FreezeRV.h"
#include "game/economy/RewardShop.h"
#include "game/feedback/FX.h"
#include "game/finish/BonusScript.h"
#include "game/finish/MultiplierRVScript.h"
#include "game/level/LevelScript.h"
#include "game/shop/ui/ShopPayment.h"
#include "game/meta/ChestRoomKeysManager.h"
#include "game/street/CoinsElement.h"
#include "game/street/KeyCollectable.h"
#include "game/street/PedestrianScript.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace screens_test {
namespace {

// Hooks whose owners are not in the game yet, each with the subsystem it waits for. The piece
// of work that builds an owner fills its hooks and takes their entries out of this list.
const std::map<std::string, std::string> PENDING_HOOKS = {};

// The check is stored as a function rather than as a result, so building the list says nothing yet
// about the game; the answer is taken when filled() is called.
struct Hook {
    // Serves as the key into PENDING_HOOKS as well as the text of a failure, so both places must
    // spell it alike.
    std::string name;
    // Whether the running game filled the hook; no owner at all counts as not filled.
    std::function<bool()> filled;
};

// Asks whether a callable has a target without calling it, so the check has no effect on the game.
// The cast is needed because the conversion of std::function to bool is explicit. Events have no
// such conversion here and are asked through empty() instead.
template <typename Function> bool Filled(const Function& function) {
    return static_cast<bool>(function);
}

// Builds a check for a hook that is a member of an object, not a static. It takes the instance
// pointer by reference and the lambda keeps that reference, so the pointer is read when the check
// runs; a copy would go on naming the object that was alive when the list was built. Pass only a
// pointer variable that outlives the list, such as a static Instance: a pointer returned by a
// function is a temporary that is gone before the check runs.
template <typename Owner, typename Read>
std::function<bool()> OnLive(Owner* const& instance, Read read) {
    // The null test has to come first, as it keeps read from being applied to a missing owner and
    // turns that case into a plain "not filled".
    return [&instance, read] { return instance != nullptr && read(*instance); };
}

// Every seam between components, as the game leaves it. Not here: callbacks handed over with
// a single call (the tap prompt's per-tap action, the SDK's completion callbacks), the launch
// dice, the events only outside observers follow (the landing, the freeze, the quality
// controller's), and the box events, which a pedestrian subscribes to when it falls, because
// only a fallen pedestrian searches.
std::vector<Hook> EveryHook() {
    using game::CanvasScript;
    using game::PedestrianScript;
    using game::PlayerScript;
    // The list is kept by hand, so a new hook is watched only once it has a row here. Static hooks
    // are read directly in a small lambda, hooks on an object go through OnLive, and an event
    // counts as filled when it has at least one subscriber. RewardShop::current is a plain pointer
    // and is compared with null.
    return {
        {"PlayerScript::hooks.slapScan", [] { return Filled(PlayerScript::hooks.slapScan); }},
        {"PlayerScript::hooks.turnGloves", [] { return Filled(PlayerScript::hooks.turnGloves); }},
        {"PlayerScript::hooks.crossedLine", [] { return Filled(PlayerScript::hooks.crossedLine); }},
        {"PlayerScript::hooks.exitBox", [] { return Filled(PlayerScript::hooks.exitBox); }},
        {"PlayerScript::hooks.spawnGang", [] { return Filled(PlayerScript::hooks.spawnGang); }},
        {"PlayerScript::hooks.boostChanged",
         [] { return Filled(PlayerScript::hooks.boostChanged); }},
        {"PlayerScript::hooks.toggleFreezeButton",
         [] { return Filled(PlayerScript::hooks.toggleFreezeButton); }},
        {"PlayerScript::actions.slapStarted",
         [] { return Filled(PlayerScript::actions.slapStarted); }},
        {"PlayerScript::actions.die", [] { return Filled(PlayerScript::actions.die); }},
        {"PlayerScript::actions.contact", [] { return Filled(PlayerScript::actions.contact); }},
        {"PlayerScript::actions.alliesNarutoRun",
         [] { return Filled(PlayerScript::actions.alliesNarutoRun); }},
        {"PlayerScript::actions.bonusSprintStep",
         [] { return Filled(PlayerScript::actions.bonusSprintStep); }},
        {"PlayerScript::endHooks.startReviveCountdown",
         [] { return Filled(PlayerScript::endHooks.startReviveCountdown); }},
        {"PlayerScript::endHooks.startSkipLevelCountdown",
         [] { return Filled(PlayerScript::endHooks.startSkipLevelCountdown); }},
        {"PlayerScript::endHooks.bonusPeds",
         [] { return Filled(PlayerScript::endHooks.bonusPeds); }},
        {"PlayerScript::endHooks.bonusPlatformWidth",
         [] { return Filled(PlayerScript::endHooks.bonusPlatformWidth); }},
        {"PlayerScript::endHooks.ragdollsFinishLine",
         [] { return Filled(PlayerScript::endHooks.ragdollsFinishLine); }},
        {"PlayerScript::endHooks.finalRagdoll",
         [] { return Filled(PlayerScript::endHooks.finalRagdoll); }},
        {"PlayerScript::endHooks.puppetFly",
         [] { return Filled(PlayerScript::endHooks.puppetFly); }},
        {"PlayerScript::endHooks.showTapTap",
         [] { return Filled(PlayerScript::endHooks.showTapTap); }},
        {"PlayerScript::endHooks.hideTapTap",
         [] { return Filled(PlayerScript::endHooks.hideTapTap); }},
        {"PlayerScript::endHooks.startTapTapEnd",
         [] { return Filled(PlayerScript::endHooks.startTapTapEnd); }},
        {"PlayerScript::endHooks.stopTapTap",
         [] { return Filled(PlayerScript::endHooks.stopTapTap); }},
        {"PlayerScript::jumpCurve",
         OnLive(PlayerScript::Instance, [](const PlayerScript& p) { return Filled(p.jumpCurve); })},
        {"PlayerScript::OnPlayerDeath", [] { return !PlayerScript::OnPlayerDeath.empty(); }},
        {"CanvasScript::hooks.startBonusSprint",
         [] { return Filled(CanvasScript::hooks.startBonusSprint); }},
        {"CanvasScript::hooks.shopIsShown", [] { return Filled(CanvasScript::hooks.shopIsShown); }},
        {"CanvasScript::hooks.playMultiplier",
         [] { return Filled(CanvasScript::hooks.playMultiplier); }},
        {"CanvasScript::hooks.showLeaderboard",
         [] { return Filled(CanvasScript::hooks.showLeaderboard); }},
        {"CanvasScript::hooks.hideLeaderboardChrome",
         [] { return Filled(CanvasScript::hooks.hideLeaderboardChrome); }},
        {"CanvasScript::hooks.openProgressReward",
         [] { return Filled(CanvasScript::hooks.openProgressReward); }},
        {"CanvasScript::hooks.hideProgressReward",
         [] { return Filled(CanvasScript::hooks.hideProgressReward); }},
        {"CanvasScript::hooks.tryOpenChestRoom",
         [] { return Filled(CanvasScript::hooks.tryOpenChestRoom); }},
        {"LevelScript::disableSaw", [] { return Filled(game::LevelScript::disableSaw); }},
        {"KeyCollectable::keyCollected", [] { return Filled(game::KeyCollectable::keyCollected); }},
        {"CoinsElement::flyCoins", [] { return Filled(game::CoinsElement::flyCoins); }},
        {"FX::player", [] { return Filled(game::FX::player); }},
        {"FX::playerOnBonusRun", [] { return Filled(game::FX::playerOnBonusRun); }},
        {"PedestrianScript::ShouldSpawnKey",
         [] { return Filled(PedestrianScript::ShouldSpawnKey); }},
        {"PedestrianScript::CollectKey", [] { return Filled(PedestrianScript::CollectKey); }},
        {"PedestrianScript::EnterInteractable",
         [] { return Filled(PedestrianScript::EnterInteractable); }},
        {"PedestrianScript::allyTargets.claim",
         [] { return Filled(PedestrianScript::allyTargets.claim); }},
        {"PedestrianScript::allyTargets.position",
         [] { return Filled(PedestrianScript::allyTargets.position); }},
        {"PedestrianScript::allyTargets.knockDown",
         [] { return Filled(PedestrianScript::allyTargets.knockDown); }},
        {"GCM::writeCoinText", [] { return Filled(game::GCM::writeCoinText); }},
        {"PlayerScript::speedUpgradeFactor",
         [] { return Filled(PlayerScript::speedUpgradeFactor); }},
        {"RewardShop::current", [] { return game::RewardShop::current != nullptr; }},
        {"ShopPayment::rewardedVideoAvailable",
         [] { return Filled(game::Palvex::Shop::UI::ShopPayment::rewardedVideoAvailable); }},
        {"GCM::OnCoinChanged",
         OnLive(game::GCM::Instance,
                [](const game::GCM& gcm) { return !gcm.OnCoinChanged.empty(); })},
        {"BonusScript::powerLevelFraction",
         OnLive(game::BonusScript::Instance,
                [](const game::BonusScript& bonus) { return Filled(bonus.powerLevelFraction); })},
        {"MultiplierRVScript::playCoinBurst",
         OnLive(game::MultiplierRVScript::Instance,
                [](const game::MultiplierRVScript& offer) { return Filled(offer.playCoinBurst); })},
        {"ChestRoomKeysManager::OnKeyCollected",
         [] {
             // Instance() is a function here, so its result cannot be handed to OnLive, which
             // would hold a reference to a temporary. The lambda calls it afresh on each check and
             // treats null as not filled, just as OnLive does.
             const auto* keys =
                 game::PalvexPackages::Tech::ChestRoom::ChestRoomKeysManager::Instance();
             return keys != nullptr && !keys->OnKeyCollected.empty();
         }},
        {"MultiplierRVScript::coinsInFlight",
         OnLive(game::MultiplierRVScript::Instance,
                [](const game::MultiplierRVScript& offer) { return Filled(offer.coinsInFlight); })},
    };
}

// A level as the program plays it: every hook is filled by its owner, except the pending ones,
// which must still be empty so that the list shrinks as their owners arrive.
TEST_F(LiveLevel, EveryHookHasItsOwnerExceptThoseStillPending) {
    // Entering through the loading scene, rather than straight into the main one, brings in the
    // objects that are made there and live on across the change of scene.
    OpenFromLoadingScene(0);
    StartRun();
    // A few frames of play give owners that fill their hooks at the start of the run, or in an
    // update, the time to do so.
    world.StepFixed(10);
    // Stops the test here if the run is over, because the checks below are meant for a level in
    // play and would otherwise report misleading gaps.
    ASSERT_TRUE(game::GCM::Playing) << "the run ended before the hooks were looked at";

    const std::vector<Hook> hooks = EveryHook();
    // Catches misspelt or outdated entries in the pending list. Such a name would match no hook in
    // the loop below and so would sit there unnoticed. With an empty list the loop does nothing.
    for (const auto& [name, subsystem] : PENDING_HOOKS) {
        const bool known = std::any_of(hooks.begin(), hooks.end(),
                                       [&](const Hook& hook) { return hook.name == name; });
        EXPECT_TRUE(known) << "the pending list names '" << name << "', which is no hook";
    }
    for (const Hook& hook : hooks) {
        // Looking the name up decides which way the hook is judged. If "FX::player" were listed,
        // its row would pass while the hook is empty and fail once an owner fills it; unlisted, it
        // is the other way round.
        const auto pending = PENDING_HOOKS.find(hook.name);
        if (pending == PENDING_HOOKS.end()) {
            // An expectation rather than an assertion, so that one run names all the empty hooks
            // instead of stopping at the first.
            EXPECT_TRUE(hook.filled()) << hook.name << " is empty in the running game";
        } else {
            EXPECT_FALSE(hook.filled()) << hook.name << " is filled now: take it off the list of "
                                        << "hooks waiting for " << pending->second;
        }
    }
    if (PENDING_HOOKS.empty()) {
        std::cout << "every hook in the game is filled by its owner; none is pending\n";
    }
}

} // namespace
} // namespace screens_test
