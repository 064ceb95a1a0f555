#include "app/bot/ScreenDriver.h"
#include "game/economy/IncrementalConfig.h"
#include "game/economy/IncrementalManager.h"
#include "game/screens/ScreensFixture.h"
#include "game/shop/Shop.h"

#include <string>
#include <vector>

namespace {

class BotOnTheMenu : public screens_test::ScreensTest {
protected:
    // The driver's answers, each tapped by the finger, until it answers `what` or `frames` pass.
    std::vector<std::string> DriveUntil(const std::string& what, const int frames) {
        app::bot::ScreenDriver driver(app::bot::OfferPolicy::Accept, 1);
        std::vector<std::string> answers;
        for (int frame = 0; frame < frames; ++frame) {
            const std::optional<app::bot::Tap> tap = driver.Choose(world);
            if (!tap) {
                world.StepFixed();
                continue;
            }
            answers.emplace_back(tap->what);
            Tap(tap->at);
            world.StepFixed(tap->settleFrames);
            if (answers.back() == what) {
                break;
            }
        }
        return answers;
    }
};

// 100 coins buy the kick's power at 40, then at 52 (halfway up the curve's first stretch), and
// what is left buys nothing more before the run starts.
TEST_F(BotOnTheMenu, BuysWhatTheBalanceAffordsPowerFirstThenStarts) {
    engine::PlayerPrefs::SetInt("coin", 100);
    LoadMainScene(4);
    const std::vector<std::string> answers = DriveUntil("start", 600);
    EXPECT_EQ(answers, (std::vector<std::string>{"upgrade", "upgrade", "start"}));
    const auto& configs = game::IncrementalManager::Instance()->Configs;
    EXPECT_EQ(configs[game::IncrementalManager::POWER_CONFIG_INDEX]->CurrentLevel(), 2);
    EXPECT_EQ(game::GCM::Instance->coinBalance(), 8);
    EXPECT_TRUE(game::GCM::Playing);
}

// With coins for an item the bot opens the shop first, buys through the pay button, waits out
// the roulette, closes the shop and only then looks at the upgrades.
TEST_F(BotOnTheMenu, BuysAShopItemWhenItCanAffordOne) {
    game::RemoteConfigsLoader::ABTestRemoteConfig.ShopSkinProgression = true;
    game::RemoteConfigsLoader::ABTestRemoteConfig.ShopSkinCurrency = true;
    engine::PlayerPrefs::SetInt("coin", 320);
    LoadMainScene(4);
    world.StepFixed(4);
    const std::vector<std::string> answers = DriveUntil("start", 900);
    ASSERT_GE(answers.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(answers.begin(), answers.begin() + 3),
              (std::vector<std::string>{"shop", "buy item", "close shop"}));
    using game::Palvex::Shop::Shop;
    EXPECT_EQ(Shop::GetUnlockedItems(0).size(), 2u) << "the owned colour and the one bought";
    EXPECT_EQ(Shop::GetSelectedItem(0), Shop::GetUnlockedItems(0).back()) << "and wears it";
    EXPECT_TRUE(game::GCM::Playing);
    Shop::Uninitialize();
}

TEST_F(BotOnTheMenu, DeclinesTheSkinWhenNoAdvertCanPayForIt) {
    adsMode = game::AdsMode::None;
    engine::PlayerPrefs::SetFloat("REWARD_PROGRESS_Skins_XP", 2.0f);
    game::RemoteConfigsLoader::ABTestRemoteConfig.ShopSkinProgression = true;
    game::CanvasScript& flow = LoadMainScene(2);
    flow.CompleteGame();
    flow.OnCompleteScreenDone(false);
    const std::vector<std::string> answers = DriveUntil("progress reward", 300);
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.back(), "progress reward");
    world.StepFixed(60);
    EXPECT_TRUE(game::GamePhase::Menu()) << "declined, the next attempt is on";
    EXPECT_FALSE(game::Palvex::Shop::Shop::GetItemByName("Ninja")->IsMaxedOut());
    game::Palvex::Shop::Shop::Uninitialize();
}

} // namespace
