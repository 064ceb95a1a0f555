/*
 * Covers the finish-screen multiplier: which zone an arrow position falls in, and what stopping,
 * watching, refusing or skipping does. The offer is started through the playMultiplier hook and
 * advanced by world steps; Stop leads to a held advert, whose result decides the payout. Coin
 * flight is replaced by callbacks that record the burst and let a test decide when the coins have
 * landed, since the screen waits for that.
 */
#include "OffersFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/finish/MultiplierRVScript.h"
#include "game/finish/MultiplierZone.h"

namespace {

using game::MultiplierRVScript;
using game::MultiplierZone;
using game::MultiplierZoneAt;

struct ZoneRow {
    float x;
    MultiplierZone zone;
};

class MultiplierZones : public ::testing::TestWithParam<ZoneRow> {};

TEST_P(MultiplierZones, ArrowPositionPicksTheZone) {
    EXPECT_EQ(MultiplierZoneAt(GetParam().x), GetParam().zone);
}

// An edge belongs to the inner zone: 64 still gives 5 and 64.5 gives 4, with 163 and 245 as the
// next edges. The second number counts zones from 0 at the far left to 6 at the far right. The
// third is the middle of the zone, (64 + 163) / 2 = 113.5 and (163 + 245) / 2 = 204, and the
// outermost zones have none.
INSTANTIATE_TEST_SUITE_P(
    EdgesAndMiddles, MultiplierZones,
    ::testing::Values(ZoneRow{0.0f, {5, 3, 0.0f}}, ZoneRow{64.0f, {5, 3, 0.0f}},
                      ZoneRow{-64.0f, {5, 3, 0.0f}}, ZoneRow{64.5f, {4, 4, 113.5f}},
                      ZoneRow{-100.0f, {4, 2, -113.5f}}, ZoneRow{163.0f, {4, 4, 113.5f}},
                      ZoneRow{200.0f, {3, 5, 204.0f}}, ZoneRow{-200.0f, {3, 1, -204.0f}},
                      ZoneRow{245.0f, {3, 5, 204.0f}}, ZoneRow{246.0f, {2, 6, std::nullopt}},
                      ZoneRow{-284.0f, {2, 0, std::nullopt}}));

class MultiplierOffer : public offers_test::OffersFixture {
protected:
    void SetUp() override {
        OffersFixture::SetUp();
        engine::GameObject* root = world.CreateGameObject("Multiplier");
        offer = root->AddComponent<MultiplierRVScript>();
        arrow = world.CreateGameObject("Arrow", &root->transform())
                    ->AddComponent<engine::RectTransform>();
        offer->arrow = arrow;
        engine::GameObject* get = world.CreateGameObject("Get", &root->transform());
        // The burst starts from the child at index 3, so the button needs four children.
        for (int child = 0; child < 4; ++child) {
            world.CreateGameObject("Part", &get->transform());
        }
        offer->getBtn = &get->transform();
        offer->skipBtn = &world.CreateGameObject("Skip", &root->transform())->transform();
        offer->currentMultText = AddText(*root, "Mult");
        offer->currentMultCoinText = AddText(*root, "Coins");
        for (engine::Text*& label : offer->multTexts) {
            label = AddText(*root, "Zone");
        }
        offer->playCoinBurst = [this](engine::Transform& at, const int coins) {
            burstAt = &at;
            burstCoins = coins;
            coinsLeft = coins;
        };
        offer->coinsInFlight = [this] { return coinsLeft; };
        gcm->earned = 40;
        gcm->SetCoinBalance(100);
    }

    engine::Text* AddText(engine::GameObject& parent, const std::string& name) {
        return world.CreateGameObject(name, &parent.transform())->AddComponent<engine::Text>();
    }

    // Holds the arrow at x by keeping the path flat there.
    void PinArrowAt(const float x) { offer->a = offer->b = offer->c = {x, 90.0f, 0.0f}; }

