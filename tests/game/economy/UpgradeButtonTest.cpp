/*
 * Checks the upgrade cards of the menu: their labels, buying with coins, and the level paid for by
 * a watched video. A config holds the price curve and the value rule and reads its level from
 * PlayerPrefs, the manager loads the configs, and the button shows one config and sells its next
 * level. The tests keep to one order: store level and balance, add the manager, add the buttons,
 * then step a frame so that the cards fill in. Clicks are direct calls to OnButtonClicked, and
 * CloseAdvert ends the video that a click has opened.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "game/economy/IncrementalButton.h"
#include "game/economy/IncrementalConfig.h"
#include "game/economy/IncrementalManager.h"
#include "game/offers/OffersFixture.h"

#include <memory>
#include <string>

namespace economy_test {
namespace {

using game::IncrementalButton;
using game::IncrementalConfig;

// A price curve with levels 0..9: 10 coins a level, 100 at the top.
std::shared_ptr<IncrementalConfig> MakeConfig(const std::string& id, const float minValue = 2.0f,
                                              const float perLevel = 0.1f) {
    auto config = std::make_shared<IncrementalConfig>();
    config->ID = id;
    // Between the two keys the price at a level is 10 + 10 × level: 40 at level 3, 50 at level 4,
    // 60 at level 5.
    config->PricesCurve = game::KeyCurve({{0.0f, 10.0f}, {9.0f, 100.0f}});
    config->MinValue = minValue;
    config->PercentPerLevel = perLevel;
    return config;
}

void StoreLevel(const std::string& id, const int level) {
    // Has to run before the config is loaded, because the level is read from this key at that
    // time.
    engine::PlayerPrefs::SetInt(IncrementalConfig::LEVEL_STR + id, level);
}

// One upgrade button with every label and view the menu's cards have.
struct ButtonParts {
    IncrementalButton* upgrade = nullptr;
    engine::Button* button = nullptr;
    engine::Text* current = nullptr;
    engine::Text* next = nullptr;
    engine::Text* cost = nullptr;
    engine::GameObject* locked = nullptr;
    engine::GameObject* ready = nullptr;
    engine::GameObject* rvDock = nullptr;
    engine::GameObject* coinDock = nullptr;
};

class UpgradeButtons : public offers_test::OffersFixture {
protected:
    // The manager loads the configs at creation, as a scene load does.
    void AddManager(std::vector<std::shared_ptr<IncrementalConfig>> configs) {
        auto* manager = world.CreateGameObject("Economy")->AddComponent<game::IncrementalManager>();
        manager->Configs = std::move(configs);
        // The configs can only be assigned once the component exists, so Awake is called by hand
        // here to load them.
        manager->Awake();
    }

    ButtonParts AddButton(const std::shared_ptr<IncrementalConfig>& config, const bool allowRV) {
        // Each call makes a canvas of its own, so two buttons in one test share nothing but the
        // world and the manager.
        engine::Canvas& canvas = engine::CreateCanvas(world, "Menu");
        auto label = [&canvas](const char* name) {
            return engine::CreateUiObject(name, canvas.transform())
                .gameObject()
                .AddComponent<engine::Text>();
        };
        ButtonParts parts;
        engine::GameObject& root =
            engine::CreateUiObject("Upgrade", canvas.transform()).gameObject();
        parts.button = root.AddComponent<engine::Button>();
        parts.upgrade = root.AddComponent<IncrementalButton>();
        parts.current = label("Value");
        parts.next = label("Next");
        parts.cost = label("Cost");
        parts.locked = world.CreateGameObject("Locked", &root.transform());
        parts.ready = world.CreateGameObject("Ready", &root.transform());
        parts.rvDock = world.CreateGameObject("Video", &root.transform());
        parts.coinDock = world.CreateGameObject("Coins", &root.transform());
        IncrementalButton& upgrade = *parts.upgrade;
        upgrade.Config = config;
        upgrade.AllowRV = allowRV;
        upgrade.Button = parts.button;
        upgrade.CurrentValue = {parts.current};
        upgrade.NextValue = {parts.next};
        upgrade.Cost = {parts.cost};
        upgrade.LockedView = parts.locked;
        upgrade.NotInLockedDock = parts.ready;
        upgrade.RVDock = parts.rvDock;
        upgrade.NonRVDock = parts.coinDock;
        return parts;
    }
};

struct ValueCase {
    int level;
    const char* current;
    const char* next;
};

void PrintTo(const ValueCase& row, std::ostream* out) {
    *out << "level " << row.level;
}

class UpgradeValues : public UpgradeButtons, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(UpgradeValues, TheLabelsShowTheLinearValueNowAndAfterTheNextLevel) {
    const ValueCase& row = GetParam();
    StoreLevel("Kick", row.level);
    auto config = MakeConfig("Kick");
    AddManager({config});
    const ButtonParts parts = AddButton(config, false);
    world.StepFixed();
    EXPECT_EQ(parts.current->text(), row.current);
    EXPECT_EQ(parts.next->text(), row.next);
}

// The value is MinValue × (1 + level × PercentPerLevel). At level 5 that is 2 × 1.5 = 3, and 2 ×
// 1.6 = 3.2 after the next level. Whole numbers are shown without decimals.
INSTANTIATE_TEST_SUITE_P(MinValueTwoTenPercent, UpgradeValues,
                         ::testing::Values(ValueCase{0, "2", "> 2.2"}, ValueCase{5, "3", "> 3.2"}));

TEST_F(UpgradeButtons, AtTheTopLevelTheCardReadsMaxAndCannotBeBought) {
    StoreLevel("Kick", 9);
    // More than any price on the curve, so only the level can be what blocks the purchase.
    gcm->SetCoinBalance(10'000);
    auto config = MakeConfig("Kick");
    AddManager({config});
    const ButtonParts parts = AddButton(config, false);
    world.StepFixed();
    // MaxLevel counts the levels 0 to 9 and is therefore one more than the highest level that can
    // be reached.
    EXPECT_EQ(config->MaxLevel(), 10) << "the curve's last key is at level 9";
    EXPECT_EQ(parts.cost->text(), "MAX");
    EXPECT_EQ(parts.next->text(), "");
    EXPECT_FALSE(parts.button->interactable);
    EXPECT_TRUE(parts.locked->activeSelf());
    EXPECT_FALSE(parts.ready->activeSelf());
    // The call bypasses the disabled button, so the refusal has to come from the upgrade itself.
    parts.upgrade->OnButtonClicked();
    EXPECT_EQ(config->CurrentLevel(), 9);
    EXPECT_EQ(gcm->coinBalance(), 10'000) << "nothing is spent at the top";
}

TEST_F(UpgradeButtons, ABuyTakesThePriceOfTheLevelBeforeAndStoresTheNewLevel) {
    StoreLevel("Kick", 4);
    gcm->SetCoinBalance(100);
    auto config = MakeConfig("Kick");
    AddManager({config});
    const ButtonParts parts = AddButton(config, false);
    world.StepFixed();
    EXPECT_EQ(parts.cost->text(), "50");
    parts.upgrade->OnButtonClicked();
    // The price is that of level 4, the level before the purchase: 100 - 50 = 50. Charging for the
    // level just reached would have taken 60.
    EXPECT_EQ(gcm->coinBalance(), 50);
    EXPECT_EQ(config->CurrentLevel(), 5);
    // The key is written out in full instead of being built from LEVEL_STR, so renaming the
    // prefix, which would cut players off from their stored levels, fails here.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PalvexIncrementalLevelKick"), 5);
    EXPECT_EQ(parts.cost->text(), "60") << "the card follows the new level";
    EXPECT_FALSE(parts.button->interactable) << "50 coins left, 60 needed";
    EXPECT_TRUE(parts.locked->activeSelf());
}

TEST_F(UpgradeButtons, OfTwoVideoButtonsAtLevelThreeOnlyTheFirstOffersAVideo) {
    StoreLevel("Kick", 3);
    StoreLevel("Speed", 3);
    gcm->SetCoinBalance(1'000);
    auto kick = MakeConfig("Kick");
    auto speed = MakeConfig("Speed");
    AddManager({kick, speed});
    // Both cards qualify for a video at level 3, and the one added first gets it, so the order of
    // these two calls matters.
    const ButtonParts first = AddButton(kick, true);
    const ButtonParts second = AddButton(speed, true);
    world.StepFixed();
    EXPECT_TRUE(first.upgrade->inRVState());
    EXPECT_TRUE(first.rvDock->activeSelf());
    EXPECT_FALSE(first.coinDock->activeSelf());
    EXPECT_FALSE(second.upgrade->inRVState());
    EXPECT_TRUE(second.coinDock->activeSelf());

    second.upgrade->OnButtonClicked();
    EXPECT_EQ(speed->CurrentLevel(), 4) << "the second is bought with coins";
    // Level 3 costs 10 + 30 = 40 coins.
    EXPECT_EQ(gcm->coinBalance(), 1'000 - 40);
    first.upgrade->OnButtonClicked();
    // The placement name is made from the config's ID, so every upgrade reports its videos
    // separately.
    EXPECT_EQ(placements(), std::vector<std::string>{"IncrementalKick"});
    EXPECT_EQ(kick->CurrentLevel(), 3) << "nothing before the video ends";
    CloseAdvert(true);
    EXPECT_EQ(kick->CurrentLevel(), 4) << "the watched video pays the level";
    EXPECT_EQ(gcm->coinBalance(), 1'000 - 40) << "and takes no coins";
    EXPECT_FALSE(first.upgrade->inRVState()) << "the offer is used up";
}

TEST_F(UpgradeButtons, AnUnwatchedVideoLeavesTheOfferStanding) {
    StoreLevel("Kick", 3);
    auto kick = MakeConfig("Kick");
    AddManager({kick});
    const ButtonParts parts = AddButton(kick, true);
    world.StepFixed();
    parts.upgrade->OnButtonClicked();
    // A video closed early gives no level and must not use up the offer, so the card stays in its
    // video state.
    CloseAdvert(false);
    EXPECT_EQ(kick->CurrentLevel(), 3);
    EXPECT_TRUE(parts.upgrade->inRVState());
}

TEST_F(UpgradeButtons, TwoConfigsWithOneIdShareTheirLevel) {
    StoreLevel("Kick", 2);
    auto first = MakeConfig("Kick");
    auto twin = MakeConfig("Kick");
    gcm->SetCoinBalance(100);
    AddManager({first, twin});
    EXPECT_EQ(twin->CurrentLevel(), 2);
    first->Upgrade();
    // The twin is a separate object; Init reads the shared key again and picks up the level that
    // the first one stored.
    twin->Init();
    EXPECT_EQ(twin->CurrentLevel(), 3);
}

TEST_F(UpgradeButtons, AStoredLevelBeyondTheTopIsReadAsTheTop) {
    StoreLevel("Kick", 99);
    auto config = MakeConfig("Kick");
    config->Init();
    // A stored 99 is cut to the top level. The cost there is reported as 0, not as the 100 that
    // the curve holds for level 9.
    EXPECT_EQ(config->CurrentLevel(), 9);
    EXPECT_EQ(config->UpgradeCost(), 0);
}

TEST_F(UpgradeButtons, ThePowerFractionIsTheThirdUpgradesLevelOverItsLevelCount) {
    StoreLevel("Power", 5);
    // The order of the list matters: the power upgrade has to stand third.
    AddManager({MakeConfig("Speed"), MakeConfig("Income"), MakeConfig("Power")});
    // Level 5 over 10 levels is 0.5; dividing by the top level 9 would give about 0.56. Even at
    // the top the fraction is therefore 0.9, not 1.
    EXPECT_FLOAT_EQ(game::IncrementalManager::PowerLevelFraction(), 0.5f);
}

} // namespace
} // namespace economy_test
