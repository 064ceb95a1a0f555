/*
 * Checks the two timed offers after a lost level, revive and skip level, each with its own panel,
 * ring, timer and buttons. A test opens one, steps the world through the delay and countdown, and
 * looks at how it ends: running out or declining puts the game in the Fail phase, while accepting
 * closes the panels and leaves the phase alone. Index 0 is the revive panel and index 1 the
 * skip-level panel in the arrays here and in the script.
 */
#include "OffersFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/ReviveScript.h"

namespace {

using game::ReviveScript;

class ReviveOffer : public offers_test::OffersFixture {
protected:
    void SetUp() override {
        OffersFixture::SetUp();
        engine::GameObject* overlay = world.CreateGameObject("Revive");
        revive = overlay->AddComponent<ReviveScript>();
        for (int panel = 0; panel < 2; ++panel) {
            engine::GameObject* root = world.CreateGameObject("Panel", &overlay->transform());
            root->SetActive(false);
            panels[panel] = root;
            engine::GameObject* ring = world.CreateGameObject("Ring", &root->transform());
            revive->fills[panel] =
                world.CreateGameObject("Fill", &ring->transform())->AddComponent<engine::Image>();
            revive->timerTexts[panel] =
                world.CreateGameObject("Timer", &root->transform())->AddComponent<engine::Text>();
            engine::GameObject* offerButton = world.CreateGameObject("Offer", &root->transform());
            offerButton->AddComponent<engine::Image>();
            // The label starts off centre so that the free-skip test can see it move to x 0.
            world.CreateGameObject("Label", &offerButton->transform())
                ->AddComponent<engine::RectTransform>()
                ->SetAnchoredPosition({-40.0f, 5.0f});
            revive->rvBtns[panel] = &offerButton->transform();
            revive->skipBtns[panel] =
                &world.CreateGameObject("Decline", &root->transform())->transform();
        }
        game::GamePhase::ChangePhase(game::GameAction::InGame);
    }

    // The numbers the panel's timer showed, in order, one entry per change, over `frames`.
    std::vector<std::string> ShownNumbers(const int panel, const int frames) {
        std::vector<std::string> shown;
        for (int frame = 0; frame < frames; ++frame) {
            world.StepFixed();
            const std::string& now = revive->timerTexts[panel]->text();
            if (!now.empty() && (shown.empty() || shown.back() != now)) {
                shown.push_back(now);
            }
        }
        return shown;
    }

    ReviveScript* revive = nullptr;
    engine::GameObject* panels[2] = {};
};

TEST_F(ReviveOffer, ReviveCountsDownFromFourThenEndsTheGame) {
    revive->OpenRevive();
    EXPECT_EQ(revive->rvBtns[0]->localScale().x, 0.0f);
    EXPECT_FALSE(panels[0]->activeSelf());
    // The panel opens after a delay: it is still hidden 29 frames after the call.
    world.StepFixed(29);
    EXPECT_FALSE(panels[0]->activeSelf());
    // The last number shown is 1; the panel closes without showing a 0.
    EXPECT_EQ(ShownNumbers(0, 200), (std::vector<std::string>{"4", "3", "2", "1"}));
    EXPECT_TRUE(game::GamePhase::Fail());
    EXPECT_FALSE(panels[0]->activeSelf());
}

TEST_F(ReviveOffer, SkipLevelCountsDownFromSix) {
    revive->OpenSkipLevel();
    EXPECT_EQ(ShownNumbers(1, 400), (std::vector<std::string>{"6", "5", "4", "3", "2", "1"}));
    EXPECT_TRUE(game::GamePhase::Fail());
}

TEST_F(ReviveOffer, AcceptingStopsAtOnceWithoutEndingTheGame) {
    revive->OpenRevive();
    world.StepFixed(90);
    EXPECT_GT(revive->fills[0]->fillAmount(), 0.4f);
    EXPECT_LT(revive->fills[0]->fillAmount(), 0.8f);
    EXPECT_GT(revive->rvBtns[0]->localScale().x, 0.9f);
    revive->clickedRevive = true;
    world.StepFixed();
    EXPECT_FALSE(panels[0]->activeSelf());
    EXPECT_FALSE(panels[1]->activeSelf());
    // The whole revive countdown fits in 229 frames, as the first test shows, so 300 more would
    // reveal one that was still running.
    world.StepFixed(300);
    EXPECT_FALSE(game::GamePhase::Fail());
}

TEST_F(ReviveOffer, EachCountdownRunsOncePerLevel) {
    revive->OpenRevive();
    world.StepFixed(40);
    revive->clickedRevive = true;
    world.StepFixed();
    // The flag is cleared so that it cannot be what stops the second countdown; the offer must
    // remember that it has already run.
    revive->clickedRevive = false;
    revive->OpenRevive();
    world.StepFixed(300);
    EXPECT_FALSE(panels[0]->activeSelf());
    EXPECT_FALSE(game::GamePhase::Fail());
}

// With the flag on, the skip-level ring is switched off and its label centred.
TEST_F(ReviveOffer, FreeSkipHidesTheRingAndCentresTheLabel) {
    game::RemoteConfigsLoader::ABTestRemoteConfig.BossLevelSkipFS = true;
    revive->OpenSkipLevel();
    world.StepFixed(40);
    EXPECT_FALSE(revive->fills[1]->transform().parent()->gameObject().activeSelf());
    auto* const label =
        revive->rvBtns[1]->GetChild(0)->gameObject().GetComponent<engine::RectTransform>();
    EXPECT_EQ(label->anchoredPosition().x, 0.0f);
    // The revive panel itself is inactive, but activeSelf reads the ring's own flag, which must be
    // untouched.
    EXPECT_TRUE(revive->fills[0]->transform().parent()->gameObject().activeSelf());
}

} // namespace

namespace {

// Declining ends the game on the next step, long before the countdown would run out.
TEST_F(ReviveOffer, DeclineEndsTheCountdownAsFailed) {
    revive->OpenRevive();
    world.StepFixed(40);
    revive->Decline(ReviveScript::REVIVE);
    world.StepFixed();
    EXPECT_TRUE(game::GamePhase::Fail());
    EXPECT_FALSE(panels[0]->activeSelf());
}

} // namespace
