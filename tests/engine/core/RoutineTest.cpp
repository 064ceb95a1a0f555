/*
 * Exercises the coroutines that components run: when they start and resume, how timed and
 * conditional waits end, and how stopping, exceptions and the loss of their object finish them.
 * Coroutines append entries to a log while a test steps the world, and the log is then compared
 * whole, which checks order and frame together. A guard inside a coroutine sets a flag when its
 * frame is freed. Logs and flags are declared ahead of the world, because destroying it can still
 * write to them.
 */
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <list>
#include <stdexcept>

namespace {

using Log = std::vector<std::string>;

// Sets its flag when destroyed: a routine holding one shows when its frame is freed.
struct FrameGuard {
    explicit FrameGuard(bool& freed) : freed(freed) { freed = false; }
    ~FrameGuard() { freed = true; }
    // Held by reference, so the bool has to outlive the coroutine frame that contains the guard.
    bool& freed;
};

// Owns routines that note "what@frame" into a log kept outside, so it outlives the runner.
struct Runner : engine::Component {
    explicit Runner(Log& log) : log(log) {}

    void Note(const std::string& what) {
        log.push_back(what + "@" + std::to_string(engine::Time::frameCount()));
    }
    void Update() override {
        if (noteUpdates) {
            Note("Update");
        }
    }
    void LateUpdate() override {
        if (noteUpdates) {
            Note("LateUpdate");
        }
    }

    // With a count of 2 it ticks during the start call and on frame 1, then notes "done" on frame
    // 2.
    engine::Routine Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Note("tick");
            co_await engine::NextFrame();
        }
        Note("done");
    }
    // The name is taken by value, so the coroutine frame keeps its own copy after the caller's
    // temporary is gone. The flag stays a reference and must outlive the frame.
    engine::Routine Forever(std::string name, bool& freed) {
        const FrameGuard guard(freed);
        for (;;) {
            Note(name);
            co_await engine::NextFrame();
        }
    }
    // Taking the awaiter by value stores it in the coroutine frame, so it lasts for as long as the
    // routine is suspended on it.
    engine::Routine Wait(engine::detail::WaitAwaiter wait) {
        co_await std::move(wait);
        Note("resumed");
    }
    // Outer, Middle and Inner form a chain in which only Inner waits for frames; the other two
    // stay suspended until the routine they await has finished.
    engine::Routine Outer() {
        Note("outer-begin");
        co_await Middle();
        Note("outer-end");
    }
    engine::Routine Middle() {
        Note("middle-begin");
        co_await Inner();
        Note("middle-end");
    }
    engine::Routine Inner() {
        Note("inner-begin");
        co_await engine::NextFrame();
        Note("inner-mid");
        co_await engine::NextFrame();
        Note("inner-end");
    }

    Log& log;
    // Off by default, so that most tests see only the entries of their routines.
    bool noteUpdates = false;
};

// Takes the log and no component, so it would not touch the component whose OnDestroy tries to
// start it.
engine::Routine NoteEveryFrame(Log& log, std::string what) {
    for (;;) {
        log.push_back(what);
        co_await engine::NextFrame();
    }
}

// Tries to start a routine from its OnDestroy, when its routines have been stopped already.
struct StartsWhenDestroyed : engine::Component {
    StartsWhenDestroyed(Log& log, engine::RoutineHandle& started) : log(log), started(started) {}
    void OnDestroy() override { started = StartRoutine(NoteEveryFrame(log, "late")); }
    Log& log;
    // Refers to a handle in the test, which can still be read after this component has been
    // destroyed.
    engine::RoutineHandle& started;
};

class RoutineTest : public ::testing::Test {
protected:
    // Adds a Runner to the given object, or to a new one named "runner" when none is given.
    Runner* AddRunner(engine::GameObject* object = nullptr) {
        return (object != nullptr ? object : world.CreateGameObject("runner"))
            ->AddComponent<Runner>(log);
    }

    // A flag that outlives the world, for guards of routines still running at tear-down.
    bool& Flag() { return flags.emplace_back(false); }

