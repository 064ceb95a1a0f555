/*
 * Plays the shop through the real main scene: taps on the menu, tabs and pay button, then checks
 * of coins, labels, saved progress and what the runner wears. Saved preferences are written before
 * the scene opens, so each test begins from a known balance and set of owned items. Loading the
 * main scene again stands for coming back later. The final tests drive the dots and a single tile
 * directly, without opening the shop.
 */
#include "content/shop/ShopTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/economy/SkinShopbutton.h"
#include "game/player/PlayerScript.h"
#include "game/player/SkinUpdater.h"
#include "game/screens/LiveLevel.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopRuntimeData.h"
#include "game/shop/ui/ButtonPayment.h"
#include "game/shop/ui/ButtonReward.h"
#include "game/shop/ui/CategoryButton.h"
#include "game/shop/ui/CategoryVisual.h"
#include "game/shop/ui/ItemVisual.h"
#include "game/shop/ui/MessageViewer.h"
#include "game/shop/ui/ShopDots.h"
#include "game/shop/ui/ShopPayment.h"
#include "game/shop/ui/ShopTitle.h"
#include "game/shop/ui/ShopVisual.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace shop_test {
namespace {

namespace model = game::Palvex::Shop;
namespace ui = game::Palvex::Shop::UI;
using model::Shop;
using model::ShopRuntimeData;

constexpr int SHOP_LEVEL = game::SkinShopbutton::FIRST_SHOP_LEVEL;
// The colours page: ids 101 to 109, the first owned from the start.
constexpr const char* COLOURS_ALL_BUT_LAST =
    "101|1|1|102|1|0|103|1|0|104|1|0|105|1|0|106|1|0|107|1|0|108|1|0|109|0|0|";

// The shop on the real main scene, as the program opens it, with the shipped flags.
class ShopInGame : public screens_test::LiveLevel {
protected:
    // The shop keeps static state beyond the scene's objects, so it is let go here, before the
    // base fixture takes its own things down.
    void TearDown() override {
        Shop::Uninitialize();
        LiveLevel::TearDown();
    }

    ui::ShopVisual& Screen() {
        auto* visual = world.FindObjectOfType<ui::ShopVisual>(true);
        EXPECT_NE(visual, nullptr);
        return *visual;
    }
    // The path is relative to the shop screen. An unknown path gives null, which TapShopControl
    // reports as a failure with the path.
    engine::GameObject* ShopControl(const std::string& path) {
        engine::Transform* found = Screen().transform().Find(path);
        return found != nullptr ? &found->gameObject() : nullptr;
    }
    // A failed ASSERT leaves just this helper; the test that called it goes on.
    void OpenShopWithTheFinger() {
        Tap(CentreOf(Find("Menu/ShopButton")));
        world.StepFixed(3);
        ASSERT_TRUE(Shop::IsShown());
    }
    void TapShopControl(const std::string& path) {
        engine::GameObject* control = ShopControl(path);
        ASSERT_NE(control, nullptr) << path;
        Tap(CentreOf(*control));
    }
    // Names come in the order in which the world returns the tabs, and the tests compare that
    // order too.
    std::vector<std::string> Tabs() {
        std::vector<std::string> names;
        for (auto* tab : world.FindObjectsOfType<ui::CategoryButton>()) {
            names.push_back(tab->category->name);
        }
        return names;
    }
    std::string PayLabel() {
        return ShopControl("Payment/Pay")->GetComponent<ui::ButtonPayment>()->cost->text();
    }
    // Counts the objects under the hat parent, so a hat left behind by an earlier dressing shows
    // up as 2.
    static int HatsWorn() {
        const game::SkinUpdater* dresser = game::PlayerScript::Instance->GetSkinUpdater();
        return dresser->m_HatParent->childCount();
    }
};

TEST_F(ShopInGame, TheMenuButtonOpensTheShopOverTheGameAndItsCloseReturns) {
    OpenFromLoadingScene(SHOP_LEVEL);
    EXPECT_FALSE(Screen().IsVisible());
    OpenShopWithTheFinger();
    EXPECT_TRUE(Screen().IsVisible());
    EXPECT_FALSE(game::CanvasScript::Instance->gameObject().activeSelf())
        << "the main canvas hides";
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"Skins", "Accessories"}));
    // A tap inside the shop does not start the run.
    TapShopControl("Pages");
    world.StepFixed(2);
    EXPECT_FALSE(game::GCM::Playing);
    TapShopControl("Close");
    world.StepFixed(2);
    EXPECT_FALSE(Shop::IsShown());
    EXPECT_FALSE(Screen().IsVisible());
    EXPECT_TRUE(game::CanvasScript::Instance->gameObject().activeSelf());
}