    MultiplierRVScript* offer = nullptr;
    engine::RectTransform* arrow = nullptr;
    engine::Transform* burstAt = nullptr;
    int burstCoins = 0;
    int coinsLeft = 0;
};

// With 40 earned, 5x reads +200 and 3x reads +120. Ending a row by skipping, then clearing once
// and clickedSkip, lets the same offer be started again for the next row.
TEST_F(MultiplierOffer, ReadsTheZoneUnderTheArrow) {
    const struct {
        float x;
        const char* mult;
        const char* coins;
    } rows[] = {{0.0f, "5x", "+200"}, {200.0f, "3x", "+120"}, {-200.0f, "3x", "+120"}};
    for (const auto& row : rows) {
        offer->once = false;
        gcm->clickedSkip = false;
        PinArrowAt(row.x);
        game::CanvasScript::hooks.playMultiplier();
        world.StepFixed(3);
        EXPECT_EQ(offer->currentMultText->text(), row.mult) << row.x;
        EXPECT_EQ(offer->currentMultCoinText->text(), row.coins) << row.x;
        gcm->clickedSkip = true;
        world.StepFixed();
    }
}

TEST_F(MultiplierOffer, ArrowSwingsAlongItsPathAndButtonsGrowIn) {
    // The first swing step runs as the offer opens.
    game::CanvasScript::hooks.playMultiplier();
    EXPECT_NEAR(arrow->anchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(arrow->anchoredPosition().y, 93.5f, 1e-3f);
    EXPECT_EQ(offer->getBtn->localScale().x, 0.0f);
    // The two buttons grow in one after the other: the get button is nearly full size while the
    // skip button is still at 0.
    world.StepFixed(40);
    EXPECT_GT(arrow->anchoredPosition().x, 200.0f);
    EXPECT_GT(offer->getBtn->localScale().x, 0.9f);
    EXPECT_EQ(offer->skipBtn->localScale().x, 0.0f);
    world.StepFixed(100);
    EXPECT_GT(offer->skipBtn->localScale().x, 0.5f);
}

// The claim adds four times the earned coins, 100 + 160 = 260, although the label for this zone
// counts five. The 50 flying coins are a separate number and do not affect the balance.
TEST_F(MultiplierOffer, ClaimAtFivePaysFourTimesEarnedAndFliesFiftyCoins) {
    PinArrowAt(0.0f);
    game::CanvasScript::hooks.playMultiplier();
    world.StepFixed(2);
    offer->Stop();
    world.StepFixed(40);
    ASSERT_EQ(placements(), std::vector<std::string>{"Multiplier"});
    EXPECT_EQ(gcm->coinBalance(), 100);
    CloseAdvert(true);
    EXPECT_EQ(gcm->coinBalance(), 100 + 4 * 40);
    EXPECT_EQ(burstCoins, 50);
    EXPECT_EQ(burstAt, offer->getBtn->GetChild(3));
    // The advert is closed and the coins are paid, but the screen may not end while coinsLeft is
    // still 50.
    world.StepFixed(5);
    EXPECT_EQ(completeScreenEnds, 0);
    coinsLeft = 0;
    world.StepFixed(2);
    EXPECT_EQ(completeScreenEnds, 1);
}

TEST_F(MultiplierOffer, RefusedVideoEndsTheScreenWithoutCoins) {
    PinArrowAt(200.0f);
    game::CanvasScript::hooks.playMultiplier();
    world.StepFixed(2);
    offer->Stop();
    world.StepFixed(40);
    CloseAdvert(false);
    EXPECT_EQ(gcm->coinBalance(), 100);
    EXPECT_EQ(burstCoins, 0);
    // No burst was started, so there is nothing to wait for and the screen ends inside the close
    // callback, without another step.
    EXPECT_EQ(completeScreenEnds, 1);
}

TEST_F(MultiplierOffer, SkipStopsTheArrowAndRequestsNoVideo) {
    game::CanvasScript::hooks.playMultiplier();
    world.StepFixed(5);
    gcm->clickedSkip = true;
    world.StepFixed();
    const glm::vec2 stoppedAt = arrow->anchoredPosition();
    // Stop after a skip must do nothing: the arrow keeps its place and no advert is requested.
    offer->Stop();
    world.StepFixed(60);
    EXPECT_EQ(arrow->anchoredPosition(), stoppedAt);
    EXPECT_TRUE(adverts->empty());
}

TEST(BurstCoins, GrowWithTheMultiplier) {
    EXPECT_EQ(MultiplierRVScript::BurstCoins(2), 15);
    EXPECT_EQ(MultiplierRVScript::BurstCoins(3), 20);
    EXPECT_EQ(MultiplierRVScript::BurstCoins(4), 30);
    EXPECT_EQ(MultiplierRVScript::BurstCoins(5), 50);
}

} // namespace
