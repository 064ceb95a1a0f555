/*
 * Checks the coins paid for time spent away: the amount, the popup that offers it, the plain and
 * video claims, and the stored date from which the time is counted. The fixture makes the device
 * clock read its member now, so a test lets time pass by moving that value. ComeBackAfter stores
 * the last visit and creates the manager; OpenMenu then builds the popup and steps the frame in
 * which it decides whether to show. The manager's _canCollect flag is static and outlives a test,
 * so it is set back to true before and after each one.
 */
#include "content/economy/EconomyTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "game/economy/IncrementalConfig.h"
#include "game/economy/OfflineDate.h"
#include "game/economy/OfflineEarningsManager.h"
#include "game/economy/OfflineEarningsView.h"
#include "game/offers/OffersFixture.h"
#include "support/LogCapture.h"

#include <chrono>
#include <memory>

namespace economy_test {
namespace {

using namespace std::chrono_literals;
using game::OfflineEarningsManager;

const engine::WallTime LAST_VISIT = engine::WallTime::Local(2026, 3, 14, 9, 0, 0, 1h);

// A launch of the app some time after the last collection: the clock, the stored date, an
// upgrade paying `perHour` coins an hour, the manager and the popup.
class TimeAway : public offers_test::OffersFixture {
protected:
    void SetUp() override {
        OffersFixture::SetUp();
        content::economy::RegisterEconomyTemplates();
        OfflineEarningsManager::_canCollect = true;
        engine::Device::SetClock([this] { return now; });
    }

    void TearDown() override {
        // The clock lambda captures this fixture, so it has to be dropped before the fixture is
        // destroyed.
        engine::Device::SetClock({});
        OfflineEarningsManager::_canCollect = true;
        OffersFixture::TearDown();
    }

    void ComeBackAfter(const std::chrono::seconds away, const float perHour = 10.0f) {
        // The date goes in before the manager is created, because a manager that finds none stores
        // the current time itself.
        engine::PlayerPrefs::SetString(OfflineEarningsManager::LAST_COLLECT,
                                       game::OfflineDate::Encode(LAST_VISIT));
        now = LAST_VISIT;
        now.instant += away;
        auto income = std::make_shared<game::IncrementalConfig>();
        income->MinValue = perHour;
        // With no growth per level, the income is MinValue an hour whatever the level.
        income->PercentPerLevel = 0.0f;
        engine::GameObject* holder = world.CreateGameObject("Economy");
        manager = holder->AddComponent<OfflineEarningsManager>();
        manager->Config = income;
    }

    // The popup as the menu has it; it decides on its first frame.
    game::OfflineEarningsView& OpenMenu() {
        engine::Canvas& canvas = engine::CreateCanvas(world, "Canvas");
        engine::GameObject& holder =
            engine::CreateUiObject("Offline", canvas.transform()).gameObject();
        auto& view = *holder.AddComponent<game::OfflineEarningsView>();
        engine::GameObject& root = engine::CreateUiObject("Popup", holder.transform()).gameObject();
        view.Root = &root;
        view.Quantity = engine::CreateUiObject("Quantity", root.transform())
                            .gameObject()
                            .AddComponent<engine::Text>();
        view.RVButton = world.CreateGameObject("Video", &root.transform());
        view.DefaultButton = world.CreateGameObject("Claim", &root.transform());
        view.coinAnimPrefab = content::economy::COIN_BURST;
        // The view's fields are all wired before this step, since this is the frame in which it
        // uses them.
        world.StepFixed();
        return view;
    }

    std::string Stored() const {
        return engine::PlayerPrefs::GetString(OfflineEarningsManager::LAST_COLLECT);
    }