TEST_F(ShopInGame, BackClosesTheShopAndOnlyThenAsksToQuit) {
    OpenFromLoadingScene(SHOP_LEVEL);
    OpenShopWithTheFinger();
    PressBack();
    EXPECT_FALSE(Shop::IsShown());
    EXPECT_TRUE(game::CanvasScript::Instance->gameObject().activeSelf());
    EXPECT_FALSE(Find("QuitPrompt/Popup").activeSelf()) << "one press closes one panel";
    PressBack();
    EXPECT_TRUE(Find("QuitPrompt/Popup").activeSelf());
}

TEST_F(ShopInGame, TheShopButtonWaitsForTheFourthLevelButThePlayerIsDressedBefore) {
    // A saved entry for item 3, which the checks below show to be the Crown, owned and selected.
    engine::PlayerPrefs::SetString(ShopRuntimeData::ITEM_PROGRESS_PLAYER_PREF, "3|1|1|");
    OpenFromLoadingScene(SHOP_LEVEL - 1);
    EXPECT_FALSE(Find("Menu/ShopButton").activeSelf());
    // The shop has to be initialized even while its button is hidden, or the runner would go
    // without the saved hat.
    ASSERT_TRUE(Shop::m_IsInit());
    EXPECT_EQ(Shop::GetSelectedItem(1)->Name(), "Crown");
    EXPECT_EQ(HatsWorn(), 1) << "the crown bought before is worn";
}

TEST_F(ShopInGame, APurchaseSpinsTheRouletteDressesTheRunnerAndSurvivesARestart) {
    // Enough for the first price: 1000 less 300 leaves the 700 checked below.
    engine::PlayerPrefs::SetInt("coin", 1000);
    OpenFromLoadingScene(SHOP_LEVEL);
    OpenShopWithTheFinger();
    // Looks the tab up by its category name, so the test does not depend on where the tab stands.
    for (auto* tab : world.FindObjectsOfType<ui::CategoryButton>()) {
        if (tab->category->name == "Accessories") {
            Tap(CentreOf(tab->button->gameObject()));
        }
    }
    world.StepFixed(2);
    EXPECT_EQ(PayLabel(), "300") << "the classic look is owned, so the first buy is the second";
    // Taken before paying. The checks after the spin expect this same item, so the roulette shows
    // a result that is already settled.
    const model::ItemPointer next = Shop::GetPreSelectedItem(0);
    ASSERT_NE(next, nullptr);
    TapShopControl("Payment/Pay");
    const auto& payment = *ShopControl("Payment")->GetComponent<ui::ShopPayment>();
    EXPECT_TRUE(payment.IsSpinning());
    // The coins are gone while the roulette still spins; payment does not wait for the animation.
    EXPECT_EQ(game::GCM::Instance->coinBalance(), 700);
    // Already kept: a process killed during the roulette keeps what it paid for.
    EXPECT_NE(engine::PlayerPrefs::GetString(ShopRuntimeData::ITEM_PROGRESS_PLAYER_PREF)
                  .find(std::to_string(next->Id()) + "|1|1|"),
              std::string::npos);
    // Four seconds of steps, long enough for the roulette to come to rest.
    world.StepFixed(4 * FRAMES_PER_SECOND);
    EXPECT_FALSE(payment.IsSpinning());
    EXPECT_TRUE(next->IsMaxedOut());
    EXPECT_EQ(Shop::GetSelectedItem(1), next);
    EXPECT_EQ(PayLabel(), "450");
    EXPECT_EQ(HatsWorn(), 1);

    engine::SceneManager::LoadScene(content::MAIN_SCENE);
    world.StepFixed(6);
    // Compared by name and not by pointer, so the check also holds if the reload builds new item
    // objects.
    EXPECT_EQ(Shop::GetSelectedItem(1)->Name(), next->Name()) << "the choice survives a reload";
    EXPECT_EQ(HatsWorn(), 1);
}

