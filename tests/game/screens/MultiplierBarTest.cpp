/*
 * Completes a level that has 100 coins banked and 40 earned, then presses the buttons of the
 * multiplier offer and follows the money. Completing banks the plain 40 at once, so a balance of
 * 140 is the baseline and a watched video only tops it up to the multiple. The tests step the
 * world between presses because the buttons grow in, the video is asked for with a delay and the
 * coins need time to land. The complete screen then gives way to the leaderboard, which marks the
 * end of the chain.
 */
#include "ScreensFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/finish/MultiplierRVScript.h"
#include "game/finish/MultiplierZone.h"

#include <algorithm>
#include <map>
#include <vector>

namespace screens_test {
namespace {

using game::GamePhase;
using game::MultiplierRVScript;

// Every video is refused.
class RefusingPresenter : public game::AdvertPresenter {
public:
    // Only a reference to the list is kept, so the caller's list must outlive the presenter.
    explicit RefusingPresenter(std::vector<std::string>& placements) : placements_(placements) {}
    // Notes the request and reports it as not watched before returning, so a video is never open
    // and there is nothing for Close to do.
    void Show(const game::AdvertRequest& request, Closed onClosed) override {
        placements_.push_back(request.placement);
        onClosed(false);
    }
    bool IsShowing() const override { return false; }
    void Close() override {}

private:
    std::vector<std::string>& placements_;
};

constexpr int BANKED = 100;
constexpr int EARNED = 40;

// Holds the set-up and the coin counting that the offer's tests share, including the parameterised
// ones derived from it.
class MultiplierBar : public ScreensTest {
protected:
    // A won level with the offer on screen and its buttons grown in.
    MultiplierRVScript& CompleteWithOffer() {
        // The scene comes first because it supplies the coin manager, and the balance and earnings
        // must be set before CompleteGame, which banks the earnings.
        game::CanvasScript& flow = LoadMainScene(3);
        RecordAdverts();
        game::GCM::Instance->SetCoinBalance(BANKED);
        game::GCM::Instance->earned = EARNED;
        flow.CompleteGame();
        EXPECT_NE(MultiplierRVScript::Instance, nullptr) << "the complete screen holds the offer";
        return *MultiplierRVScript::Instance;
    }

    // The coins of the claim's burst still in the air, wherever the burst sits on the canvas.
    static std::vector<engine::Transform*> FlyingCoinObjects() {
        // Walks the canvas tree with an explicit stack. Coins that are inactive, or under an
        // inactive parent, are not counted, and the walk does not go below a coin.
        std::vector<engine::Transform*> coins;
        std::vector<engine::Transform*> open{&game::CanvasScript::Instance->transform()};
        while (!open.empty()) {
            engine::Transform* at = open.back();
            open.pop_back();
            for (engine::Transform* child : at->children()) {
                if (child->gameObject().name == "FlyingCoin") {
                    if (child->gameObject().activeInHierarchy()) {
                        coins.push_back(child);
                    }
                } else {
                    open.push_back(child);
                }
            }
        }
        return coins;
    }

    static int FlyingCoins() { return static_cast<int>(FlyingCoinObjects().size()); }

