/*
 * Plays whole scenes and checks what the back key and leaving the window do in each state. One
 * press acts on the topmost thing: it closes a panel, declines an offer, pauses or resumes the
 * run, or asks to quit on the bare menu. Tests open a level, bring up a panel by taps or by
 * killing the player, press back and read the result from the active objects and the game phase.
 * The last tests send application pause events, which share the pause screen with the key but
 * resume by themselves.
 */
#include "LiveLevel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/economy/OfflineDate.h"
#include "game/economy/OfflineEarningsManager.h"
#include "game/economy/ReviveScript.h"
#include "game/system/PauseScreen.h"
#include "game/system/PauseTuning.h"
#include "game/system/QuitPrompt.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

namespace screens_test {
namespace {

class BackKey : public LiveLevel {
protected:
    bool QuitAsked() { return Find("QuitPrompt/Popup").activeSelf(); }

    bool RevivePanelShown() { return Find("ReviveOverlay/Revive").activeSelf(); }

    // Tests the condition before each step and gives up silently after the given number of frames,
    // so callers must check the outcome themselves.
    void StepUntil(const std::function<bool()>& done, const int frames) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            world.StepFixed();
        }
    }

    // The games the SDK heard finish, from its analytics file.
    int GamesFinished() const {
        std::ifstream in(folder.path() / "analytics.jsonl");
        int finished = 0;
        for (std::string line; std::getline(in, line);) {
            // The file holds one JSON object per line. A line without an event name counts as
            // zero, and a file that cannot be opened gives a total of zero.
            finished += nlohmann::json::parse(line).value("event", "") == "game_finished" ? 1 : 0;
        }
        return finished;
    }

    float PlayerZ() const { return game::PlayerScript::Instance->transform().position().z; }
};

TEST_F(BackKey, ClosesTheSettingsThenAsksToQuitOnTheBareMenu) {
    OpenFromLoadingScene(0);
    Tap(CentreOf(Find("Menu/SettingsButton")));
    ASSERT_TRUE(Find("Settings").activeSelf());

    PressBack();
    EXPECT_FALSE(Find("Settings").activeSelf());
    EXPECT_FALSE(QuitAsked()) << "one press closes one panel";

    PressBack();
    EXPECT_TRUE(QuitAsked());
    PressBack();
    EXPECT_FALSE(QuitAsked()) << "back on the question answers no";

    // The question is raised afresh for each button, since No and the back key both close it.
    PressBack();
    Tap(CentreOf(Find("QuitPrompt/Popup/Card/No")));
    EXPECT_FALSE(QuitAsked());
    EXPECT_FALSE(world.quitRequested());

    PressBack();
    Tap(CentreOf(Find("QuitPrompt/Popup/Card/Yes")));
    EXPECT_TRUE(world.quitRequested());
    EXPECT_TRUE(game::GamePhase::Menu());
    EXPECT_FALSE(game::GCM::Playing) << "no tap on the question starts the run";
}

// From the second level on, a death is offered a revive.
TEST_F(BackKey, DeclinesTheReviveOfferOnceAndTheFailScreenFollows) {
    OpenFromLoadingScene(1);
    StartRun();
    // Death does not show the offer at once, so the test steps for up to a second until the panel
    // appears.
    game::PlayerScript::Instance->Die(false);
    StepUntil([this] { return RevivePanelShown(); }, FRAMES_PER_SECOND);
    ASSERT_TRUE(RevivePanelShown());
    // Counted just before the decline, so that the check below sees only what the decline adds.
    const int finishedBefore = GamesFinished();

    // The second press comes right after the first, to show that it cannot decline the offer again
    // and end the game twice.
    PressBack();
    PressBack();
    // Well before the countdown would have run out.
    StepUntil([] { return game::GamePhase::Fail(); }, FRAMES_PER_SECOND);
    EXPECT_TRUE(game::GamePhase::Fail());
    EXPECT_FALSE(RevivePanelShown());
    EXPECT_FALSE(game::ReviveScript::Instance->revived);
    PressBack();
    // A further second gives a late second ending time to reach the analytics file.
    world.StepFixed(FRAMES_PER_SECOND);
    EXPECT_EQ(GamesFinished(), finishedBefore + 1) << "declined once, the game ends once";
    EXPECT_TRUE(game::GamePhase::Fail());
}