TEST_F(ShopInGame, ThePagesLastItemUnlocksAtOnceAndLeavesNothingToBuy) {
    engine::PlayerPrefs::SetInt("coin", 5000);
    // Eight of the nine colours are owned, which leaves 109 as the one item that can still be
    // bought.
    engine::PlayerPrefs::SetString(ShopRuntimeData::ITEM_PROGRESS_PLAYER_PREF,
                                   COLOURS_ALL_BUT_LAST);
    OpenFromLoadingScene(SHOP_LEVEL);
    OpenShopWithTheFinger();
    // The label shortens 1350 to 1.35k, but the full 1350 is charged: 5000 becomes 3650.
    EXPECT_EQ(PayLabel(), "1.35k");
    TapShopControl("Payment/Pay");
    const auto& payment = *ShopControl("Payment")->GetComponent<ui::ShopPayment>();
    EXPECT_FALSE(payment.IsSpinning()) << "one locked item left needs no roulette";
    EXPECT_TRUE(Shop::GetItemByName("Snow")->IsMaxedOut());
    EXPECT_EQ(Shop::GetSelectedItem(0)->Name(), "Snow");
    EXPECT_EQ(PayLabel(), "All items unlocked!");
    EXPECT_FALSE(ShopControl("Payment/Pay")->GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(game::GCM::Instance->coinBalance(), 5000 - 1350);
}

TEST_F(ShopInGame, APriceOutOfReachDisablesPayAndAFractionIsPaidWhole) {
    // One coin short of the first price of 300.
    engine::PlayerPrefs::SetInt("coin", 299);
    OpenFromLoadingScene(SHOP_LEVEL);
    OpenShopWithTheFinger();
    EXPECT_FALSE(ShopControl("Payment/Pay")->GetComponent<engine::Button>()->interactable);
    // The tap goes to the disabled button all the same, to show that it takes no coins.
    TapShopControl("Payment/Pay");
    EXPECT_EQ(game::GCM::Instance->coinBalance(), 299);

    const auto& adapter = *world.FindObjectOfType<game::SkinShopbutton>(true);
    game::GCM::Instance->SetCoinBalance(150);
    EXPECT_FALSE(adapter.Pay(model::PaymentType::Coin, 150.7)) << "150 coins do not reach 150.7";
    // The balance is compared with the full price, but the fraction is dropped when paying: 151
    // reaches 150.7, and 151 less 150 leaves 1. The RV payment type is charged in coins as well.
    game::GCM::Instance->SetCoinBalance(151);
    EXPECT_TRUE(adapter.Pay(model::PaymentType::RV, 150.7));
    EXPECT_EQ(game::GCM::Instance->coinBalance(), 1) << "150.7 costs 150 coins, in any currency";
}

TEST_F(ShopInGame, WithOnlyTheProgressionFlagOnlyAccessoriesHaveATab) {
    OpenFromLoadingScene(SHOP_LEVEL);
    // Changed after the first opening and followed by another load of the main scene, so the tabs
    // are built again with the new value. This relies on the main scene not fetching the flags
    // anew.
    game::RemoteConfigsLoader::ABTestRemoteConfig.ShopSkinCurrency = false;
    engine::SceneManager::LoadScene(content::MAIN_SCENE);
    world.StepFixed(6);
    EXPECT_EQ(Tabs(), std::vector<std::string>{"Accessories"});
    OpenShopWithTheFinger();
    // Without the Skins tab, the shop must open on the category that remains.
    EXPECT_EQ(Screen().CurrentCategory()->Category->name, "Accessories");
}

TEST_F(ShopInGame, ReDressingNeverStacksHatsOrHeldThings) {
    // An item with both a hat and something for the right hand, so one dressing covers both
    // parents.
    engine::PlayerPrefs::SetString(ShopRuntimeData::ITEM_PROGRESS_PLAYER_PREF, "6|1|1|");
    OpenFromLoadingScene(SHOP_LEVEL);
    game::SkinUpdater& dresser = *game::PlayerScript::Instance->GetSkinUpdater();
    dresser.UpdateSkin();
    dresser.UpdateSkin();
    // Counted before the world steps, so the old hat must have left its parent at once and not
    // merely be due for removal.
    EXPECT_EQ(HatsWorn(), 1) << "twice in one frame";
    world.StepFixed();
    dresser.UpdateSkin();
    // After a further dressing and a step, the count must still be one, which covers removals that
    // take effect later.
    world.StepFixed();
    EXPECT_EQ(HatsWorn(), 1);
    EXPECT_EQ(dresser.m_HandParentRight->childCount(), 1) << "the chef's pan";
    EXPECT_EQ(dresser.m_HandParentLeft->childCount(), 0);
}

TEST_F(ShopInGame, ASkinTheOldRewardTrackGaveIsKeptOnce) {
    // The old key is the only sign of ownership here; no shop progress is saved by this test.
    engine::PlayerPrefs::SetInt("RewardSkin_Ninja", 1);
    OpenFromLoadingScene(SHOP_LEVEL);
    EXPECT_TRUE(Shop::GetItemByName("Ninja")->IsMaxedOut());
    // Removing the key is what keeps the second load from granting the skin again, which would
    // raise its amount to 2.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("RewardSkin_Ninja"));
    engine::SceneManager::LoadScene(content::MAIN_SCENE);
    world.StepFixed(6);
    EXPECT_DOUBLE_EQ(Shop::GetItemByName("Ninja")->Amount(), 1.0) << "migrated once, not twice";
}

TEST_F(ShopInGame, CategoriesOfOnePageShowNoDots) {
    OpenFromLoadingScene(SHOP_LEVEL);
    const auto& dots = *world.FindObjectOfType<ui::ShopDots>(true);
    // The order matters: going from 3 pages to 2 and then to 1 shows that dots from an earlier
    // category are hidden again.
    const struct {
        int pages;
        int dots;
    } cases[] = {{1, 0}, {3, 3}, {2, 2}, {1, 0}};
    for (const auto& [pages, shown] : cases) {
        auto category = std::make_shared<model::Category>();
        for (int page = 0; page < pages; ++page) {
            category->pages.push_back(std::make_shared<model::Page>());
        }
        // Sends the change directly with categories made of empty pages, so the result depends on
        // the number of pages alone.
        Shop::NotifyCategoryChanged(category, 0);
        EXPECT_EQ(dots.ShownDots(), shown) << pages << " pages";
    }
}

TEST_F(ShopInGame, APartlyUnlockedTileShowsItsCount) {
    OpenFromLoadingScene(SHOP_LEVEL);
    engine::GameObject& made = *engine::Instantiate(content::shop::ITEM_TEMPLATE, glm::vec3(0.0f),
                                                    glm::quat(1, 0, 0, 0), &Screen().transform());
    auto& tile = *made.GetComponent<ui::ItemVisual>();
    auto config = std::make_shared<model::ItemConfig>();
    // Three units complete the item, so an amount of 1 reads "1/3".
    config->maxValue = 3.0;
    auto item = std::make_shared<model::Item>(config, std::make_shared<model::ItemProgress>());
    item->SetAmount(1.0);
    tile.Initialize(item, nullptr);
    EXPECT_EQ(tile.quantity->text(), "1/3");
    EXPECT_TRUE(tile.quantity->transform().parent()->gameObject().activeSelf());
    // The unlock goes through the shop and not through the tile, so the new label shows that the
    // tile follows changes to its item.
    Shop::SimpleUnlockItem(item, true, 1);
    EXPECT_EQ(tile.quantity->text(), "2/3");
    // Gives the animation a few steps to grow, since its scale is what the next check reads.
    world.StepFixed(6);
    EXPECT_GT(tile.shardAnimation->transform().localScale().x, 0.0f) << "the shards play";
    Shop::SimpleUnlockItem(item, true, 1);
    // The third unit completes the item, and the count disappears together with the object around
    // it.
    EXPECT_FALSE(tile.quantity->transform().parent()->gameObject().activeSelf());
    EXPECT_TRUE(tile.IsOn()) << "an unlock that completes the item selects it";
}

} // namespace
} // namespace shop_test
