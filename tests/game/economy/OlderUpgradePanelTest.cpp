/*
 * Checks the older upgrade panel, which sells ink and reload levels for coins. Build wires the
 * panel to a fresh canvas and steps one frame, after which labels and buttons show the current
 * state. The tests put stored levels and the coin balance in place before Build, so that this
 * first frame already sees them. Purchases are then made by calling the panel's own methods rather
 * than by pressing the buttons.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "game/economy/IncrementalScript.h"
#include "game/offers/OffersFixture.h"

#include <string>

namespace economy_test {
namespace {

using game::IncrementalScript;

// The older panel with its two buttons and four labels.
class OlderPanel : public offers_test::OffersFixture {
protected:
    IncrementalScript& Build() {
        engine::Canvas& canvas = engine::CreateCanvas(world, "Panel");
        auto ui = [&canvas](const char* name) -> engine::GameObject& {
            return engine::CreateUiObject(name, canvas.transform()).gameObject();
        };
        auto& panel = *ui("Upgrades").AddComponent<IncrementalScript>();
        panel.upgradeInkBtn = ui("Ink").AddComponent<engine::Button>();
        panel.upgradeReloadBtn = ui("Reload").AddComponent<engine::Button>();
        panel.textInkLevel = ui("InkLevel").AddComponent<engine::Text>();
        panel.textReloadLevel = ui("ReloadLevel").AddComponent<engine::Text>();
        panel.textInkPrice = ui("InkPrice").AddComponent<engine::Text>();
        panel.textReloadPrice = ui("ReloadPrice").AddComponent<engine::Text>();
        world.StepFixed();
        return panel;
    }
};

struct PriceCase {
    int level;
    const char* shownLevel;
    const char* price;
};

void PrintTo(const PriceCase& row, std::ostream* out) {
    *out << "level " << row.level;
}

class OlderPanelPrices : public OlderPanel, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(OlderPanelPrices, ShowLevelPlusOneAndFiftyPlusTenALevel) {
    const PriceCase& row = GetParam();
    engine::PlayerPrefs::SetInt("ink", row.level);
    engine::PlayerPrefs::SetInt("reload", row.level);
    const IncrementalScript& panel = Build();
    EXPECT_EQ(panel.textInkLevel->text(), row.shownLevel);
    EXPECT_EQ(panel.textInkPrice->text(), row.price);
    EXPECT_EQ(panel.textReloadPrice->text(), row.price);
}

// The price is 50 + 10 × level, so level 18 costs 50 + 180 = 230. Level 19 is the top: it is shown
// as 20, and MAX takes the place of a price.
INSTANTIATE_TEST_SUITE_P(Levels, OlderPanelPrices,
                         ::testing::Values(PriceCase{0, "1", "50"}, PriceCase{18, "19", "230"},
                                           PriceCase{19, "20", "MAX"}));

TEST_F(OlderPanel, AnUpgradeTakesThePriceAndTheTopLevelRefusesMore) {
    engine::PlayerPrefs::SetInt("ink", 18);
    gcm->SetCoinBalance(1'000);
    IncrementalScript& panel = Build();
    panel.UpgradeInk();
    EXPECT_EQ(gcm->coinBalance(), 1'000 - 230);
    EXPECT_EQ(panel.InkLevel(), 19);
    // The 770 coins left would cover another step of the price rule, so it is the level that turns
    // this button off, not the balance.
    EXPECT_FALSE(panel.upgradeInkBtn->interactable) << "at the top";
    EXPECT_TRUE(panel.upgradeReloadBtn->interactable) << "reload is still at level 0";
    // Lets the press animation run out. Without these steps the next call could be refused because
    // of the animation, and the test would say nothing about the top level.
    world.StepFixed(20);
    panel.UpgradeInk();
    EXPECT_EQ(panel.InkLevel(), 19);
    EXPECT_EQ(gcm->coinBalance(), 1'000 - 230);
}

TEST_F(OlderPanel, APressDuringThePressAnimationIsIgnored) {
    gcm->SetCoinBalance(1'000);
    IncrementalScript& panel = Build();
    panel.UpgradeReload();
    // No frame passes between the two calls, so the second falls inside the animation. Only the
    // first 50 coins are taken; a second level would have cost 60 more.
    panel.UpgradeReload();
    EXPECT_EQ(panel.ReloadLevel(), 1);
    EXPECT_EQ(gcm->coinBalance(), 950);
}

TEST_F(OlderPanel, TooFewCoinsLeaveTheButtonsOff) {
    // One coin short of the 50 that the first level costs.
    gcm->SetCoinBalance(49);
    IncrementalScript& panel = Build();
    EXPECT_FALSE(panel.upgradeInkBtn->interactable);
    EXPECT_FALSE(panel.upgradeReloadBtn->interactable);
    // A direct call bypasses the disabled button, so the method has to check the balance itself.
    panel.UpgradeInk();
    EXPECT_EQ(panel.InkLevel(), 0);
}

} // namespace
} // namespace economy_test