TEST_F(BackKey, DeclinesTheOfflineEarningsThenAsksToQuit) {
    using namespace std::chrono_literals;
    const engine::WallTime lastVisit = engine::WallTime::Local(2026, 5, 1, 18, 0, 0, 2h);
    engine::WallTime now = lastVisit;
    now.instant += 65min;
    // The clock captures a copy of the time, so it stands still at 65 minutes after the last visit
    // however many frames are stepped.
    engine::Device::SetClock([now] { return now; });
    const std::string stored = game::OfflineDate::Encode(lastVisit);
    // The visit, the coins and the collect flag must be in place before the scene loads, because
    // the popup is decided while it opens.
    engine::PlayerPrefs::SetString(game::OfflineEarningsManager::LAST_COLLECT, stored);
    engine::PlayerPrefs::SetInt("coin", 100);
    game::OfflineEarningsManager::_canCollect = true;
    LoadMainScene(3);
    ASSERT_TRUE(Find("OfflineEarnings/Popup").activeSelf());

    PressBack();
    EXPECT_FALSE(Find("OfflineEarnings/Popup").activeSelf());
    EXPECT_FALSE(QuitAsked()) << "one press closes one panel";
    world.StepFixed(FRAMES_PER_SECOND);
    // The second stepped above leaves room for a payout to arrive, so an unchanged balance of 100
    // means that none was started.
    EXPECT_EQ(game::GCM::Instance->coinBalance(), 100) << "declined, nothing is paid";
    EXPECT_EQ(engine::PlayerPrefs::GetString(game::OfflineEarningsManager::LAST_COLLECT), stored)
        << "the time away keeps counting";
    PressBack();
    EXPECT_TRUE(QuitAsked());
    // The clock and the collect flag are global and would otherwise carry over into later tests.
    engine::Device::SetClock({});
    game::OfflineEarningsManager::_canCollect = true;
}

TEST_F(BackKey, DoesNothingWhileAnAdvertCountsDown) {
    OpenFromLoadingScene(1);
    StartRun();
    game::PlayerScript::Instance->Die(false);
    StepUntil([this] { return RevivePanelShown(); }, FRAMES_PER_SECOND);
    ASSERT_TRUE(RevivePanelShown());
    // The offer button grows in first.
    world.StepFixed(FRAMES_PER_SECOND / 2);
    Tap(CentreOf(Find("ReviveOverlay/Revive/Offer")));
    ASSERT_TRUE(game::Kelvari::IsAdvertShowing());

    // Neither press may close the advert or reach the revive panel behind it, where back would
    // decline the offer.
    PressBack();
    PressBack();
    EXPECT_TRUE(game::Kelvari::IsAdvertShowing());
    // Waits for the advert to run out by itself, for ten seconds at most. The second after it lets
    // the reward arrive.
    StepUntil([] { return !game::Kelvari::IsAdvertShowing(); }, 10 * FRAMES_PER_SECOND);
    world.StepFixed(FRAMES_PER_SECOND);
    EXPECT_TRUE(game::ReviveScript::Instance->revived) << "the watched video still revives";
    EXPECT_FALSE(game::GamePhase::Fail());
}

TEST_F(BackKey, PausesTheRunUntilResumedAfterACountdown) {
    OpenFromLoadingScene(0);
    StartRun();
    world.StepFixed(10);
    game::PauseScreen& pause = *game::PauseScreen::Instance;

    PressBack();
    ASSERT_TRUE(pause.paused());
    EXPECT_TRUE(Find("Pause/Panel").activeSelf());
    EXPECT_FALSE(game::GCM::Playing);
    // Read once the pause holds. Later comparisons are exact because not even a small drift is
    // allowed.
    const float stoppedAt = PlayerZ();
    world.StepFixed(2 * FRAMES_PER_SECOND);
    EXPECT_EQ(PlayerZ(), stoppedAt) << "the street stands still while paused";

    Tap(CentreOf(Find("Pause/Panel/Resume")));
    // The countdown takes the place of the Resume button inside the same panel, so the player
    // cannot tap it twice.
    EXPECT_TRUE(pause.countingDown());
    EXPECT_FALSE(Find("Pause/Panel/Resume").activeSelf());
    EXPECT_EQ(Find("Pause/Panel/Countdown").GetComponent<engine::Text>()->text(),
              std::to_string(game::RESUME_COUNT_FROM));
    // The number of counts times the seconds per count times the frame rate gives the countdown's
    // length in frames.
    const int countdownFrames =
        static_cast<int>(game::RESUME_COUNT_FROM * game::RESUME_STEP_SECONDS * FRAMES_PER_SECOND);
    // The end is bracketed: four frames short of it the run must still stand, and six more lead
    // just past it. Note that paused stays true while counting down and turns false only when the
    // run goes on.
    world.StepFixed(countdownFrames - 4);
    EXPECT_EQ(PlayerZ(), stoppedAt) << "no step is taken before the countdown ends";
    EXPECT_TRUE(pause.paused());
    world.StepFixed(6);
    EXPECT_FALSE(pause.paused());
    EXPECT_FALSE(Find("Pause/Panel").activeSelf());
    EXPECT_TRUE(game::GCM::Playing);
    world.StepFixed(10);
    EXPECT_GT(PlayerZ(), stoppedAt) << "the run goes on";
}

