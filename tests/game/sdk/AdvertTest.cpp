/*
 * Tests the advert side of the local SDK without any game scene: requests go to Kelvari, the world
 * is stepped to let the countdown run, and the callbacks are collected. The rules checked are that
 * a request is answered exactly once, that only a video run to its end counts as watched, and that
 * one advert shows at a time. StartSdk must run before the first request, since it fixes the
 * adverts mode and length.
 */
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/sdk/Kelvari.h"
#include "support/LogCapture.h"
#include "support/PrefsFolder.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using game::AdsMode;
using game::Kelvari;

class Adverts : public ::testing::Test {
protected:
    void StartSdk(AdsMode mode, float advertSeconds = 1.0f) {
        game::KelvariSettings settings;
        settings.dataDirectory = folder.path();
        settings.adsMode = mode;
        settings.advertSeconds = advertSeconds;
        settings.initDelay = 0.0f;
        Kelvari::Initialize(settings);
    }

    // Declared before the world, so it is destroyed after it.
    testing_support::PrefsFolder folder;
    engine::World world;
};

TEST_F(Adverts, RewardedVideoRunToItsEndReportsWatched) {
    StartSdk(AdsMode::Available, 1.0f);
    ASSERT_TRUE(Kelvari::IsRewardedVideoAvailable());
    // A list instead of a single flag, so a second callback would show up as an extra element.
    std::vector<bool> results;
    float closedAt = -1.0f;
    Kelvari::ShowRewardedVideo(
        [&](bool watched) {
            results.push_back(watched);
            closedAt = engine::Time::unscaledTime();
        },
        "Revive");
    EXPECT_TRUE(Kelvari::IsAdvertShowing());
    // Fifty steps fall short of the one-second advert; the thirty that follow carry it past the
    // end.
    world.StepFixed(50);
    EXPECT_TRUE(results.empty());
    world.StepFixed(30);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_NEAR(closedAt, 1.0f, 0.02f);
    EXPECT_FALSE(Kelvari::IsAdvertShowing());
}

