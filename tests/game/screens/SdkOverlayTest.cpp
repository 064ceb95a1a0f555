/*
 * Runs the SDK's own on-screen overlays, the advert and the consent screen, inside the real main
 * scene. Adverts are started through Kelvari or the game flow, then closed by a tap or by letting
 * time run out, and the tests check the reported answer, that the overlay object is gone and that
 * no tap leaked through to start a run.
 */
#include "ScreensFixture.h"
#include "engine/core/GameObject.h"
#include "game/sdk/AdvertOverlay.h"

#include <optional>

namespace screens_test {
namespace {

class SdkOverlay : public ScreensTest {
protected:
    game::AdvertOverlay& UseOverlay() {
        auto overlay = std::make_unique<game::AdvertOverlay>();
        // Taken before the move, since the unique_ptr is empty afterwards. The SDK owns the
        // overlay, so the reference is good only while this presenter stays installed.
        game::AdvertOverlay& kept = *overlay;
        game::Kelvari::SetAdvertPresenter(std::move(overlay));
        return kept;
    }

    engine::GameObject* OverlayObject() const { return world.Find("AdvertOverlay"); }

    engine::GameObject& Child(engine::GameObject& root, const std::string& path) {
        engine::Transform* found = root.transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->gameObject();
    }
};

struct CloseCase {
    const char* name;
    bool pressClose;
    bool watched;
};

void PrintTo(const CloseCase& row, std::ostream* out) {
    *out << row.name;
}

class AdvertClosing : public SdkOverlay, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AdvertClosing, TheVideoCountsDownAndReportsHowItEnded) {
    const CloseCase& row = GetParam();
    LoadMainScene(1);
    game::AdvertOverlay& overlay = UseOverlay();
    // Starts empty, so a callback that never came is told apart from one that reported false.
    std::optional<bool> watched;
    game::Kelvari::ShowRewardedVideo([&watched](bool ended) { watched = ended; }, "Multiplier");
    world.StepFixed();
    ASSERT_NE(OverlayObject(), nullptr);
    EXPECT_EQ(overlay.countdownText(), "2");
    if (row.pressClose) {
        Tap(CentreOf(Child(*OverlayObject(), "Close")));
    } else {
        // Outlasts the countdown, which starts at 2 seconds.
        world.StepFixed(130);
    }
    world.StepFixed();
    EXPECT_EQ(watched, std::optional<bool>(row.watched));
    EXPECT_EQ(OverlayObject(), nullptr);
    EXPECT_FALSE(game::GCM::Playing) << "the tap on the advert did not start a run";
}

INSTANTIATE_TEST_SUITE_P(Cases, AdvertClosing,
                         ::testing::Values(CloseCase{"ClosedEarly", true, false},
                                           CloseCase{"RunToTheEnd", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdkOverlay, AnInterstitialOutlivesTheSceneLoadAndThenReloads) {
    game::CanvasScript& flow = LoadMainScene(1);
    UseOverlay();
    flow.EndGame();
    flow.ReloadWithAds();
    // Enough frames for a scene load to happen if the reload did not wait for the advert.
    world.StepFixed(3);
    ASSERT_NE(OverlayObject(), nullptr);
    EXPECT_TRUE(game::GamePhase::Fail()) << "the reload waits for the advert";
    world.StepFixed(130);
    EXPECT_EQ(OverlayObject(), nullptr);
    EXPECT_TRUE(game::GamePhase::Menu());
}

TEST_F(SdkOverlay, ConsentScreenTakesTheAnswerAndLeaves) {
    // The fixture's SetUp stores a consent answer. It must go before the load starts the SDK, or
    // no consent screen would appear.
    engine::PlayerPrefs::DeleteKey("KelvariConsent");
    LoadMainScene(0);
    world.StepFixed(2);
    engine::GameObject* consent = world.Find("ConsentScreen");
    ASSERT_NE(consent, nullptr);
    Tap(CentreOf(Child(*consent, "Card/Accept")));
    world.StepFixed();
    EXPECT_FALSE(game::Kelvari::IsConsentShowing());
    EXPECT_EQ(world.Find("ConsentScreen"), nullptr);
    EXPECT_FALSE(game::GCM::Playing);
}

} // namespace
} // namespace screens_test