TEST_F(BackKey, OnThePausePanelResumes) {
    OpenFromLoadingScene(0);
    StartRun();
    PressBack();
    ASSERT_TRUE(game::PauseScreen::Instance->paused());
    PressBack();
    EXPECT_TRUE(game::PauseScreen::Instance->countingDown());
    // A press during the countdown neither cancels nor restarts it: two seconds later the run is
    // going.
    PressBack();
    world.StepFixed(2 * FRAMES_PER_SECOND);
    EXPECT_FALSE(game::PauseScreen::Instance->paused());
    EXPECT_TRUE(game::GCM::Playing);
}

class WindowAway : public BackKey {
protected:
    // A looping sound on the live scene, to hear whether leaving the window holds it.
    engine::AudioSource& LoopingSound() {
        engine::GameObject* speaker = world.CreateGameObject("Speaker");
        auto& source = *speaker->AddComponent<engine::AudioSource>();
        // 44100 samples at a rate of 44100 last one second, less than the tests run, so without
        // looping the sound would end by itself and could not show whether it was held.
        source.clip = engine::AudioClip::Create("hum", std::vector<float>(44100, 0.1f), 44100);
        source.loop = true;
        source.Play();
        world.StepFixed();
        return source;
    }
};

TEST_F(WindowAway, PausesTheRunAndItsSoundsAndComingBackCountsDown) {
    OpenFromLoadingScene(0);
    StartRun();
    engine::AudioSource& sound = LoopingSound();
    ASSERT_TRUE(sound.isPlaying());

    world.SendApplicationPause(true);
    world.StepFixed();
    // The event does the work of the key press: the run is paused through the same screen, and the
    // sounds are held as well.
    EXPECT_TRUE(game::PauseScreen::Instance->paused());
    EXPECT_TRUE(sound.isPaused());
    const float stoppedAt = PlayerZ();
    world.StepFixed(FRAMES_PER_SECOND);
    EXPECT_EQ(PlayerZ(), stoppedAt);

    world.SendApplicationPause(false);
    world.StepFixed();
    EXPECT_TRUE(game::PauseScreen::Instance->countingDown()) << "coming back resumes by itself";
    // Coming back starts the countdown but does not move the player yet.
    EXPECT_EQ(PlayerZ(), stoppedAt);
    world.StepFixed(2 * FRAMES_PER_SECOND);
    EXPECT_FALSE(game::PauseScreen::Instance->paused());
    EXPECT_FALSE(sound.isPaused());
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_GT(PlayerZ(), stoppedAt);
}

TEST_F(WindowAway, OnTheMenuHoldsOnlyTheSounds) {
    OpenFromLoadingScene(0);
    engine::AudioSource& sound = LoopingSound();
    world.SendApplicationPause(true);
    world.StepFixed();
    EXPECT_TRUE(sound.isPaused());
    // There is no run to stop on the menu, so the pause screen must stay out of it. The sound then
    // plays again right after the return, with no countdown.
    EXPECT_FALSE(game::PauseScreen::Instance->paused());
    EXPECT_FALSE(Find("Pause/Panel").activeSelf());
    world.SendApplicationPause(false);
    world.StepFixed();
    EXPECT_TRUE(sound.isPlaying());
    StartRun();
}

TEST_F(WindowAway, AfterAPauseByTheKeyComingBackWaitsForThePlayer) {
    OpenFromLoadingScene(0);
    StartRun();
    // The key's pause comes first and must win: the window event that follows may not turn it into
    // one that resumes by itself.
    PressBack();
    world.SendApplicationPause(true);
    world.StepFixed();
    world.SendApplicationPause(false);
    // Two seconds are enough for a countdown to finish, as in the test above, so a resume started
    // by mistake would show.
    world.StepFixed(2 * FRAMES_PER_SECOND);
    EXPECT_TRUE(game::PauseScreen::Instance->paused());
    EXPECT_FALSE(game::PauseScreen::Instance->countingDown());
    EXPECT_TRUE(Find("Pause/Panel/Resume").activeSelf());
}

} // namespace
} // namespace screens_test
