#include "app/bot/AutoplayBot.h"
#include "content/ContentRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

namespace {

// A scene with no level in it never starts an attempt: the bot gives up and fails the run
// rather than spinning until someone stops it.
TEST(StuckBot, GivesUpWithAnErrorWhenNoAttemptEverEnds) {
    engine::Screen::SetSize(540, 1110);
    engine::World world;
    content::RegisterContent();
    engine::SceneManager::LoadScene("demo");
    app::bot::BotSettings settings;
    settings.stuckFrames = 90;
    app::bot::AutoplayBot bot(world, settings, nullptr);
    int frames = 0;
    while (!bot.finished() && frames < 400) {
        bot.BeforeFrame();
        world.StepFixed();
        ++frames;
    }
    EXPECT_TRUE(bot.finished());
    EXPECT_EQ(bot.exitCode(), 1);
    EXPECT_EQ(bot.attempts(), 0);
    EXPECT_GT(frames, settings.stuckFrames);
}

} // namespace
