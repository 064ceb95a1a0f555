#include "LiveLevel.h"
#include "content/player/BoxTemplate.h"
#include "engine/core/Templates.h"
#include "game/finish/BonusScript.h"
#include "game/finish/TapEndingTuning.h"
#include "game/level/LevelScript.h"
#include "game/player/HideBox.h"
#include "game/street/PedestrianScript.h"

#include <SDL.h>
#include <cmath>

namespace screens_test {
namespace {

struct SprintCase {
    int level;
    bool bonus;
};

class FirstTap : public LiveLevel, public ::testing::WithParamInterface<SprintCase> {};

// A bonus level's first tap sets the player sprinting for the whole course; an ordinary level's
// does not. With the shipped flags every fifth level is a bonus level.
TEST_P(FirstTap, SprintsOnlyInABonusLevel) {
    const SprintCase row = GetParam();
    OpenFromLoadingScene(row.level);
    ASSERT_EQ(game::GCM::Instance->bonusMode, row.bonus);
    game::PlayerScript& player = *game::PlayerScript::Instance;
    EXPECT_FALSE(player.sprinting);
    StartRun();
    EXPECT_EQ(player.sprinting, row.bonus);
    EXPECT_FLOAT_EQ(player.extraSpeedNormalized(),
                    row.bonus ? game::PlayerScript::SPRINT_BOOST : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstTap,
                         ::testing::Values(SprintCase{4, true}, SprintCase{2, false}));

// The "M" key lets the player out of the box it ran into.
TEST_F(LiveLevel, TheMKeyLetsThePlayerOutOfTheBox) {
    OpenFromLoadingScene(0);
    StartRun();
    game::PlayerScript& player = *game::PlayerScript::Instance;
    const glm::vec3 ahead = player.transform().position() + glm::vec3(0.0f, 0.0f, 3.0f);
    // The obstacle sections place this box on the street; here it stands right ahead.
    content::player::RegisterBoxTemplate();
    ASSERT_NE(engine::Instantiate(content::player::BOX_TEMPLATE, ahead), nullptr);
    for (int frame = 0; frame < 2 * FRAMES_PER_SECOND && !player.IsHidden(); ++frame) {
        world.StepFixed();
    }
    ASSERT_TRUE(player.IsHidden()) << "the player never ran into the box";
    world.StepFixed(10);
    ASSERT_TRUE(player.IsHidden());

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_m;
    // The keyboard, not the scripted finger, speaks for the next frame.
    engine::Input& input = world.GetService<engine::Input>();
    input.UseScript(nullptr);
    input.QueueEvent(key);
    world.StepFixed();
    EXPECT_FALSE(player.IsHidden());
}

// On the finish run every fall adds its share of the boost: with the shipped tap ending, the
// slaps' share of one victim's worth.
TEST_F(LiveLevel, EachVictimSlappedOnTheFinishRunAddsToTheBoost) {
    OpenFromLoadingScene(0);
    StartRun();
    game::PlayerScript& player = *game::PlayerScript::Instance;
    const game::LevelScript& level = *game::LevelScript::Instance;
    ASSERT_NE(game::BonusScript::Instance, nullptr);
    const game::BonusScript& bonus = *game::BonusScript::Instance;
    ASSERT_GT(bonus.augment, 0.0f);
    // Just over the line, with the whole street behind: only the victims are slapped.
    player.transform().SetPosition({0.0f, 0.0f, level.finishZ + 0.5f});
    for (int frame = 0; frame < 20 * FRAMES_PER_SECOND && game::GCM::Playing; ++frame) {
        world.StepFixed();
    }
    ASSERT_TRUE(player.onBonus);
    ASSERT_FALSE(game::GCM::Playing) << "the player never reached the victims' line";

    int felled = 0;
    for (const auto& victim : bonus.peds) {
        // A felled victim is taken off the street a while after its fall.
        felled += !victim || victim->once ? 1 : 0;
    }
    ASSERT_GT(felled, 1) << "the finish run slapped too few victims to tell";
    // Whole steps, one for each victim at least; a street walker that wanders onto the run
    // and falls there adds one more.
    const float step = bonus.augment * game::TAP_SLAP_INC_PCT;
    const float steps = player.extraSpeedNormalized() / step;
    EXPECT_NEAR(steps, std::round(steps), 1e-3f);
    EXPECT_GE(std::lround(steps), felled);
}

} // namespace
} // namespace screens_test
