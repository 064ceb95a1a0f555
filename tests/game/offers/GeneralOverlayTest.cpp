/*
 * Checks what the general overlay shows when a level opens: the gang offer button and the sliding
 * announcements. Setup builds the hierarchy in the Menu phase with the button and both panels
 * inactive, and a test sets level, flag or boss mode before adding the script, then reads the
 * result after a step.
 */
#include "OffersFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/GeneralUIScript.h"

namespace {

using game::GeneralUIScript;

class GeneralOverlay : public offers_test::OffersFixture {
protected:
    void SetUp() override {
        OffersFixture::SetUp();
        game::GamePhase::ChangePhase(game::GameAction::Menu);
        root = world.CreateGameObject("Overlay");
        engine::GameObject* button = world.CreateGameObject("Gang", &root->transform());
        gangButton = button->AddComponent<engine::RectTransform>();
        button->SetActive(false);
        for (int index = 0; index < 2; ++index) {
            engine::GameObject* panel = world.CreateGameObject("Panel", &root->transform());
            panels[index] = panel->AddComponent<engine::RectTransform>();
            // Panels start parked at y 300, the height the boss panel must return to.
            panels[index]->SetAnchoredPosition({0.0f, 300.0f});
            panel->SetActive(false);
            texts[index] =
                world.CreateGameObject("Text", &panel->transform())->AddComponent<engine::Text>();
        }
    }

    // The script receives the texts, not the panels, which are the texts' parents. Both references
    // are set before the first step.
    GeneralUIScript* Open() {
        auto* overlay = root->AddComponent<GeneralUIScript>();
        overlay->gangModeButton = gangButton;
        overlay->announcements = texts;
        world.StepFixed();
        return overlay;
    }

    engine::GameObject* root = nullptr;
    engine::RectTransform* gangButton = nullptr;
    std::array<engine::RectTransform*, 2> panels{};
    std::array<engine::Text*, 2> texts{};
};

TEST_F(GeneralOverlay, GangOfferNeedsTheFlagAndALevelPastTheFirst) {
    const struct {
        int level;
        bool flag;
        bool shown;
    } rows[] = {{0, true, false}, {1, true, true}, {4, false, false}};
    for (const auto& row : rows) {
        game::GCM::SetCl(row.level);
        game::RemoteConfigsLoader::ABTestRemoteConfig.StartRV = row.flag;
        // Scripts from earlier rows stay on the root, and the second row turns the button on, so
        // it is switched off here to keep that result out of the third.
        gangButton->gameObject().SetActive(false);
        Open();
        EXPECT_EQ(gangButton->gameObject().activeSelf(), row.shown) << row.level;
    }
}

TEST_F(GeneralOverlay, BossAnnouncementDropsInAndReturnsAfterTheStart) {
    gcm->bossMode = true;
    Open();
    EXPECT_FALSE(panels[0]->gameObject().activeSelf());
    EXPECT_TRUE(panels[1]->gameObject().activeSelf());
    // The panel travels 845 units, from 300 down to -545, and stays there until the phase changes
    // to InGame.
    world.StepFixed(60);
    EXPECT_NEAR(panels[1]->anchoredPosition().y, -545.0f, 1.0f);
    game::GamePhase::ChangePhase(game::GameAction::InGame);
    world.StepFixed(100);
    EXPECT_NEAR(panels[1]->anchoredPosition().y, 300.0f, 1.0f);
}

} // namespace
