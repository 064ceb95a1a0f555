/*
 * Checks haptic pulses from the call that plays them to what can be observed: the recorder's
 * events and the screen shake. The static Haptics calls act on the current World, so most tests
 * create one first; stepping it advances the frame and time stamped on pulses and moves the shake
 * along.
 */
#include "engine/haptics/Haptics.h"

#include "engine/core/World.h"
#include "engine/haptics/HapticPulse.h"
#include "engine/haptics/HapticsService.h"
#include "engine/time/Time.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

namespace {

using engine::Haptics;
using engine::HapticType;

TEST(Haptics, RecorderKeepsEveryPulseWithItsTimeAndFrame) {
    engine::World world;
    Haptics::Play(HapticType::MediumImpact);
    // Six fixed steps make the 0.1 seconds expected below, so one step is 1/60 second.
    world.StepFixed(6);
    Haptics::Play(HapticType::Success);
    Haptics::Vibrate();
    const auto& events = Haptics::recorder().events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(Haptics::recorder().types(),
              (std::vector<HapticType>{HapticType::MediumImpact, HapticType::Success,
                                       HapticType::Vibration}));
    EXPECT_EQ(events[0].frame, 0);
    EXPECT_FLOAT_EQ(events[0].time, 0.0f);
    EXPECT_EQ(events[1].frame, 6);
    EXPECT_NEAR(events[1].time, 0.1f, 1e-5f);
    EXPECT_EQ(Haptics::recorder().Count(HapticType::Success), 1);
}

TEST(Haptics, EachWorldHasItsOwnRecorder) {
    engine::World first;
    Haptics::Play(HapticType::HeavyImpact);
    {
        // While second exists it is the current world; once the scope destroys it, first is
        // current again with its own events untouched.
        engine::World second;
        EXPECT_TRUE(Haptics::recorder().events().empty());
        Haptics::Play(HapticType::Selection);
    }
    EXPECT_EQ(Haptics::recorder().types(), std::vector<HapticType>{HapticType::HeavyImpact});
}

TEST(Haptics, PulsesGrowFromSelectionToHeavyImpact) {
    const HapticType ladder[] = {HapticType::Selection, HapticType::LightImpact,
                                 HapticType::MediumImpact, HapticType::HeavyImpact};
    for (size_t i = 1; i < std::size(ladder); ++i) {
        EXPECT_GT(engine::PulseFor(ladder[i]).strength, engine::PulseFor(ladder[i - 1]).strength)
            << engine::HapticTypeName(ladder[i]);
        EXPECT_GT(engine::PulseFor(ladder[i]).shake, engine::PulseFor(ladder[i - 1]).shake);
    }
    EXPECT_GT(engine::PulseFor(HapticType::Vibration).milliseconds,
              engine::PulseFor(HapticType::Failure).milliseconds);
}

TEST(Haptics, ScreenShakeStaysStillUntilTurnedOn) {
    engine::World world;
    Haptics::Play(HapticType::HeavyImpact);
    world.StepFixed(2);
    EXPECT_EQ(Haptics::screenShakeOffset(), glm::vec3(0.0f));
}

TEST(Haptics, ScreenShakeJoltsOnAPulseAndCalmsDown) {
    engine::World world;
    Haptics::SetScreenShake(true);
    Haptics::Play(HapticType::HeavyImpact);
    world.StepFixed(1);
    const float jolt = glm::length(Haptics::screenShakeOffset());
    EXPECT_GT(jolt, 0.01f);
    // When x and y both equal the full shake, the length is √2, about 1.41, times the shake, so
    // 1.5 leaves a little room.
    EXPECT_LE(jolt, engine::PulseFor(HapticType::HeavyImpact).shake * 1.5f);
    EXPECT_EQ(Haptics::screenShakeOffset().z, 0.0f);
    world.StepFixed(60);
    EXPECT_EQ(Haptics::screenShakeOffset(), glm::vec3(0.0f));
    // A new pulse sets the shake going again, so the zero below comes from switching it off, with
    // no further step needed.
    Haptics::Play(HapticType::Failure);
    world.StepFixed(1);
    Haptics::SetScreenShake(false);
    EXPECT_EQ(Haptics::screenShakeOffset(), glm::vec3(0.0f));
}

TEST(Haptics, WithoutAWorldNothingPlaysAndNothingBreaks) {
    // A world still alive from an earlier test would take the pulse and make this test
    // meaningless.
    ASSERT_FALSE(engine::World::HasCurrent());
    Haptics::Play(HapticType::Selection);
    EXPECT_TRUE(Haptics::recorder().events().empty());
    EXPECT_EQ(Haptics::screenShakeOffset(), glm::vec3(0.0f));
}

} // namespace
