/*
 * Tests how a run ends, by death, by a win or by going home, and how the next attempt starts. The
 * tests call the flow object's ending methods directly instead of playing to the finish, then step
 * the world to let delays and animations pass. Adverts are recorded by placement name where a
 * reload should pass through one. A successful reload is recognised by the menu phase being back.
 */
#include "ScreensFixture.h"
#include "engine/core/GameObject.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/LevelScript.h"

namespace screens_test {
namespace {

using game::GamePhase;

// The death asks for its screen after 0.5 s, or 30 frames, and the finish after 0.1 s, or 6
// frames. At frame 20 the finish would have shown if it had been accepted, and at frame 40 the
// death's screen must be up.
TEST_F(ScreensTest, OnlyTheFirstLateAppearanceShowsItsScreen) {
    game::CanvasScript& flow = LoadMainScene(0);
    Tap({270.0f, 700.0f});
    ASSERT_TRUE(game::GCM::Playing);
    flow.LateAppearance(false, 0.5f);
    EXPECT_FALSE(game::GCM::Playing);
    flow.LateAppearance(true, 0.1f);
    world.StepFixed(20);
    EXPECT_FALSE(GamePhase::Fail()) << "the death's screen waits its 0.5 s";
    EXPECT_FALSE(GamePhase::Complete()) << "the later finish is ignored";
    world.StepFixed(20);
    EXPECT_TRUE(GamePhase::Fail());
    EXPECT_FALSE(GamePhase::Complete());
    EXPECT_EQ(game::GCM::cl(), 0) << "a failed level does not advance";
}

struct SlapRateCase {
    const char* name;
    int pedestrians;
    int slaps;
    std::array<bool, 3> stars;
    // Each star pops once, even while the bar lingers inside its window for several frames.
    int pops;
    const char* finalText;
};

// GoogleTest finds this overload by the row's type and prints the case name in its messages
// instead of the raw bytes.
void PrintTo(const SlapRateCase& row, std::ostream* out) {
    *out << row.name;
}

class SlapRate : public ScreensTest, public ::testing::WithParamInterface<SlapRateCase> {};

TEST_P(SlapRate, StarsPopAsTheBarCrossesTheirMarks) {
    const SlapRateCase& row = GetParam();
    // Without a video the plain ending shows: no multiplier arrow adds its own pulses.
    adsMode = game::AdsMode::None;
    game::CanvasScript& flow = LoadMainScene(3);
    ASSERT_NE(game::LevelScript::Instance, nullptr);
    // The counts are replaced before CompleteGame, because the ending works out its rate from
    // them.
    game::LevelScript::Instance->totalPedCount = row.pedestrians;
    game::LevelScript::Instance->totalSlapCount = row.slaps;
    // Drops the pulses of loading, so the counts below belong to the ending alone.
    engine::Haptics::recorder().Clear();
    flow.CompleteGame();
    world.StepFixed(60);
    // Each pop is one light pulse; the bar's own ticks are selection pulses.
    EXPECT_EQ(engine::Haptics::recorder().Count(engine::HapticType::LightImpact), row.pops);
    EXPECT_GT(engine::Haptics::recorder().Count(engine::HapticType::Selection), 3);
    for (size_t i = 0; i < row.stars.size(); ++i) {
        // A star that popped has settled at full size after the 60 frames, and one that was not
        // reached is still at 0.
        const float scale = flow.StarAnims[i]->localScale().x;
        EXPECT_FLOAT_EQ(scale, row.stars[i] ? 1.0f : 0.0f) << "star " << i;
    }
    EXPECT_EQ(flow.slapPctText->text(), row.finalText);
    // The rate is taken over one pedestrian fewer than the total, and capped at 1. With 21
    // pedestrians, 11 slaps give 11 / 20 = 0.55, so the bar must end between 0.5225 and 0.55.
    const float rate =
        std::min(1.0f, static_cast<float>(row.slaps) / static_cast<float>(row.pedestrians - 1));
    EXPECT_LT(flow.slapFill->fillAmount(), rate) << "the bar stops just short of the rate";
    EXPECT_GT(flow.slapFill->fillAmount(), rate * 0.95f);
}

// The bar ends short of its rate, which decides the middle case: 10 / 20 is exactly half, so the
// bar stays below the first mark and no star pops. The text lags in the same way and ends one slap
// lower, over the full count of 21.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlapRate,
    ::testing::Values(
        SlapRateCase{"ElevenOfTwentyOnePopsTheFirst", 21, 11, {true, false, false}, 1, "10 / 21"},
        SlapRateCase{
            "TenOfTwentyOneStopsJustBelowHalf", 21, 10, {false, false, false}, 0, "9 / 21"},
        SlapRateCase{"EverySlapPopsAllThreeOnceEach", 21, 20, {true, true, true}, 3, "19 / 21"}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing is stepped after CompleteGame, so the level, the balance of 100 + 35 and the labels have
// to be up to date as soon as it returns.
TEST_F(ScreensTest, CompletingBanksTheCoinsAndAdvancesTheLevel) {
    game::CanvasScript& flow = LoadMainScene(4);
    game::GCM::Instance->SetCoinBalance(100);
    game::GCM::Instance->earned = 35;
    flow.CompleteGame();
    EXPECT_EQ(game::GCM::cl(), 5);
    EXPECT_EQ(game::GCM::Instance->coinBalance(), 135);
    EXPECT_EQ(flow.coinBalance->text(), "135");
    EXPECT_TRUE(game::ZoneUIScript::WonLastGame);
    // Adverts are available, so the multiplier ending shows its untranslated offer.
    EXPECT_TRUE(flow.multiplierEnding->activeSelf());
    EXPECT_FALSE(flow.regularEnding->activeSelf());
    EXPECT_EQ(flow.earned->text(), "GET 35");
}

// The adverts are the placements expected in order, and an empty list means that none may be asked
// for.
struct ReloadCase {
    const char* name;
    int wonLevel;
    std::vector<std::string> adverts;
};

void PrintTo(const ReloadCase& row, std::ostream* out) {
    *out << row.name;
}

class ContinueAfterWin : public ScreensTest, public ::testing::WithParamInterface<ReloadCase> {};

// Levels count from 0, so index 1 is the second level and the first with an advert.
TEST_P(ContinueAfterWin, ReloadsWithAnAdvertFromTheSecondLevelOn) {
    const ReloadCase& row = GetParam();
    game::CanvasScript& flow = LoadMainScene(row.wonLevel);
    RecordAdverts();
    flow.CompleteGame();
    ASSERT_TRUE(GamePhase::Complete());
    flow.ReloadWithAds();
    world.StepFixed(2);
    EXPECT_EQ(placements, row.adverts);
    EXPECT_TRUE(GamePhase::Menu()) << "a new attempt is on";
    EXPECT_EQ(game::GCM::cl(), row.wonLevel + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ContinueAfterWin,
                         ::testing::Values(ReloadCase{"FirstLevelHasNoAdvert", 0, {}},
                                           ReloadCase{
                                               "SecondLevelShowsWinScreen", 1, {"WinScreen"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The way back goes through the button, so this also checks that Try Again is wired to the reload.
TEST_F(ScreensTest, FailedRunReloadsThroughTheLoseScreenAdvert) {
    game::CanvasScript& flow = LoadMainScene(2);
    RecordAdverts();
    flow.EndGame();
    ASSERT_TRUE(GamePhase::Fail());
    Tap(CentreOf(Find("Fail/TryAgain")));
    world.StepFixed(2);
    EXPECT_EQ(placements, std::vector<std::string>{"loseScreen"});
    EXPECT_TRUE(GamePhase::Menu());
}

TEST_F(ScreensTest, ReturnHomeStopsTimeAndReloads) {
    game::CanvasScript& flow = LoadMainScene(2);
    RecordAdverts();
    Tap({270.0f, 700.0f});
    flow.ReturnHome();
    EXPECT_FALSE(game::GCM::Playing);
    // Time is stopped at once, yet the reload still has to go through within two steps, so it
    // cannot depend on scaled time.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    world.StepFixed(2);
    EXPECT_EQ(placements, std::vector<std::string>{"reload"});
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the next game manager restores time";
    EXPECT_TRUE(GamePhase::Menu());
}

} // namespace
} // namespace screens_test
