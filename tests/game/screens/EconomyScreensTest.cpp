/*
 * Tests what coins and wins bring the player between runs: menu upgrades, the skin progress bar
 * and the offline earnings. Most tests write the stored state into the preferences first and load
 * the main scene after it, so that the scene starts from those values. They then tap or win as a
 * player would, and compare labels, balances and stored values. Several end by checking that the
 * menu phase is back or was not left.
 */
#include "ScreensFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/shop/Shop.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/economy/IncrementalButton.h"
#include "game/economy/IncrementalConfig.h"
#include "game/economy/IncrementalManager.h"
#include "game/economy/OfflineDate.h"
#include "game/economy/OfflineEarningsManager.h"
#include "game/economy/ProgressRewardView.h"
#include "game/finish/BonusScript.h"
#include "game/player/PlayerScript.h"

#include <chrono>

namespace screens_test {
namespace {

using game::GamePhase;
using namespace std::chrono_literals;

// Writes under the same key prefix the configuration uses, and is called before the scene loads so
// that the level is there at the start.
void StoreUpgradeLevel(const std::string& id, const int level) {
    engine::PlayerPrefs::SetInt(game::IncrementalConfig::LEVEL_STR + id, level);
}

// An index past the end throws, which fails the test instead of reading beyond the list.
game::IncrementalConfig& Upgrade(const size_t index) {
    return *game::IncrementalManager::Instance()->Configs.at(index);
}

// The text of the label at `path` under the main canvas.
std::string TextAt(const std::string& path) {
    // A missing object or label is reported with its path and gives an empty string, so the test
    // goes on to its own comparison instead of following a null pointer.
    engine::Transform* found = game::CanvasScript::Instance->transform().Find(path);
    const engine::Text* label =
        found != nullptr ? found->gameObject().GetComponent<engine::Text>() : nullptr;
    EXPECT_NE(label, nullptr) << path;
    return label != nullptr ? label->text() : std::string();
}

TEST_F(ScreensTest, AMenuCardBuysItsUpgradeWithBankedCoinsAndTheRunWaits) {
    engine::PlayerPrefs::SetInt("coin", 500);
    LoadMainScene(4);
    game::IncrementalConfig& power = Upgrade(game::IncrementalManager::POWER_CONFIG_INDEX);
    ASSERT_EQ(power.ID, "POWER");
    // The price is read before the purchase and the expected balance worked out from it, so the
    // test holds for any price up to the 500 coins.
    const int price = power.UpgradeCost();
    ASSERT_GT(price, 0);
    EXPECT_EQ(TextAt("Menu/UpgradePOWER/Face/Price/Label"), std::to_string(price));
    // A moment after the menu shows, as a player taps: the cards are covered before that.
    world.StepFixed(30);
    Tap(CentreOf(Find("Menu/UpgradePOWER")));
    EXPECT_EQ(power.CurrentLevel(), 1);
    EXPECT_EQ(game::GCM::Instance->coinBalance(), 500 - price);
    EXPECT_EQ(game::CanvasScript::Instance->coinBalance->text(), std::to_string(500 - price));
    EXPECT_EQ(TextAt("Menu/UpgradePOWER/Face/Value"), "11");
    EXPECT_TRUE(GamePhase::Menu()) << "a tap on a card does not start the run";
    world.StepFixed(2);
    engine::SceneManager::LoadScene(content::MAIN_SCENE);
    world.StepFixed(2);
    // The upgrade is looked up again after the reload instead of using the earlier reference,
    // which belongs to the scene before it.
    EXPECT_EQ(Upgrade(game::IncrementalManager::POWER_CONFIG_INDEX).CurrentLevel(), 1)
        << "the level is kept for the next attempt";
}

TEST_F(ScreensTest, ACardTooDearForTheBalanceIsLockedAndTakesNothing) {
    engine::PlayerPrefs::SetInt("coin", 5);
    LoadMainScene(4);
    engine::GameObject& card = Find("Menu/UpgradeSPEED");
    EXPECT_FALSE(card.GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(Find("Menu/UpgradeSPEED/Face/Locked").activeSelf());
    // Waits until the cards are no longer covered, so that it is the lock that refuses the tap and
    // not the cover.
    world.StepFixed(30);
    Tap(CentreOf(card));
    EXPECT_EQ(Upgrade(0).CurrentLevel(), 0);
    EXPECT_EQ(game::GCM::Instance->coinBalance(), 5);
}

// The cards are hidden by transparency, so they can still be found by path on the first level.
TEST_F(ScreensTest, CardsWaitForTheirFirstLevel) {
    LoadMainScene(0);
    for (const char* card : {"Menu/UpgradeSPEED", "Menu/UpgradeINCOME", "Menu/UpgradePOWER"}) {
        EXPECT_FLOAT_EQ(Find(card).GetComponent<engine::CanvasGroup>()->alpha, 0.0f) << card;
    }
}

// Level 15 out of 30 gives the kick half of its power fraction.
TEST_F(ScreensTest, TheFinishKickReadsThePowerUpgrade) {
    StoreUpgradeLevel("POWER", 15);
    LoadMainScene(6);
    ASSERT_NE(game::BonusScript::Instance, nullptr);
    ASSERT_TRUE(game::BonusScript::Instance->powerLevelFraction);
    EXPECT_FLOAT_EQ(game::BonusScript::Instance->powerLevelFraction(), 15.0f / 30.0f);
}

// Twenty levels at 0.5 % make 10 %, hence the factor 1.1. It enters only targetSpeed, and speed
// itself stays as it was.
TEST_F(ScreensTest, TheSpeedUpgradeQuickensOnlyThePlayersOwnRun) {
    StoreUpgradeLevel("SPEED", 20);
    LoadMainScene(6);
    const game::PlayerScript* player = game::PlayerScript::Instance;
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->speedUpgrade, 1.1f) << "+0.5 % a level";
    EXPECT_FLOAT_EQ(player->targetSpeed(), player->speed * 1.1f)
        << "the street keeps reading the base speed";
}

class ProgressAfterWins : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        game::RemoteConfigsLoader::ABTestRemoteConfig.ShopSkinProgression = true;
        RecordAdverts();
    }

