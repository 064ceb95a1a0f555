/*
 * Drives the freeze offer frame by frame, from the button appearing to the end of the freeze. The
 * tests call the toggle as a game loop would, then follow the active flags, the pause state, the
 * adverts requested and the values raised by OnFreeze. Setup picks a level and flag under which
 * the button may appear.
 */
#include "OffersFixture.h"
#include "game/economy/FreezeRV.h"

namespace {

using game::FreezeRV;

class FreezeOffer : public offers_test::OffersFixture {
protected:
    void SetUp() override {
        OffersFixture::SetUp();
        game::RemoteConfigsLoader::ABTestRemoteConfig.FreezeRV = true;
        game::GCM::SetCl(3);
        engine::GameObject* root = world.CreateGameObject("Freeze");
        freeze = root->AddComponent<FreezeRV>();
        freeze->Container = world.CreateGameObject("Button", &root->transform());
        freeze->Container->SetActive(false);
        freeze->FreezeScreen = world.CreateGameObject("Screen", &root->transform());
        freeze->FreezeScreen->SetActive(false);
        subscription =
            FreezeRV::OnFreeze.Subscribe([this](bool frozen) { raised.push_back(frozen); });
    }

    // OnFreeze is static and its handler captures this fixture, so it must be removed before the
    // fixture is destroyed.
    void TearDown() override {
        FreezeRV::OnFreeze.Unsubscribe(subscription);
        OffersFixture::TearDown();
    }

    // Calls the toggle once a frame for `frames` frames.
    void Toggle(const bool enable, const int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            freeze->ToggleFreezeButton(enable);
            world.StepFixed();
        }
    }

    FreezeRV* freeze = nullptr;
    std::vector<bool> raised;
    engine::Event<bool>::Subscription subscription{};
};

// One wanted frame restarts the wait: 60 and 100 unwanted frames, 160 in total, leave the button
// up because they are split. The next 30 make an unbroken run of 130, which hides it.
TEST_F(FreezeOffer, ButtonStaysUntilUnwantedForTwoSeconds) {
    Toggle(true, 1);
    EXPECT_TRUE(freeze->Container->activeSelf());
    Toggle(false, 60);
    Toggle(true, 1);
    Toggle(false, 100);
    EXPECT_TRUE(freeze->Container->activeSelf());
    Toggle(false, 30);
    EXPECT_FALSE(freeze->Container->activeSelf());
}

TEST_F(FreezeOffer, NeverOfferedOnTheFirstTwoLevelsOrWithTheFlagOff) {
    const struct {
        int level;
        bool flag;
    } rows[] = {{0, true}, {1, true}, {5, false}};
    for (const auto& row : rows) {
        game::GCM::SetCl(row.level);
        game::RemoteConfigsLoader::ABTestRemoteConfig.FreezeRV = row.flag;
        Toggle(true, 3);
        EXPECT_FALSE(freeze->Container->activeSelf()) << row.level;
    }
}

TEST_F(FreezeOffer, FreezePausesShowsVideoAndResumesOnThePressAfterIt) {
    Toggle(true, 1);
    freeze->OnButtonClicked();
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_TRUE(game::GamePhase::IsPaused());
    EXPECT_FALSE(freeze->Container->activeSelf());
    EXPECT_TRUE(freeze->FreezeScreen->activeSelf());
    // The video comes between 70 and 80 frames after the press, not with it.
    world.StepFixed(70);
    EXPECT_TRUE(adverts->empty());
    world.StepFixed(10);
    ASSERT_EQ(placements(), std::vector<std::string>{"FreezeRV"});
    // A press while the video is open must not resume the game; the press after it closes does,
    // even though the video was refused.
    Tap();
    EXPECT_TRUE(game::GamePhase::IsPaused());
    CloseAdvert(false);
    Tap();
    EXPECT_FALSE(game::GamePhase::IsPaused());
    EXPECT_EQ(raised, std::vector<bool>{true});
    world.StepFixed(125);
    // Resuming play and ending the freeze are separate: false is raised some time after the pause
    // is lifted. The extra parentheses keep the comma in the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    EXPECT_FALSE(freeze->FreezeScreen->activeSelf());
    Toggle(true, 3);
    EXPECT_FALSE(freeze->Container->activeSelf());
}

} // namespace
