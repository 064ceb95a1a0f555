/*
 * Checks the delayed start of Kelvari: when the init-finished handlers are called, and when the
 * consent question shows. The tests set a delay, move time on by stepping the world, and count
 * calls. Replacing the world while keeping the folder plays the part of closing the program and
 * starting it again.
 */
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/sdk/Kelvari.h"
#include "support/PrefsFolder.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using game::Kelvari;

class Startup : public ::testing::Test {
protected:
    void StartSdk(float initDelay) {
        game::KelvariSettings settings;
        settings.dataDirectory = folder.path();
        settings.initDelay = initDelay;
        Kelvari::Initialize(settings);
    }

    testing_support::PrefsFolder folder;
    // Held by pointer so that a test can end one world and begin another over the same stored
    // data.
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
};

TEST_F(Startup, HandlerIsCalledOnceWhenTheDelayIsOver) {
    StartSdk(0.3f);
    int calls = 0;
    float calledAt = -1.0f;
    Kelvari::SubscribeOnInitFinishedEvent([&] {
        ++calls;
        calledAt = engine::Time::unscaledTime();
    });
    // These 17 steps must end short of the 0.3 second delay, and the 60 below must go well past
    // it.
    world->StepFixed(17);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Kelvari::IsInitialized());
    world->StepFixed(60);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Kelvari::IsInitialized());
    EXPECT_NEAR(calledAt, 0.3f, 0.02f);
}

TEST_F(Startup, SubscribingAfterStartUpCallsAtOnce) {
    StartSdk(0.1f);
    world->StepFixed(10);
    int calls = 0;
    Kelvari::SubscribeOnInitFinishedEvent([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    // Steps on to show that a handler called at once is not also kept for a later call.
    world->StepFixed(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(Startup, UnsubscribedHandlerIsNotCalledButOthersAre) {
    StartSdk(0.1f);
    int left = 0;
    int stayed = 0;
    const auto subscription = Kelvari::SubscribeOnInitFinishedEvent([&] { ++left; });
    Kelvari::SubscribeOnInitFinishedEvent([&] { ++stayed; });
    Kelvari::UnSubscribeOnInitFinishedEvent(subscription);
    world->StepFixed(10);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(stayed, 1);
}

TEST_F(Startup, HandlerMayLeaveAndAnotherMayJoinWhileBeingCalled) {
    StartSdk(0.1f);
    int first = 0;
    int joined = 0;
    // Declared ahead of the handler, which captures it by reference. It is assigned in time
    // because the delay is not over yet; after start-up the handler would run inside the
    // subscribing call, before the assignment.
    game::Kelvari::Subscription own;
    own = Kelvari::SubscribeOnInitFinishedEvent([&] {
        ++first;
        Kelvari::UnSubscribeOnInitFinishedEvent(own);
        Kelvari::SubscribeOnInitFinishedEvent([&] { ++joined; });
    });
    world->StepFixed(10);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(joined, 1);
}

TEST_F(Startup, ConsentShowsAtTheFirstStartUpOnlyUntilAnswered) {
    StartSdk(0.1f);
    EXPECT_FALSE(Kelvari::IsConsentShowing());
    world->StepFixed(10);
    EXPECT_TRUE(Kelvari::IsConsentShowing());
    Kelvari::AnswerConsent(false);
    EXPECT_FALSE(Kelvari::IsConsentShowing());

    // The next start of the program remembers the answer, whatever it was.
    world.reset();
    world = std::make_unique<engine::World>();
    StartSdk(0.1f);
    world->StepFixed(10);
    // Shows that start-up did finish, so the missing consent question is not just one that has yet
    // to appear.
    EXPECT_TRUE(Kelvari::IsInitialized());
    EXPECT_FALSE(Kelvari::IsConsentShowing());
}

TEST_F(Startup, ConsentLeftUnansweredShowsAgainAtTheNextStart) {
    // With no delay, start-up is over when Initialize returns, so no step is needed.
    StartSdk(0.0f);
    EXPECT_TRUE(Kelvari::IsConsentShowing());
    // Ends the old world before the next one is built; assigning straight away would have both
    // alive for a moment.
    world.reset();
    world = std::make_unique<engine::World>();
    StartSdk(0.0f);
    EXPECT_TRUE(Kelvari::IsConsentShowing());
}

} // namespace