    engine::CanvasGroup& Panel() {
        return *Find("ProgressReward").GetComponent<engine::CanvasGroup>();
    }

    // Plays a win up to the point where the progress panel is due. The flag is set again after the
    // load, so that it is on when the win is handled, whatever the load did to it.
    void WinLevel(const int level) {
        game::CanvasScript& flow = LoadMainScene(level);
        game::RemoteConfigsLoader::ABTestRemoteConfig.ShopSkinProgression = true;
        flow.CompleteGame();
        flow.OnCompleteScreenDone(false);
        PassTheLeaderboard();
    }
};

// The bar holds three points, so one win shows 1 / 3 as 33 %. The checks fall at 20, 55 and 135
// frames after the leaderboard: the fade, the filled bar and the next attempt, with the level gone
// from 2 to 3.
TEST_F(ProgressAfterWins, AWinFillsTheBarByOnePointThenTheNextAttemptFollows) {
    WinLevel(2);
    world.StepFixed(20);
    EXPECT_GT(Panel().alpha, 0.9f) << "the panel fades in";
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("REWARD_PROGRESS_Skins_XP"), 1.0f);
    world.StepFixed(35);
    EXPECT_EQ(TextAt("ProgressReward/Card/Bar/Percent"), "33 %");
    EXPECT_FALSE(Find("ProgressReward/Card/Take").activeSelf()) << "no reward yet";
    world.StepFixed(80);
    EXPECT_TRUE(GamePhase::Menu()) << "the chain ends in the next attempt";
    EXPECT_EQ(game::GCM::cl(), 3);
}

TEST_F(ProgressAfterWins, AFullBarOffersTheSkinAndTakingItUnlocksIt) {
    // Two points are stored, so this win brings the third and fills the bar.
    engine::PlayerPrefs::SetFloat("REWARD_PROGRESS_Skins_XP", 2.0f);
    WinLevel(4);
    world.StepFixed(80);
    ASSERT_TRUE(Find("ProgressReward/Card/Take").activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("REWARD_PROGRESS_Skins_STEPS"), 1);
    Tap(CentreOf(Find("ProgressReward/Card/Take")));
    // The reward hangs on an advert, and the unlock is checked without a step in between, so it
    // has to follow directly from the advert's answer.
    EXPECT_EQ(placements, std::vector<std::string>{"ProgressReward"});
    EXPECT_TRUE(game::Palvex::Shop::Shop::GetItemByName("Ninja")->IsMaxedOut());
    EXPECT_EQ(TextAt("ProgressReward/Card/Title"), "Ninja skin unlocked!");
    world.StepFixed(100);
    EXPECT_TRUE(GamePhase::Menu());
}

TEST_F(ProgressAfterWins, WithEverySkinOwnedThePanelIsSkipped) {
    for (const char* skin :
         {"Ninja", "Robot", "Cowboy", "Alien", "Zombie", "Clown", "Vampire", "Astronaut"}) {
        engine::PlayerPrefs::SetInt(std::string("RewardSkin_") + skin, 1);
    }
    WinLevel(2);
    world.StepFixed(2);
    EXPECT_TRUE(GamePhase::Menu()) << "straight on to the next attempt";
    // The point is not credited either, so the win leaves no progress behind when there is nothing
    // to unlock.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("REWARD_PROGRESS_Skins_XP"), 0.0f);
}

TEST_F(ScreensTest, ComingBackAnHourLaterOffersTheOfflineEarnings) {
    const engine::WallTime lastVisit = engine::WallTime::Local(2026, 5, 1, 18, 0, 0, 2h);
    engine::WallTime now = lastVisit;
    now.instant += 65min;
    // The clock stands still at the chosen moment, so the absence is exactly 65 minutes however
    // long the test takes. At 10 coins an hour that is 10.83, shown and paid as 11, and 100 + 11
    // gives the 111 below.
    engine::Device::SetClock([&now] { return now; });
    engine::PlayerPrefs::SetString(game::OfflineEarningsManager::LAST_COLLECT,
                                   game::OfflineDate::Encode(lastVisit));
    engine::PlayerPrefs::SetInt("coin", 100);
    // This flag is static and outlives a scene load, which is how the offer stays limited to once
    // per launch. It is raised here in case an earlier test used it up.
    game::OfflineEarningsManager::_canCollect = true;
    LoadMainScene(3);
    ASSERT_TRUE(Find("OfflineEarnings/Popup").activeSelf());
    EXPECT_EQ(TextAt("OfflineEarnings/Popup/Card/Amount/Quantity"), "11")
        << "10 coins an hour for 65 minutes";
    Tap(CentreOf(Find("OfflineEarnings/Popup/Card/Claim")));
    EXPECT_EQ(game::GCM::Instance->coinBalance(), 111);
    EXPECT_TRUE(GamePhase::Menu()) << "the claim does not start the run";
    world.StepFixed(120);
    EXPECT_FALSE(Find("OfflineEarnings").activeSelf()) << "gone once the coins landed";
    engine::SceneManager::LoadScene(content::MAIN_SCENE);
    world.StepFixed(2);
    EXPECT_FALSE(Find("OfflineEarnings/Popup").activeSelf()) << "once per launch";
    // Raised again so that later tests start as a fresh launch would.
    game::OfflineEarningsManager::_canCollect = true;
}

} // namespace
} // namespace screens_test
