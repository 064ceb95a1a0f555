#include "app/bot/ScreenDriver.h"
#include "game/economy/IncrementalConfig.h"
#include "game/economy/IncrementalManager.h"
#include "game/screens/ScreensFixture.h"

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

TEST_F(BotOnTheMenu, DeclinesTheSkinWhenNoAdvertCanPayForIt) {
    adsMode = game::AdsMode::None;
    engine::PlayerPrefs::SetFloat("REWARD_PROGRESS_Skins_XP", 2.0f);
    game::CanvasScript& flow = LoadMainScene(2);
    game::RemoteConfigsLoader::ABTestRemoteConfig.ShopSkinProgression = true;
    flow.CompleteGame();
    flow.OnCompleteScreenDone(false);
    const std::vector<std::string> answers = DriveUntil("progress reward", 300);
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.back(), "progress reward");
    world.StepFixed(60);
    EXPECT_TRUE(game::GamePhase::Menu()) << "declined, the next attempt is on";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RewardSkin_Ninja"), 0);
}

} // namespace
