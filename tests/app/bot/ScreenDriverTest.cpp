#include "app/bot/ScreenDriver.h"

#include "app/bot/AttemptTracker.h"
#include "app/bot/StreetScan.h"
#include "game/player/PlayerActionHooks.h"
#include "game/player/PlayerScript.h"
#include "game/screens/ScreensFixture.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr glm::vec2 EMPTY_SCREEN{270.0f, 700.0f};
constexpr int FRAMES_PER_SECOND = 60;

struct OfferCase {
    const char* name;
    app::bot::OfferPolicy policy;
    // The button tapped on the revive offer, and what the bot answers next.
    const char* button;
    const char* answer;
    const char* next;
};

std::ostream& operator<<(std::ostream& out, const OfferCase& offer) {
    return out << offer.name;
}

class OfferAnswers : public screens_test::ScreensTest,
                     public ::testing::WithParamInterface<OfferCase> {
protected:
    // Lets the driver answer the screens, tapping what it chooses, until it answers `what` or
    // `seconds` pass; the answers it gave, in order.
    std::vector<std::string> DriveUntil(app::bot::ScreenDriver& driver, const std::string& what,
                                        const float seconds, glm::vec2* tappedAt = nullptr) {
        std::vector<std::string> answers;
        for (int frame = 0; frame < static_cast<int>(seconds * FRAMES_PER_SECOND); ++frame) {
            const std::optional<app::bot::Tap> tap = driver.Choose(world);
            if (!tap) {
                world.StepFixed();
                continue;
            }
            answers.emplace_back(tap->what);
            if (tappedAt != nullptr) {
                *tappedAt = tap->at;
            }
            Tap(tap->at);
            world.StepFixed(tap->settleFrames);
            if (answers.back() == what) {
                break;
            }
        }
        return answers;
    }
};

// After a death the offer is answered by the policy with its own button, and the run goes on
// the way that answer leads: resumed after the watched video, or to the fail screen's retry.
TEST_P(OfferAnswers, TheReviveOfferIsAnsweredByThePolicy) {
    const OfferCase& offer = GetParam();
    RecordAdverts();
    LoadMainScene(2);
    game::PlayerScript::Instance->hooks.slapScan = {};
    Tap(EMPTY_SCREEN);
    ASSERT_TRUE(game::GCM::Playing);
    world.StepFixed(3 * FRAMES_PER_SECOND);
    ASSERT_TRUE(game::PlayerScript::actions.die);
    game::PlayerScript::actions.die(*game::PlayerScript::Instance, false);

    app::bot::ScreenDriver driver(offer.policy, 1);
    glm::vec2 tappedAt{0.0f};
    const std::vector<std::string> answers = DriveUntil(driver, offer.answer, 4.0f, &tappedAt);
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.back(), offer.answer);
    const std::string button = std::string("ReviveOverlay/Revive/") + offer.button;
    EXPECT_EQ(tappedAt, CentreOf(Find(button)));

    const std::vector<std::string> after = DriveUntil(driver, offer.next, 8.0f);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back(), offer.next);
}

INSTANTIATE_TEST_SUITE_P(Policies, OfferAnswers,
                         ::testing::Values(OfferCase{"Accept", app::bot::OfferPolicy::Accept,
                                                     "Offer", "offer", "resume"},
                                           OfferCase{"Decline", app::bot::OfferPolicy::Decline,
                                                     "Decline", "decline", "try again"}),
                         [](const ::testing::TestParamInfo<OfferCase>& info) {
                             return std::string(info.param.name);
                         });

struct EndingCase {
    const char* name;
    app::bot::OfferPolicy policy;
    // Deaths before the attempt ends; a revived player dies once more.
    int deaths;
    const char* result;
};

std::ostream& operator<<(std::ostream& out, const EndingCase& ending) {
    return out << ending.name;
}

class AttemptEndings : public screens_test::ScreensTest,
                       public ::testing::WithParamInterface<EndingCase> {};

// A run that dies is written up with what killed it and how it ended once the retry leaves the
// level: failed outright, or failed after a revive.
TEST_P(AttemptEndings, ADeathIsWrittenUpWithItsCauseWhenTheLevelIsLeft) {
    const EndingCase& ending = GetParam();
    RecordAdverts();
    LoadMainScene(2);
    game::PlayerScript::Instance->hooks.slapScan = {};
    app::bot::StreetScan street;
    app::bot::AttemptTracker tracker(7, street);
    app::bot::ScreenDriver driver(ending.policy, 1);
    std::optional<app::bot::LevelRecord> closed;
    int deaths = 0;
    int quietFrames = 0;
    for (int frame = 0; frame < 40 * FRAMES_PER_SECOND && !closed; ++frame) {
        game::PlayerScript* player = game::PlayerScript::Instance;
        if (game::GCM::Playing && player != nullptr && !player->dead && deaths < ending.deaths &&
            ++quietFrames > FRAMES_PER_SECOND) {
            player->DieOf("glove", true);
            ++deaths;
            quietFrames = 0;
        }
        if (const std::optional<app::bot::Tap> tap = driver.Choose(world)) {
            Tap(tap->at);
            world.StepFixed(tap->settleFrames);
        } else {
            world.StepFixed();
        }
        closed = tracker.Observe(0.0);
    }
    ASSERT_TRUE(closed) << "the attempt never closed";
    EXPECT_EQ(deaths, ending.deaths);
    EXPECT_EQ(closed->result, ending.result);
    EXPECT_EQ(closed->cause, "glove");
    EXPECT_EQ(closed->cl, 2);
    EXPECT_EQ(closed->seed, 7u);
    EXPECT_FALSE(closed->platform.has_value());
    EXPECT_GT(closed->frames, FRAMES_PER_SECOND);
}

INSTANTIATE_TEST_SUITE_P(
    Policies, AttemptEndings,
    ::testing::Values(EndingCase{"Declined", app::bot::OfferPolicy::Decline, 1, "fail"},
                      EndingCase{"RevivedThenDied", app::bot::OfferPolicy::Accept, 2,
                                 "revived-fail"}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

class ReadyButtons : public screens_test::ScreensTest {};

// The page lists these for a test to tap: the same buttons the bot would find by name.
TEST_F(ReadyButtons, AreTheButtonsTheBotFindsAndNoneOfAHiddenScreen) {
    game::CanvasScript& flow = LoadMainScene(0);
    world.StepFixed(2 * FRAMES_PER_SECOND);
    std::vector<const engine::Transform*> ready;
    app::bot::ScreenDriver::AddReadyButtons(flow.transform(), ready);
    ASSERT_FALSE(ready.empty()) << "the menu offers its buttons";
    for (const engine::Transform* button : ready) {
        EXPECT_EQ(
            app::bot::ScreenDriver::FindReadyButton(flow.transform(), button->gameObject().name),
            button)
            << button->gameObject().name;
    }

    flow.gameObject().SetActive(false);
    std::vector<const engine::Transform*> hidden;
    app::bot::ScreenDriver::AddReadyButtons(flow.transform(), hidden);
    EXPECT_TRUE(hidden.empty());
}

TEST(OfferPolicyName, ReadsTheCommandLineWords) {
    EXPECT_EQ(app::bot::ParseOfferPolicy("accept"), app::bot::OfferPolicy::Accept);
    EXPECT_EQ(app::bot::ParseOfferPolicy("decline"), app::bot::OfferPolicy::Decline);
    EXPECT_EQ(app::bot::ParseOfferPolicy("random"), app::bot::OfferPolicy::Random);
}

} // namespace