    engine::WallTime now = LAST_VISIT;
    OfflineEarningsManager* manager = nullptr;
};

struct AwayCase {
    const char* name;
    std::chrono::seconds away;
    float perHour;
    bool offered;
    int coins;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AwayCase. It makes a failing row print its name instead of raw bytes.
void PrintTo(const AwayCase& row, std::ostream* out) {
    *out << row.name;
}

class AwayTable : public TimeAway, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(AwayTable, TheTimeAwayPaysItsHoursUpToTheCap) {
    const AwayCase& row = GetParam();
    ComeBackAfter(row.away, row.perHour);
    // The amount is checked for rows without an offer too: half an hour has earned 5 coins even
    // though the popup stays shut.
    EXPECT_EQ(manager->CurrentCoinsEarned(), row.coins);
    game::OfflineEarningsView& view = OpenMenu();
    EXPECT_EQ(view.Root->activeSelf(), row.offered);
    if (row.offered) {
        EXPECT_EQ(view.Quantity->text(), std::to_string(row.coins));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Offline, AwayTable,
    ::testing::Values(AwayCase{"HalfAnHour", 30min, 10.0f, false, 5},
                      AwayCase{"OneHourAtTen", 1h, 10.0f, true, 10},
                      AwayCase{"TwoAndAHalfHoursAtThreeHalvesToEven", 150min, 3.0f, true, 8},
                      AwayCase{"TwoAndAHalfCoinsHalveToTwo", 150min, 1.0f, true, 2},
                      AwayCase{"TwoDaysCappedAtFiveHours", 48h, 10.0f, true, 50},
                      AwayCase{"ClockSetBack", -3h, 10.0f, false, 0}));

TEST_F(TimeAway, APlainClaimPaysOnceRestartsTheClockAndClosesAfterTheCoins) {
    ComeBackAfter(2h);
    game::OfflineEarningsView& view = OpenMenu();
    ASSERT_TRUE(view.Root->activeSelf());
    view.OnClaimClicked();
    // Two hours at 10 pay 20. The second claim and the video tap arrive while the popup is still
    // open for the coin animation, so the view itself has to refuse them.
    view.OnClaimClicked();
    view.OnRVClicked();
    EXPECT_EQ(gcm->coinBalance(), 20) << "only the first tap pays";
    EXPECT_TRUE(placements().empty()) << "no video once claimed";
    EXPECT_EQ(game::OfflineDate::Decode(Stored()), game::OfflineDate::UtcTicks(now));
    EXPECT_TRUE(view.gameObject().activeSelf()) << "the coins fly first";
    // These steps outlast the coin animation, after which the whole view object is switched off,
    // not just its Root.
    world.StepFixed(120);
    EXPECT_FALSE(view.gameObject().activeSelf());
}

TEST_F(TimeAway, AWatchedVideoPaysTheSameAmountOnce) {
    ComeBackAfter(3h);
    game::OfflineEarningsView& view = OpenMenu();
    view.OnRVClicked();
    EXPECT_EQ(placements(), std::vector<std::string>{"OfflineEarning"});
    CloseAdvert(true);
    // The video has already paid 3 h at 10 = 30, so this claim must add nothing; a second payment
    // would show as 60.
    view.OnClaimClicked();
    EXPECT_EQ(gcm->coinBalance(), 30);
}

TEST_F(TimeAway, AnUnwatchedVideoPaysNothingAndLeavesBothClaims) {
    ComeBackAfter(3h);
    game::OfflineEarningsView& view = OpenMenu();
    view.OnRVClicked();
    CloseAdvert(false);
    EXPECT_EQ(gcm->coinBalance(), 0);
    // A video closed early must not use up the claim: the plain button still pays the full 30.
    view.OnClaimClicked();
    EXPECT_EQ(gcm->coinBalance(), 30);
}

TEST_F(TimeAway, AClosedPopupLeavesTheStoredTimeForTheNextLaunch) {
    ComeBackAfter(2h);
    const std::string before = Stored();
    game::OfflineEarningsView& view = OpenMenu();
    view.OnCloseClicked();
    EXPECT_FALSE(view.Root->activeSelf());
    EXPECT_EQ(Stored(), before);
    EXPECT_FALSE(manager->CanShowPopup(false)) << "once per launch";
    // Setting the static flag stands for a new launch, where it would start out true again. The
    // stored date has not moved, so 2 h + 1 h at 10 gives 30.
    OfflineEarningsManager::_canCollect = true;
    now.instant += 1h;
    EXPECT_TRUE(manager->CanShowPopup(false)) << "the next launch offers the whole time";
    EXPECT_EQ(manager->CurrentCoinsEarned(), 30);
}

TEST_F(TimeAway, AStoredDateThatDoesNotParseRestartsTheClockWithALogLine) {
    // Lets messages of level warn and above through the logger, so that the capture can see the
    // line.
    spdlog::set_level(spdlog::level::warn);
    testing_support::LogCapture log;
    engine::PlayerPrefs::SetString(OfflineEarningsManager::LAST_COLLECT, "Tuesday");
    now = LAST_VISIT;
    manager = world.CreateGameObject("Economy")->AddComponent<OfflineEarningsManager>();
    EXPECT_TRUE(log.Contains("does not parse"));
    EXPECT_EQ(game::OfflineDate::Decode(Stored()), game::OfflineDate::UtcTicks(LAST_VISIT));
    // Counted from the repaired date, 90 minutes is past the one hour at which the table above
    // already has an offer.
    now.instant += 90min;
    EXPECT_TRUE(manager->CanShowPopup(false)) << "the clock runs from the repair";
}

TEST_F(TimeAway, AFirstLaunchStartsTheClockAndOffersNothing) {
    manager = world.CreateGameObject("Economy")->AddComponent<OfflineEarningsManager>();
    EXPECT_FALSE(Stored().empty());
    // The clock has not moved since the manager stored it, so there is no time to pay for, even
    // with true as the argument.
    EXPECT_FALSE(manager->CanShowPopup(true));
}

} // namespace
} // namespace economy_test
