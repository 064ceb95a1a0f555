/*
 * Checks how much fire a slap earns and how the player's timed states start, overlap and end. The
 * gain tests pass a context to a static function and need no world. The others start a routine or
 * touch a tagged collider on the fixture's player, look at the state at once, then run a counted
 * number of frames at 60 a second and look again. Fever and sprint show in the normalised extra
 * speed, while boosters and stumbles show in accExtra, so one of each can act together.
 */
#include "engine/time/Time.h"
#include "game/core/GCM.h"
#include "game/slap/SlapFixture.h"

#include <cmath>

namespace slap_test {
namespace {

struct GainCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    game::FireGainContext context;
    float gain;
};

class FireGainTest : public ::testing::TestWithParam<GainCase> {};

TEST_P(FireGainTest, DependsOnKindStageDifficultyAndMode) {
    EXPECT_NEAR(game::PlayerScript::FireGain(GetParam().context), GetParam().gain, 1e-6f);
}

// This and the next three helpers change one group of fields and leave the rest at their defaults,
// so a row shows the effect of that group alone.
game::FireGainContext Kind(const int specialType, const bool cop) {
    game::FireGainContext context;
    context.specialType = specialType;
    context.cop = cop;
    return context;
}

game::FireGainContext Stage(const int stage) {
    game::FireGainContext context;
    context.stage = stage;
    return context;
}

game::FireGainContext Difficulty(const bool adaptive, const int difficulty) {
    game::FireGainContext context;
    context.adaptiveDifficulty = adaptive;
    context.difficulty = difficulty;
    return context;
}

game::FireGainContext Mode(const bool gang, const bool boss, const bool bonus) {
    game::FireGainContext context;
    context.gangMode = gang;
    context.bossMode = boss;
    context.bonusMode = bonus;
    return context;
}

game::FireGainContext Everything() {
    game::FireGainContext context = Kind(1, true);
    context.stage = 1;
    context.adaptiveDifficulty = true;
    // Six is above the highest difficulty in the single rows and is expected to use the same
    // factor as five, 0.82.
    context.difficulty = 6;
    context.gangMode = true;
    return context;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FireGainTest,
    ::testing::Values(
        GainCase{"Plain", Kind(0, false), 0.065f}, GainCase{"Woman", Kind(2, false), 0.065f},
        GainCase{"Cop", Kind(0, true), 0.15f}, GainCase{"AthleteBeatsCop", Kind(1, true), 0.2f},
        GainCase{"Stage0", Stage(0), 0.065f * 1.2f}, GainCase{"Stage1", Stage(1), 0.065f * 1.15f},
        GainCase{"Stage2", Stage(2), 0.065f * 1.1f}, GainCase{"Stage3", Stage(3), 0.065f * 1.05f},
        GainCase{"Stage4", Stage(4), 0.065f},
        GainCase{"DifficultyThree", Difficulty(true, 3), 0.065f},
        GainCase{"DifficultyFour", Difficulty(true, 4), 0.065f * 0.86f},
        GainCase{"DifficultyFive", Difficulty(true, 5), 0.065f * 0.82f},
        GainCase{"DifficultyWithoutFlag", Difficulty(false, 5), 0.065f},
        GainCase{"Gang", Mode(true, false, false), 0.065f * 0.75f},
        GainCase{"Boss", Mode(false, true, false), 0.065f * 0.3f},
        GainCase{"Bonus", Mode(false, false, true), 0.065f * 0.8f},
        GainCase{"AllTogether", Everything(), 0.2f * 1.15f * 0.82f * 0.75f}),
    [](const auto& info) { return std::string(info.param.name); });

using BoostTest = SlapFixture;

int FramesFor(const float seconds) {
    // Rounded, because a float product just below a whole number would lose a frame if it were
    // cut.
    return static_cast<int>(std::lround(seconds * 60.0f));
}

TEST_F(BoostTest, AFullGaugeStartsAFeverThatEndsAfterItsTime) {
    player->SetFire(0.99f);
    game::PedestrianScript* cop = Place(1.0f, 3.0f);
    // A cop is worth 0.15 before any factors, so one slap takes the gauge from 0.99 past full.
    cop->cop = true;
    FramesUntilFalls(1);
    ASSERT_TRUE(player->onFever);
    EXPECT_FLOAT_EQ(player->extraSpeedNormalized(), game::PlayerScript::FEVER_BOOST);
    // A fever lasts 2.5 s, or 150 frames; the two extra frames leave room for the routine to
    // finish.
    Frames(FramesFor(2.5f) + 2);
    EXPECT_FALSE(player->onFever);
    EXPECT_FLOAT_EQ(player->extraSpeedNormalized(), 0.0f);
    EXPECT_FLOAT_EQ(player->fire(), 0.0f) << "a finished fever leaves an empty gauge";
}

TEST_F(BoostTest, ChainedSlapsKeepTheSprintUntilOneAndAHalfSecondsAfterTheLast) {
    player->StartRoutine(player->Sprint(0.0f));
    EXPECT_FLOAT_EQ(player->extraSpeedNormalized(), game::PlayerScript::SPRINT_BOOST);
    Frames(FramesFor(1.0f));
    player->StartRoutine(player->Sprint(0.0f));
    // This is 2.3 s after the first slap, when its own 1.5 s are long over; the sprint goes on
    // because the second slap at 1.0 s moved the end to 2.5 s.
    Frames(FramesFor(1.3f));
    EXPECT_TRUE(player->sprinting);
    Frames(FramesFor(0.4f));
    EXPECT_FALSE(player->sprinting);
    EXPECT_FLOAT_EQ(player->extraSpeedNormalized(), 0.0f);
}

TEST_F(BoostTest, ASlapDuringABoosterSprintDoesNotShortenIt) {
    Touch("booster");
    ASSERT_TRUE(player->sprinting);
    EXPECT_FLOAT_EQ(player->accExtra, player->speed / 5.0f);
    Frames(FramesFor(0.2f));
    player->StartRoutine(player->Sprint(0.0f));
    // The booster's sprint runs 2 s; a slap resetting it would end it at 1.7 s.
    Frames(FramesFor(1.7f));
    EXPECT_TRUE(player->sprinting);
    // The check above falls at 1.9 s and the one below at 2.1 s, on either side of the booster's 2
    // s.
    Frames(FramesFor(0.2f));
    EXPECT_FALSE(player->sprinting);
}

TEST_F(BoostTest, ABoosterInFeverStartsNoSprintButStillBoosts) {
    player->StartRoutine(player->StartFever());
    ASSERT_TRUE(player->onFever);
    engine::Collider& booster = Contact("booster");
    player->OnTriggerEnter(booster);
    // The booster is used up by the touch even though the fever keeps the sprint from starting.
    EXPECT_FALSE(booster.enabled());
    EXPECT_FALSE(player->sprinting);
    EXPECT_TRUE(player->accelerating);
    EXPECT_FLOAT_EQ(player->accExtra, player->speed / 5.0f);
    // The fever's boost stays in force and is not replaced by the sprint's.
    EXPECT_FLOAT_EQ(player->extraSpeedNormalized(), game::PlayerScript::FEVER_BOOST);
    Frames(FramesFor(1.5f) + 2);
    EXPECT_FALSE(player->accelerating);
    EXPECT_FLOAT_EQ(player->accExtra, 0.0f);
}

TEST_F(BoostTest, AFeverThatStartsInTheBonusRunEndsNextFrame) {
    player->onBonus = true;
    player->StartRoutine(player->StartFever());
    Frames(1);
    EXPECT_FALSE(player->onFever);
    EXPECT_FLOAT_EQ(player->extraSpeedNormalized(), 0.0f);
    // The gauge keeps showing the bonus run's speed, not a draining fever.
    player->SetExtraSpeedNormalized(0.5f);
    // Ten frames give a fever routine that was still running time to overwrite the 0.5.
    Frames(10);
    EXPECT_FLOAT_EQ(player->fire(), 0.5f);
}

struct SlowCase {
    const char* name;
    bool fever;
    bool slows;
};

class SlowTest : public SlapFixture, public ::testing::WithParamInterface<SlowCase> {};

TEST_P(SlowTest, StumblesUnlessInFever) {
    if (GetParam().fever) {
        player->StartRoutine(player->StartFever());
    }
    player->StartRoutine(player->DoSlow(0.8f));
    EXPECT_EQ(player->slowing, GetParam().slows);
    // A stumble takes a quarter of the speed away, and after its 0.8 s accExtra must be back at
    // exactly zero. In a fever it is never touched.
    EXPECT_FLOAT_EQ(player->accExtra, GetParam().slows ? -0.25f * player->speed : 0.0f);
    Frames(FramesFor(0.8f) + 2);
    EXPECT_FLOAT_EQ(player->accExtra, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Fever, SlowTest,
                         ::testing::Values(SlowCase{"Running", false, true},
                                           SlowCase{"InFever", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoostTest, ASecondRampWhileAirborneDoesNothing) {
    const auto airborneFrames = [this](const bool secondRamp) {
        Touch("ramp");
        EXPECT_TRUE(player->jumping);
        int frames = 0;
        bool rose = false;
        // The cap of 300 frames ends the loop if the player never lands, so the test fails instead
        // of hanging.
        while (player->jumping && frames < 300) {
            Frames(1);
            ++frames;
            rose = rose || player->main->localPosition().y > 1.0f;
            if (secondRamp && frames == 20) {
                Touch("ramp");
                // The second touch counts as a frame of the jump too; left out, the two counts
                // would not compare.
                ++frames;
            }
        }
        EXPECT_TRUE(rose) << "the body is lifted during the jump";
        return frames;
    };
    const int single = airborneFrames(false);
    EXPECT_FLOAT_EQ(player->accExtra, 0.0f);
    EXPECT_FLOAT_EQ(player->main->localPosition().y, 0.0f);
    Frames(30);
    const int twice = airborneFrames(true);
    // The second ramp comes at frame 20, so a shorter jump would be over before it and the
    // comparison would prove nothing.
    EXPECT_GT(single, 20);
    EXPECT_EQ(twice, single);
}

} // namespace
} // namespace slap_test