    static int Balance() { return game::GCM::Instance->coinBalance(); }
};

TEST_F(MultiplierBar, ArrowSwingsOverEveryZoneAndTheLabelsFollowIt) {
    MultiplierRVScript& offer = CompleteWithOffer();
    ASSERT_NE(offer.arrow, nullptr);
    EXPECT_EQ(game::CanvasScript::Instance->earned->text(), "GET 40") << "the plain take";
    float left = 0.0f;
    float right = 0.0f;
    std::map<int, int> framesAt;
    for (int frame = 0; frame < 150; ++frame) {
        world.StepFixed();
        const float x = offer.arrow->anchoredPosition().x;
        left = std::min(left, x);
        right = std::max(right, x);
        // The zone is worked out from the arrow's position after the same step that updated the
        // labels. In the x3 zone, for instance, they must read "3x" and "+120".
        const int shown = game::MultiplierZoneAt(x).multiplier;
        ++framesAt[shown];
        ASSERT_EQ(offer.currentMultText->text(), std::to_string(shown) + "x") << "frame " << frame;
        ASSERT_EQ(offer.currentMultCoinText->text(), "+" + std::to_string(shown * EARNED));
    }
    EXPECT_LT(left, -250.0f);
    EXPECT_GT(right, 250.0f);
    // A multiple the arrow never reached reads as 0 from the map and fails here.
    for (const int multiplier : {2, 3, 4, 5}) {
        EXPECT_GT(framesAt[multiplier], 0) << "x" << multiplier;
    }
    EXPECT_NEAR(offer.getBtn->localScale().x, 1.0f, 0.01f);
    EXPECT_NEAR(offer.skipBtn->localScale().x, 1.0f, 0.05f) << "grown in after 1.5 s";
    EXPECT_EQ(Balance(), BANKED + EARNED) << "the earnings were banked on completing";
}

TEST_F(MultiplierBar, WatchedClaimPaysTheMultipleAndFliesCoinsToTheCounter) {
    // Coins flown for each multiple.
    const std::map<int, int> burst{{2, 15}, {3, 20}, {4, 30}, {5, 50}};
    MultiplierRVScript& offer = CompleteWithOffer();
    world.StepFixed(40);
    Tap(CentreOf(offer.getBtn->gameObject()));
    ASSERT_TRUE(offer.clickedClaim);
    // The press freezes the multiple, so it is read now and used for all the later sums.
    const int locked = offer.currentMult;
    EXPECT_EQ(offer.currentMultText->text(), std::to_string(locked) + "x");
    EXPECT_EQ(Balance(), BANKED + EARNED) << "nothing is paid before the video";
    world.StepFixed(35);
    EXPECT_EQ(placements, std::vector<std::string>{"Multiplier"});
    // The multiple replaces the plain take rather than adding to it: at x3 the balance goes from
    // 140 to 100 + 3 * 40 = 220, with 20 coins in the air.
    EXPECT_EQ(Balance(), BANKED + EARNED * locked);
    EXPECT_EQ(game::CanvasScript::Instance->coinBalance->text(),
              std::to_string(BANKED + EARNED * locked));
    EXPECT_EQ(FlyingCoins(), burst.at(locked));
    EXPECT_TRUE(GamePhase::Complete()) << "the screen waits for the coins";
    const glm::vec2 counter = CentreOf(game::CanvasScript::Instance->coinIcon->gameObject());
    const float start = glm::distance(CentreOf(offer.getBtn->gameObject()), counter);
    float closest = start;
    // Up to four seconds, ending early when the screen does. The coins are collected again each
    // frame, since landed ones drop out of the list.
    for (int frame = 0; frame < 240 && GamePhase::Complete(); ++frame) {
        world.StepFixed();
        for (engine::Transform* coin : FlyingCoinObjects()) {
            closest = std::min(closest, glm::distance(CentreOf(coin->gameObject()), counter));
        }
    }
    // Measured against the starting distance, so the check does not depend on the canvas layout.
    EXPECT_LT(closest, start * 0.15f) << "the coins land on the counter";
    EXPECT_FALSE(GamePhase::Complete()) << "the landing of the last coin ends the screen";
    world.StepFixed(3);
    EXPECT_TRUE(LeaderboardShown()) << "and the leaderboard follows";
    EXPECT_EQ(game::GCM::Instance->coinBalance(), BANKED + EARNED * locked) << "stored";
}

TEST_F(MultiplierBar, SkipKeepsTheEarningsAndAsksForNoVideo) {
    MultiplierRVScript& offer = CompleteWithOffer();
    // Half a second in, the skip button has not finished growing, so the first tap must do
    // nothing. The 100 steps after it pass the 1.5 s mark, and the second tap counts.
    world.StepFixed(30);
    Tap(CentreOf(offer.skipBtn->gameObject()));
    EXPECT_TRUE(GamePhase::Complete()) << "the take is not offered before it has grown in";
    world.StepFixed(100);
    Tap(CentreOf(offer.skipBtn->gameObject()));
    world.StepFixed(60);
    EXPECT_TRUE(LeaderboardShown());
    EXPECT_EQ(std::count(placements.begin(), placements.end(), "Multiplier"), 0);
    EXPECT_EQ(game::GCM::Instance->coinBalance(), BANKED + EARNED);
}

TEST_F(MultiplierBar, RefusedVideoEndsTheScreenWithoutExtraCoins) {
    MultiplierRVScript& offer = CompleteWithOffer();
    // Installed after the set-up, which calls RecordAdverts, and given the same list, so the
    // refused request still shows up in placements.
    game::Kelvari::SetAdvertPresenter(std::make_unique<RefusingPresenter>(placements));
    world.StepFixed(40);
    Tap(CentreOf(offer.getBtn->gameObject()));
    world.StepFixed(35);
    ASSERT_EQ(placements, std::vector<std::string>{"Multiplier"});
    EXPECT_EQ(FlyingCoins(), 0);
    world.StepFixed(3);
    EXPECT_TRUE(LeaderboardShown());
    EXPECT_EQ(game::GCM::Instance->coinBalance(), BANKED + EARNED);
}

// A claim pressed once the video has gone (the network dropped, the advert supply ran out) must
// not leave the screen waiting for it: the skip button has already shrunk away.
TEST_F(MultiplierBar, AVideoGoneByTheClaimEndsTheScreenWithoutExtraCoins) {
    MultiplierRVScript& offer = CompleteWithOffer();
    world.StepFixed(40);
    game::KelvariSettings noVideos;
    noVideos.dataDirectory = folder.path();
    noVideos.initDelay = 0.0f;
    noVideos.adsMode = game::AdsMode::None;
    // The service is started again without adverts while the offer is already on screen, so the
    // claim is pressed with no video to show.
    game::Kelvari::Initialize(noVideos);
    Tap(CentreOf(offer.getBtn->gameObject()));
    world.StepFixed(40);
    EXPECT_TRUE(placements.empty());
    EXPECT_TRUE(LeaderboardShown());
    EXPECT_EQ(game::GCM::Instance->coinBalance(), BANKED + EARNED);
}

struct BothButtonsCase {
    const char* name;
    bool claimFirst;
    bool paid;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const BothButtonsCase& row, std::ostream* out) {
    *out << row.name;
}

class BothButtons : public MultiplierBar, public ::testing::WithParamInterface<BothButtonsCase> {};

TEST_P(BothButtons, TheFirstPressDecidesAndTheScreenEndsOnce) {
    const BothButtonsCase& row = GetParam();
    int ends = 0;
    MultiplierRVScript& offer = CompleteWithOffer();
    // The leaderboard stands for the rest of the chain, so the screen stays loaded.
    game::CanvasScript::hooks.showLeaderboard = [&ends] { ++ends; };
    world.StepFixed(120);
    // Both centres are taken before the first press, because the buttons shrink away afterwards
    // and the second tap must still aim at the old spot.
    const glm::vec2 claim = CentreOf(offer.getBtn->gameObject());
    const glm::vec2 skip = CentreOf(offer.skipBtn->gameObject());
    Tap(row.claimFirst ? claim : skip);
    // Meaningful only when the claim came first. With x4 locked the balance must be 260; after a
    // skip it stays at 140.
    const int locked = offer.currentMult;
    world.StepFixed(5);
    Tap(row.claimFirst ? skip : claim);
    world.StepFixed(200);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Balance(), BANKED + EARNED * (row.paid ? locked : 1));
    EXPECT_EQ(placements.size(), row.paid ? 1u : 0u);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BothButtons,
                         ::testing::Values(BothButtonsCase{"ClaimThenSkip", true, true},
                                           BothButtonsCase{"SkipThenClaim", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace screens_test