    Log log; // outlives the world, whose tear-down still logs
    // A list, because adding a flag must not move those already handed out by reference; a
    // vector<bool> could not give out a real bool& at all.
    std::list<bool> flags;
    // Declared last and so destroyed first, while the log and the flags that its routines refer to
    // still exist.
    engine::World world;
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenOncePerFrame) {
    Runner* runner = AddRunner();
    runner->StartRoutine(runner->Frames(2));
    // No frame has been stepped yet, so this entry can only come from the start call itself.
    EXPECT_EQ(log, Log{"tick@0"});

    world.StepFixed(3);
    EXPECT_EQ(log, (Log{"tick@0", "tick@1", "done@2"}));
}

TEST_F(RoutineTest, ResumesAfterUpdateAndBeforeLateUpdate) {
    Runner* runner = AddRunner();
    bool& freed = Flag();
    runner->StartRoutine(runner->Forever("routine", freed));
    runner->noteUpdates = true;
    // Drops the "routine@0" entry written by the start, leaving just the order within frame 1.
    log.clear();

    world.StepFixed();
    EXPECT_EQ(log, (Log{"Update@1", "routine@1", "LateUpdate@1"}));
}

// The expected frame is the wait divided by what one frame adds to the clock in use. At half speed
// a frame adds 1/120 s of game time, so 0.5 s takes 60 frames, while on the real-time clock it
// still takes 30. A wait of zero still costs one frame.
struct TimedWait {
    const char* name;
    bool realTime;
    float timeScale;
    float seconds;
    int resumeFrame; // 0: not within 200 frames
};

class TimedWaitTest : public ::testing::TestWithParam<TimedWait> {};

TEST_P(TimedWaitTest, ResumesOnTheFirstFrameTheTimeHasPassed) {
    Log log;
    engine::World world;
    const TimedWait& wait = GetParam();
    engine::Time::SetTimeScale(wait.timeScale);
    Runner* runner = world.CreateGameObject("runner")->AddComponent<Runner>(log);
    runner->StartRoutine(runner->Wait(wait.realTime ? engine::WaitForSecondsRealtime(wait.seconds)
                                                    : engine::WaitForSeconds(wait.seconds)));
    // Stops at the first entry. The limit ends the paused case, which logs nothing, and lies far
    // beyond the longest expected wait of 60 frames.
    for (int frame = 1; frame <= 200 && log.empty(); ++frame) {
        world.StepFixed();
    }
    EXPECT_EQ(log,
              wait.resumeFrame == 0 ? Log{} : Log{"resumed@" + std::to_string(wait.resumeFrame)});
}

