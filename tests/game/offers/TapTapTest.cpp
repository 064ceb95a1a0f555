/*
 * Covers the tap-counting overlay through its life: hidden at the start, faded in by ShowTapTap,
 * counting taps, then faded out by HideTapTap. Taps reach the callback only between the two fades,
 * so the tests tap during, between and after them and compare the counts.
 */
#include "OffersFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/finish/TapTapViewport.h"

namespace {

using game::TapTapViewport;

class TapTapOverlay : public offers_test::OffersFixture {
protected:
    void SetUp() override {
        OffersFixture::SetUp();
        engine::GameObject* root = world.CreateGameObject("TapTap");
        engine::GameObject* scaler = world.CreateGameObject("Scaler", &root->transform());
        overlay = root->AddComponent<TapTapViewport>();
        overlay->m_TextScaler = &scaler->transform();
        overlay->m_TapText =
            world.CreateGameObject("Text", &scaler->transform())->AddComponent<engine::Text>();
    }

    TapTapViewport* overlay = nullptr;
};

TEST_F(TapTapOverlay, StartsHidden) {
    EXPECT_EQ(TapTapViewport::Instance(), overlay);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_EQ(overlay->m_CanvasGroup->alpha, 0.0f);
    EXPECT_FALSE(overlay->m_CanvasGroup->blocksRaycasts);
}

TEST_F(TapTapOverlay, TapsCountOnlyAfterTheFadeIn) {
    int taps = 0;
    overlay->ShowTapTap(0.25f, "Tap tap tap!", [&](engine::Text& text) {
        ++taps;
        text.SetText(std::to_string(taps));
    });
    EXPECT_EQ(overlay->m_TapText->text(), "Tap tap tap!");
    // Tap advances two frames, too few for the quarter-second fade, so this press is dropped.
    Tap();
    EXPECT_EQ(taps, 0);
    world.StepFixed(16);
    EXPECT_EQ(overlay->m_CanvasGroup->alpha, 1.0f);
    Tap();
    Tap();
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(overlay->m_TapText->text(), "2");
}

TEST_F(TapTapOverlay, HideKeepsTheTextShownThenCallsBackAndDeactivates) {
    int taps = 0;
    overlay->ShowTapTap(0.1f, "Tap", [&](engine::Text&) { ++taps; });
    world.StepFixed(10);
    Tap();
    bool hidden = false;
    overlay->HideTapTap(0.5f, [&] { hidden = true; });
    // Counting stops as soon as hiding begins, although the overlay is still fully opaque two
    // frames later; the fade comes towards the end of the half second.
    Tap();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(overlay->m_CanvasGroup->alpha, 1.0f);
    EXPECT_FALSE(hidden);
    world.StepFixed(30);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    // The text scale must be back at 1 for the next time the overlay is shown.
    EXPECT_EQ(overlay->m_TextScaler->localScale(), glm::vec3(1.0f));
}

} // namespace