TEST_F(Adverts, RewardedVideoClosedEarlyReportsNotWatched) {
    StartSdk(AdsMode::Available, 1.0f);
    std::vector<bool> results;
    Kelvari::ShowRewardedVideo([&](bool watched) { results.push_back(watched); }, "Multiplier");
    world.StepFixed(30);
    Kelvari::CloseAdvert();
    // Runs past the moment the advert would have ended by itself, then closes again: neither may
    // add a second answer.
    world.StepFixed(60);
    Kelvari::CloseAdvert();
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(Adverts, CountdownIgnoresTheGamesTimeScale) {
    StartSdk(AdsMode::Available, 1.0f);
    // Stops game time completely, so the video can end only if its countdown runs on unscaled
    // time.
    engine::Time::SetTimeScale(0.0f);
    std::vector<bool> results;
    Kelvari::ShowRewardedVideo([&](bool watched) { results.push_back(watched); }, "FreezeRV");
    world.StepFixed(61);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(Adverts, InterstitialCompletesOnceWhenClosedEarlyOrAtTheEnd) {
    StartSdk(AdsMode::Available, 0.5f);
    int completions = 0;
    Kelvari::ShowInterstitial([&] { ++completions; }, false, "WinScreen");
    // Longer than the half-second advert, so this one closes by itself. The second is closed after
    // 5 steps, and another 40 make sure its natural end does not count again.
    world.StepFixed(40);
    EXPECT_EQ(completions, 1);
    Kelvari::ShowInterstitial([&] { ++completions; }, false, "loseScreen");
    world.StepFixed(5);
    Kelvari::CloseAdvert();
    world.StepFixed(40);
    EXPECT_EQ(completions, 2);
}

struct Availability {
    const char* name;
    AdsMode mode;
    bool available;
};

void PrintTo(const Availability& row, std::ostream* out) {
    *out << row.name;
}

class AdsModes : public Adverts, public ::testing::WithParamInterface<Availability> {};

TEST_P(AdsModes, DecideAvailabilityAndWhatAShowRequestDoes) {
    const Availability& row = GetParam();
    StartSdk(row.mode);
    EXPECT_EQ(Kelvari::IsInterstitialAvailable(), row.available);
    EXPECT_EQ(Kelvari::IsRewardedVideoAvailable(), row.available);

    // Empty until the callback runs, which lets the test tell "not answered yet" from "not
    // watched".
    std::optional<bool> watched;
    Kelvari::ShowRewardedVideo([&](bool result) { watched = result; }, "GangMode");
    // Without adverts the answer comes at once, and it is "not watched".
    EXPECT_EQ(watched.has_value(), !row.available);
    // Lets the one-second advert finish in the available mode. In the other mode the answer is
    // already there and must stay the same.
    world.StepFixed(61);
    EXPECT_EQ(watched, std::optional<bool>(row.available));
}

INSTANTIATE_TEST_SUITE_P(Cases, AdsModes,
                         ::testing::Values(Availability{"Available", AdsMode::Available, true},
                                           Availability{"None", AdsMode::None, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Adverts, NothingIsAvailableWhileAnAdvertShows) {
    StartSdk(AdsMode::Available, 1.0f);
    std::vector<bool> first;
    std::vector<bool> second;
    Kelvari::ShowRewardedVideo([&](bool watched) { first.push_back(watched); }, "Revive");
    EXPECT_FALSE(Kelvari::IsRewardedVideoAvailable());
    EXPECT_FALSE(Kelvari::IsInterstitialAvailable());
    // A request during a running advert is refused at once with false, and the first advert goes
    // on to its own end undisturbed.
    Kelvari::ShowRewardedVideo([&](bool watched) { second.push_back(watched); }, "SkipLevel");
    EXPECT_EQ(second, std::vector<bool>{false});
    world.StepFixed(61);
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_TRUE(Kelvari::IsRewardedVideoAvailable());
}

TEST_F(Adverts, RandomModeAnswersBothWaysAndRepeatsWithTheSeed) {
    StartSdk(AdsMode::Random);
    auto draw = [] {
        std::vector<bool> answers;
        for (int i = 0; i < 400; ++i) {
            answers.push_back(Kelvari::IsRewardedVideoAvailable());
        }
        return answers;
    };
    // Seeding again with the same value must replay the same 400 answers.
    engine::Random::InitState(7);
    const std::vector<bool> first = draw();
    engine::Random::InitState(7);
    EXPECT_EQ(draw(), first);
    const auto yes = std::count(first.begin(), first.end(), true);
    // An even chance gives about 200 yes answers in 400 draws with a standard deviation of 10, so
    // these limits lie six deviations away. They catch a lopsided draw without depending on the
    // seed.
    EXPECT_GT(yes, 140);
    EXPECT_LT(yes, 260);
}

// Calls back twice and never closes by itself, as a faulty overlay might.
class DoubleClosingPresenter : public game::AdvertPresenter {
public:
    void Show(const game::AdvertRequest& request, Closed onClosed) override {
        placement = request.placement;
        // The two answers differ, so the test can see which one got through: the first must win.
        onClosed(true);
        onClosed(false);
    }
    bool IsShowing() const override { return false; }
    void Close() override {}

    std::string placement;
};

TEST_F(Adverts, EachCallbackRunsOnceWhateverThePresenterDoes) {
    StartSdk(AdsMode::Available);
    auto presenter = std::make_unique<DoubleClosingPresenter>();
    // Taken before ownership moves to the SDK, to read the recorded placement afterwards.
    DoubleClosingPresenter& shown = *presenter;
    Kelvari::SetAdvertPresenter(std::move(presenter));
    std::vector<bool> results;
    Kelvari::ShowRewardedVideo([&](bool watched) { results.push_back(watched); }, "ChestRoom");
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(shown.placement, "ChestRoom");
}

struct AdsModeText {
    const char* text;
    // Empty when the text is not a known mode and a log message is expected.
    std::optional<AdsMode> mode;
};

// The quotes keep the empty text visible in failure messages.
void PrintTo(const AdsModeText& row, std::ostream* out) {
    *out << '"' << row.text << '"';
}

class AdsModeTexts : public ::testing::TestWithParam<AdsModeText> {};

TEST_P(AdsModeTexts, ParseOrLog) {
    // Must exist before the parse call, so that a message logged during it is captured.
    testing_support::LogCapture log;
    EXPECT_EQ(game::ParseAdsMode(GetParam().text), GetParam().mode);
    EXPECT_EQ(log.Contains("ads mode"), !GetParam().mode.has_value());
}

// "Random" beside "random" pins down that matching is case-sensitive. No name generator is given,
// so GoogleTest numbers these cases, which also suits the empty text.
INSTANTIATE_TEST_SUITE_P(Cases, AdsModeTexts,
                         ::testing::Values(AdsModeText{"available", AdsMode::Available},
                                           AdsModeText{"none", AdsMode::None},
                                           AdsModeText{"random", AdsMode::Random},
                                           AdsModeText{"Random", std::nullopt},
                                           AdsModeText{"", std::nullopt}));

} // namespace
