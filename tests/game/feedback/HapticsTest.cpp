/*
 * Drives the game's static haptics calls and reads back, from the engine's recorder, which pulses
 * got through and when. Some calls record their pulse at once, others run patterns over many
 * frames, so those tests step the world before they look. Two things can hold a pulse back: the
 * game manager's HasHaptics setting and, on the phone, a minimum spacing between pulses. The
 * recorder is engine-wide and tests compare its whole contents, so they depend on it being empty
 * when a test starts.
 */
#include "engine/haptics/Haptics.h"

#include "game/feedback/FeedbackFixture.h"
#include "game/feedback/Haptics.h"

#include <functional>
#include <optional>
#include <vector>

namespace {

using engine::HapticType;
using feedback_test::FeedbackTest;

class HapticsTest : public FeedbackTest {
protected:
    // The base constructor has already made the world and the game manager, so the component joins
    // a scene where haptics are on.
    HapticsTest() { haptics = world.CreateGameObject("Haptics")->AddComponent<game::Haptics>(); }

    static std::vector<HapticType> Played() { return engine::Haptics::recorder().types(); }
    static int Count(HapticType type) { return engine::Haptics::recorder().Count(type); }

    game::Haptics* haptics = nullptr;
};

struct Operation {
    const char* name;
    // Takes no arguments: each row's lambda fixes them, which is how SuccessHaptic can appear once
    // soft and once not.
    std::function<void()> call;
};

void PrintTo(const Operation& operation, std::ostream* out) {
    *out << operation.name;
}

class EveryOperation : public HapticsTest, public ::testing::WithParamInterface<Operation> {};

TEST_P(EveryOperation, StartsNothingWithHapticsOff) {
    gcm->HasHaptics = false;
    GetParam().call();
    // Two seconds, 120 frames, so that a pattern which wrongly started would have time to record
    // its later pulses too.
    Seconds(2.0f);
    EXPECT_TRUE(Played().empty());
    // A refused call must not leave the flag set, since a set flag makes SuccessVibration ignore
    // further calls.
    EXPECT_FALSE(haptics->vibrating);
}

// A scene without the component, or one whose component is gone, simply does not vibrate.
TEST_P(EveryOperation, StartsNothingOnceTheInstanceIsGone) {
    world.Destroy(&haptics->gameObject());
    // The destruction needs a frame to take effect. From here on the haptics pointer must not be
    // used, which is why this test reads only the recorder.
    Frames(1);
    ASSERT_EQ(game::Haptics::Instance, nullptr);
    GetParam().call();
    Seconds(2.0f);
    EXPECT_TRUE(Played().empty());
}

// The counterpart of the two tests above: an operation that never played anything would pass both
// of them.
TEST_P(EveryOperation, PlaysSomethingWithHapticsOn) {
    GetParam().call();
    Seconds(2.0f);
    EXPECT_FALSE(Played().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Haptics, EveryOperation,
    ::testing::Values(Operation{"vibrate", [] { game::Haptics::HapticVibrate(2); }},
                      Operation{"rigid", [] { game::Haptics::HapticRigid(); }},
                      Operation{"new soft", [] { game::Haptics::NewHapticVibrate(true); }},
                      Operation{"accelerate", [] { game::Haptics::AccelerateHaptic(); }},
                      Operation{"soft success", [] { game::Haptics::SuccessHaptic(true); }},
                      Operation{"success", [] { game::Haptics::SuccessHaptic(false); }},
                      Operation{"failure", [] { game::Haptics::FailureHaptic(); }},
                      Operation{"success vibration", [] { game::Haptics::SuccessVibration(4); }}));

struct IntensityCase {
    int intensity;
    // Empty means that the intensity must record nothing at all.
    std::optional<HapticType> played;
};

class Intensity : public HapticsTest, public ::testing::WithParamInterface<IntensityCase> {};

TEST_P(Intensity, MapsToItsEffect) {
    game::Haptics::HapticVibrate(GetParam().intensity);
    // Read without stepping a frame, so the pulse has to be recorded inside the call itself.
    const std::vector<HapticType> played = Played();
    if (GetParam().played) {
        EXPECT_EQ(played, std::vector<HapticType>{*GetParam().played});
    } else {
        EXPECT_TRUE(played.empty());
    }
}

// The outer rows pin the edges: -1 plays nothing, while 9, beyond the last distinct step, plays
// the same as 4.
INSTANTIATE_TEST_SUITE_P(Haptics, Intensity,
                         ::testing::Values(IntensityCase{-1, std::nullopt},
                                           IntensityCase{0, HapticType::Selection},
                                           IntensityCase{1, HapticType::LightImpact},
                                           IntensityCase{2, HapticType::MediumImpact},
                                           IntensityCase{3, HapticType::HeavyImpact},
                                           IntensityCase{4, HapticType::Vibration},
                                           IntensityCase{9, HapticType::Vibration}));

TEST_F(HapticsTest, OnThePhoneTwoPulsesInOneFrameGiveOne) {
    OnThePhone();
    game::Haptics::HapticVibrate(2);
    game::Haptics::HapticVibrate(3);
    // The second pulse is dropped, not queued: HeavyImpact doesn't turn up in the later list
    // either.
    EXPECT_EQ(Played(), std::vector<HapticType>{HapticType::MediumImpact});
    // Still inside the spacing a frame later; through again once it has passed.
    Frames(1);
    game::Haptics::HapticRigid();
    // Seven frames after the first pulse, about 0.117 s, the spacing is over. The rigid pulse
    // refused in between has not extended it.
    Frames(6);
    game::Haptics::FailureHaptic();
    EXPECT_EQ(Played(), (std::vector<HapticType>{HapticType::MediumImpact, HapticType::Failure}));
}

TEST_F(HapticsTest, OnTheDesktopEveryPulseGoesThrough) {
    game::Haptics::HapticVibrate(2);
    game::Haptics::HapticVibrate(3);
    EXPECT_EQ(Played(),
              (std::vector<HapticType>{HapticType::MediumImpact, HapticType::HeavyImpact}));
}

// The pattern has to be slow enough for the phone's spacing, or some of its own pulses would be
// dropped. Six pulses 0.1 s apart take about half a second, so one second covers them all.
TEST_F(HapticsTest, BoosterPatternKeepsItsSixPulsesOnThePhone) {
    OnThePhone();
    game::Haptics::AccelerateHaptic();
    Seconds(1.0f);
    EXPECT_EQ(Count(HapticType::SoftImpact), 6);
    const auto& events = engine::Haptics::recorder().events();
    for (size_t i = 1; i < events.size(); ++i) {
        EXPECT_NEAR(events[i].time - events[i - 1].time, 0.1f, 0.02f);
    }
}

TEST_F(HapticsTest, RunningPatternsOutliveTheSettingButSoftSuccessChecksEachPulse) {
    game::Haptics::AccelerateHaptic();
    game::Haptics::SuccessVibration(2);
    game::Haptics::SuccessHaptic(true);
    Frames(1);
    gcm->HasHaptics = false;
    Seconds(2.0f);
    // All six pulses of the accelerate pattern arrive, plus the first of the two soft success
    // pulses; the second falls due after the setting went off and is skipped. SuccessVibration(2)
    // still gives its 2 + 1 Success pulses and the closing LightImpact.
    EXPECT_EQ(Count(HapticType::SoftImpact), 6 + 1);
    EXPECT_EQ(Count(HapticType::Success), 3);
    EXPECT_EQ(Count(HapticType::LightImpact), 1);
    EXPECT_FALSE(haptics->vibrating);
}

TEST_F(HapticsTest, SecondSuccessVibrationWhileOneRunsIsIgnored) {
    const int times = 4;
    game::Haptics::SuccessVibration(times);
    EXPECT_TRUE(haptics->vibrating);
    Frames(10);
    game::Haptics::SuccessVibration(times);
    // Starts at 10 for the frames already run above. The limit of 200 ends the loop if the flag
    // never clears.
    int frames = 10;
    while (haptics->vibrating && frames < 200) {
        Frames(1);
        ++frames;
    }
    // One pulse more than asked for: with 4, five are recorded. Had the second call started a run
    // of its own, there would be more.
    EXPECT_EQ(Count(HapticType::Success), times + 1);
    EXPECT_EQ(Played().back(), HapticType::LightImpact);
    // Four random gaps of 8 to 17 frames and the closing 20.
    EXPECT_GE(frames, times * 8 + 20);
    EXPECT_LE(frames, times * 17 + 20);

    // With the flag clear a new call is accepted, and its first pulse is recorded before any frame
    // passes: 4 + 2 = 6 in total.
    game::Haptics::SuccessVibration(1);
    EXPECT_EQ(Count(HapticType::Success), times + 2);
}

TEST_F(HapticsTest, SoftSuccessIsTwoSoftPulsesSixFramesApart) {
    game::Haptics::SuccessHaptic(true);
    Frames(10);
    const auto& events = engine::Haptics::recorder().events();
    // Asserted, not expected, because the next line indexes two events.
    ASSERT_EQ(Played(), (std::vector<HapticType>{HapticType::SoftImpact, HapticType::SoftImpact}));
    EXPECT_EQ(events[1].frame - events[0].frame, 6);
}

} // namespace