// Frames are 1/60 s of unscaled time.
INSTANTIATE_TEST_SUITE_P(
    Routine, TimedWaitTest,
    ::testing::Values(TimedWait{"GameTime", false, 1.0f, 0.5f, 30},
                      TimedWait{"GameTimeAtHalfSpeed", false, 0.5f, 0.5f, 60},
                      TimedWait{"GameTimeAtDoubleSpeed", false, 2.0f, 0.5f, 15},
                      TimedWait{"GameTimePaused", false, 0.0f, 0.5f, 0},
                      TimedWait{"NoGameTimeIsTheNextFrame", false, 1.0f, 0.0f, 1},
                      TimedWait{"RealTime", true, 1.0f, 0.5f, 30},
                      TimedWait{"RealTimeAtHalfSpeed", true, 0.5f, 0.5f, 30},
                      TimedWait{"RealTimePaused", true, 0.0f, 0.5f, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, WaitUntilResumesOnTheFrameItsConditionHolds) {
    Runner* runner = AddRunner();
    bool open = false;
    // The condition captures the flag by reference, so it sees the change made between steps.
    runner->StartRoutine(runner->Wait(engine::WaitUntil([&open] { return open; })));
    world.StepFixed(3);
    EXPECT_TRUE(log.empty());

    // Set after frame 3, so frame 4 is the first on which the condition can hold; the second step
    // shows that the routine resumes just once.
    open = true;
    world.StepFixed(2);
    EXPECT_EQ(log, Log{"resumed@4"});
}

TEST_F(RoutineTest, NestedRoutinesRunInsideTheirCallerInOrder) {
    Runner* runner = AddRunner();
    // Entering a nested routine costs no frame, which puts all three "begin" entries on frame 0.
    // Returning costs none either: once Inner ends on frame 2, both callers finish on that same
    // frame.
    runner->StartRoutine(runner->Outer());
    world.StepFixed(4);
    EXPECT_EQ(log, (Log{"outer-begin@0", "middle-begin@0", "inner-begin@0", "inner-mid@1",
                        "inner-end@2", "middle-end@2", "outer-end@2"}));
}

// One way to end, or fail to end, a running routine. The act is applied between two steps, and the
// two results tell whether the routine kept ticking and whether its frame was released.
struct Ending {
    const char* name;
    std::function<void(Runner&)> act;
    int ticksAfter; // over the three frames after the act
    bool frameFreed;
};

class EndingTest : public ::testing::TestWithParam<Ending> {};

TEST_P(EndingTest, RoutinesEndWithTheirObjectNotWithTheirComponent) {
    Log log;
    bool freed = false; // before the world: the guard may only go with it
    engine::World world;
    engine::GameObject* parent = world.CreateGameObject("parent");
    Runner* runner =
        world.CreateGameObject("runner", &parent->transform())->AddComponent<Runner>(log);
    runner->StartRoutine(runner->Forever("tick", freed));
    // Brings the routine to its second wait before the act. The clear that follows removes tick@0
    // and tick@1, so the count covers only later frames.
    world.StepFixed();
    log.clear();

    // The routine is suspended here, so any tick counted afterwards comes from the three steps
    // below.
    GetParam().act(*runner);
    world.StepFixed(3);

    EXPECT_EQ(static_cast<int>(log.size()), GetParam().ticksAfter) << testing::PrintToString(log);
    EXPECT_EQ(freed, GetParam().frameFreed);
}

INSTANTIATE_TEST_SUITE_P(
    Routine, EndingTest,
    ::testing::Values(
        // A deferred destroy lets the routine run once more in that frame.
        Ending{"DestroyingTheObject", [](Runner& runner) { engine::Destroy(&runner.gameObject()); },
               1, true},
        Ending{"DestroyingTheComponent", [](Runner& runner) { engine::Destroy(&runner); }, 1, true},
        Ending{"DeactivatingTheObject",
               [](Runner& runner) { runner.gameObject().SetActive(false); }, 0, true},
        Ending{"DeactivatingTheParent",
               [](Runner& runner) { runner.transform().parent()->gameObject().SetActive(false); },
               0, true},
        Ending{"ReactivatingDoesNotRestart",
               [](Runner& runner) {
                   // Deactivating already ends the routine, so activating again straight away
                   // finds nothing to resume.
                   runner.gameObject().SetActive(false);
                   runner.gameObject().SetActive(true);
               },
               0, true},
        Ending{"DisablingTheComponentKeepsItRunning",
               [](Runner& runner) { runner.SetEnabled(false); }, 3, false},
        Ending{"StopAllRoutines", [](Runner& runner) { runner.StopAllRoutines(); }, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Stops itself through its handle on the given tick, then waits once more.
engine::Routine StopsItself(Runner& runner, engine::RoutineHandle& self, int stopOnTick,
                            bool& freed) {
    const FrameGuard guard(freed);
    for (int tick = 0;; ++tick) {
        // For a stop on tick 2, tick 0 passes during the start and tick 1 on frame 1. On frame 2
        // the routine notes "tick", stops itself, notes "stopped", and does not return from the
        // wait below.
        if (tick == stopOnTick) {
            runner.StopRoutine(self);
            runner.Note("stopped");
        }
        co_await engine::NextFrame();
        runner.Note("tick");
    }
}

TEST_F(RoutineTest, StoppingItselfEndsAtItsNextWait) {
    Runner* runner = AddRunner();
    engine::RoutineHandle handle;
    bool& freed = Flag();
    // The routine runs to its first wait before StartRoutine returns, when the handle is not yet
    // assigned. It therefore holds the handle by reference and reads it two frames later.
    handle = runner->StartRoutine(StopsItself(*runner, handle, 2, freed));
    world.StepFixed(5);
    // Code after the stop runs up to the wait, as the routine holds the call stack.
    EXPECT_EQ(log, (Log{"tick@1", "tick@2", "stopped@2"}));
    // The frame really is released, not just left suspended for good.
    EXPECT_TRUE(freed);
    EXPECT_FALSE(world.routines().IsRunning(handle));
}

// Starts a routine that stops the one that started it, while that one is still running.
engine::Routine StopsItsStarter(Runner& runner, engine::RoutineHandle starter) {
    // The starter is still on the call stack, beneath StartRoutine, so its frame cannot be
    // destroyed at this point. It carries on to its own next wait and ends there.
    runner.StopRoutine(starter);
    for (;;) {
        runner.Note("child");
        co_await engine::NextFrame();
    }
}

engine::Routine Starter(Runner& runner, engine::RoutineHandle& self, bool& freed) {
    const FrameGuard guard(freed);
    // Gives the test time to assign the handle, which is read only after this wait.
    co_await engine::NextFrame();
    runner.StartRoutine(StopsItsStarter(runner, self));
    runner.Note("starter-after-start");
    co_await engine::NextFrame();
    // Would show up in the log if the stop had not taken effect.
    runner.Note("starter-resumed");
}

TEST_F(RoutineTest, ARoutineItStartedCanStopIt) {
    Runner* runner = AddRunner();
    engine::RoutineHandle starter;
    bool& freed = Flag();
    starter = runner->StartRoutine(Starter(*runner, starter, freed));
    world.StepFixed(3);
    // The child's entry comes first on frame 1 because StartRoutine runs it up to its first wait
    // before returning to the starter.
    EXPECT_EQ(log, (Log{"child@1", "starter-after-start@1", "child@2", "child@3"}));
    EXPECT_TRUE(freed);
}

engine::Routine StopsTheTop(Runner& runner, engine::RoutineHandle& top, bool& freed) {
    const FrameGuard guard(freed);
    co_await engine::NextFrame();
    // The handle belongs to the outermost routine, yet the code running is the nested one. The
    // stop takes hold at the nested routine's next wait and ends both.
    runner.StopRoutine(top);
    co_await engine::NextFrame();
    runner.Note("nested-resumed");
}

engine::Routine Top(Runner& runner, engine::RoutineHandle& self, bool& nestedFreed, bool& freed) {
    const FrameGuard guard(freed);
    // The caller is suspended here when the stop comes, so its guard can fire only if the whole
    // chain is destroyed.
    co_await StopsTheTop(runner, self, nestedFreed);
    runner.Note("top-resumed");
}

TEST_F(RoutineTest, ANestedRoutineCanStopTheWholeChain) {
    Runner* runner = AddRunner();
    engine::RoutineHandle top;
    bool& nestedFreed = Flag();
    bool& topFreed = Flag();
    top = runner->StartRoutine(Top(*runner, top, nestedFreed, topFreed));
    world.StepFixed(4);
    // Empty means that neither the nested routine nor its caller got past the wait after the stop.
    EXPECT_TRUE(log.empty()) << testing::PrintToString(log);
    EXPECT_TRUE(nestedFreed);
    EXPECT_TRUE(topFreed);
}

TEST_F(RoutineTest, AConditionMayStopItsOwnRoutine) {
    Runner* runner = AddRunner();
    engine::RoutineHandle handle;
    handle = runner->StartRoutine(runner->Wait(engine::WaitUntil([&] {
        runner->StopRoutine(handle);
        // Returning true would normally end the wait, but the stop made just before takes
        // precedence and "resumed" is not logged.
        return true;
    })));
    world.StepFixed(2);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(world.routines().IsRunning(handle));
}

engine::Routine Throws(Runner& runner, bool& freed) {
    const FrameGuard guard(freed);
    // Waiting first makes the exception surface while the world is stepping, not inside
    // StartRoutine.
    co_await engine::NextFrame();
    runner.Note("throwing");
    throw std::runtime_error("the wheel came off");
}

engine::Routine AwaitsAThrower(Runner& runner, bool& nestedFreed, bool catchIt) {
    if (catchIt) {
        try {
            // The nested routine's exception comes out of this co_await, so an ordinary try block
            // in the caller can catch it, even a frame after the call began.
            co_await Throws(runner, nestedFreed);
        } catch (const std::runtime_error& error) {
            runner.Note(std::string("caught ") + error.what());
        }
    } else {
        co_await Throws(runner, nestedFreed);
    }
    co_await engine::NextFrame();
    // Reached only when the exception was caught; otherwise it has already ended this routine too.
    runner.Note("caller-went-on");
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsTheRoutineOnly) {
    const testing_support::LogCapture capture;
    Runner* runner = AddRunner();
    bool& throwerFreed = Flag();
    bool& siblingFreed = Flag();
    // Started ahead of its sibling and so resumed ahead of it: "sibling@1" following "throwing@1"
    // shows that the exception does not cut the frame short for the others.
    const engine::RoutineHandle thrower = runner->StartRoutine(Throws(*runner, throwerFreed));
    runner->StartRoutine(runner->Forever("sibling", siblingFreed));
    world.StepFixed(2);

    EXPECT_EQ(log, (Log{"sibling@0", "throwing@1", "sibling@1", "sibling@2"}));
    // The line has to name the component type and the object as well as the exception, so that the
    // failing routine can be found.
    EXPECT_NE(capture.LineWith({"error", "Runner", "'runner'", "the wheel came off"}), "");
    EXPECT_FALSE(world.routines().IsRunning(thrower));
    EXPECT_TRUE(throwerFreed);
}

TEST_F(RoutineTest, AThrowingWaitConditionEndsItsRoutine) {
    const testing_support::LogCapture capture;
    Runner* runner = AddRunner();
    bool& siblingFreed = Flag();
    // Here the exception comes from the condition, which the engine calls while the routine is
    // suspended, and not from the routine's own body.
    const engine::RoutineHandle waiter = runner->StartRoutine(runner->Wait(
        engine::WaitUntil([]() -> bool { throw std::runtime_error("no such lever"); })));
    runner->StartRoutine(runner->Forever("sibling", siblingFreed));
    world.StepFixed(2);

    EXPECT_EQ(log, (Log{"sibling@0", "sibling@1", "sibling@2"}));
    EXPECT_NE(capture.LineWith({"error", "no such lever"}), "");
    EXPECT_FALSE(world.routines().IsRunning(waiter));
}

TEST_F(RoutineTest, ANestedExceptionEndsItsCallerUnlessCaught) {
    // Both passes share one world, so frame numbers keep rising and the expected entries are
    // worked out from the current count.
    for (const bool catchIt : {false, true}) {
        SCOPED_TRACE(catchIt ? "caught" : "not caught");
        log.clear();
        // A new capture for each pass keeps the line logged in the first out of the count for the
        // second.
        const testing_support::LogCapture capture;
        Runner* runner = AddRunner();
        bool& nestedFreed = Flag();
        const engine::RoutineHandle caller =
            runner->StartRoutine(AwaitsAThrower(*runner, nestedFreed, catchIt));
        world.StepFixed(3);

        // Three steps were made, so the first of them was two frames ago: with a count of 3 the
        // throw falls on frame 1 and the caught caller goes on in frame 2. In the second pass
        // these are frames 4 and 5.
        const std::string start = std::to_string(engine::Time::frameCount() - 2);
        const std::string next = std::to_string(engine::Time::frameCount() - 1);
        const Log expected = catchIt
                                 ? Log{"throwing@" + start, "caught the wheel came off@" + start,
                                       "caller-went-on@" + next}
                                 : Log{"throwing@" + start};
        EXPECT_EQ(log, expected);
        EXPECT_TRUE(nestedFreed);
        EXPECT_FALSE(world.routines().IsRunning(caller));
        const auto lines = capture.Lines();
        // The uncaught exception passes through two coroutines but must be reported once; a caught
        // one is not reported at all.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) {
                                    return line.find("the wheel came off") != std::string::npos;
                                }),
                  catchIt ? 0 : 1)
            << "logged once, by the routine it ended";
    }
}

TEST_F(RoutineTest, NoRoutineStartsOnAnInactiveOrDyingObject) {
    const testing_support::LogCapture capture;
    engine::GameObject* asleep = world.CreateGameObject("asleep");
    asleep->SetActive(false);
    Runner* sleeper = AddRunner(asleep);
    bool& freed = Flag();
    // The refused routine must not run even its first stretch, which the empty log at the end
    // confirms.
    EXPECT_FALSE(sleeper->StartRoutine(sleeper->Forever("sleeper", freed)));
    EXPECT_NE(capture.LineWith({"warning", "asleep"}), "");

    // Begins with a made-up value, not the default, so the empty handle expected below has to come
    // from the attempt in OnDestroy.
    engine::RoutineHandle startedWhileDying{99};
    engine::GameObject* dying = world.CreateGameObject("dying");
    dying->AddComponent<StartsWhenDestroyed>(log, startedWhileDying);
    engine::Destroy(dying);
    world.StepFixed(3);

    EXPECT_FALSE(startedWhileDying);
    EXPECT_TRUE(log.empty()) << testing::PrintToString(log);
    // Refused routines must not stay registered either.
    EXPECT_EQ(world.routines().runningCount(), 0u);
}

} // namespace
