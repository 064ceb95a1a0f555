/*
 * Drives the freeze offer of a running level from outside: a chasing crowd is held close behind
 * the player until the button shows, then taps, fixed world steps and a player death move the
 * freeze through its stages. RunWithCrowdBehind must come first, since it loads the scene and
 * fills `crowd`, which Chase and FrozenInIce then work on. The tests read the result from the
 * pause state, the freeze objects, the OnFreeze events and the recorded advert placements.
 */
#include "ScreensFixture.h"
#include "engine/core/GameObject.h"
#include "game/economy/FreezeRV.h"
#include "game/level/LevelScript.h"
#include "game/player/PlayerScript.h"
#include "game/street/PedestrianScript.h"

namespace screens_test {
namespace {

using game::FreezeRV;
using game::GamePhase;

class RunFreeze : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Set after the base SetUp, which resets the whole remote config to its defaults and would
        // wipe the flag.
        game::RemoteConfigsLoader::ABTestRemoteConfig.FreezeRV = true;
        // A losing streak asks for the freeze from the start of the level.
        game::GCM::SetCurrentWinStreak(-1);
    }

    // Starts the run of level `level` with a crowd of real pedestrians chasing close behind.
    FreezeRV& RunWithCrowdBehind(const int level) {
        LoadMainScene(level);
        // The recording presenter goes in after the load, because LoadMainScene initialises the
        // SDK on its way.
        RecordAdverts();
        Tap({270.0f, 700.0f});
        EXPECT_TRUE(game::GCM::Playing);
        game::LevelScript& street = *game::LevelScript::Instance;
        for (game::PedestrianScript* pedestrian :
             world.FindObjectsOfType<game::PedestrianScript>()) {
            // The first ten pedestrians found are enough. The fixed size lets the tests compare
            // the ice count with 10.
            if (crowd.size() == 10) {
                break;
            }
            // Both marks are set by hand, the pedestrian's own flag and its entry in the level's
            // list, so the chase does not depend on anyone being slapped first.
            pedestrian->chasing = true;
            street.currentChasing.emplace_back(pedestrian);
            crowd.push_back(pedestrian);
        }
        EXPECT_EQ(crowd.size(), 10u) << "the level has a crowd to chase with";
        EXPECT_NE(FreezeRV::Instance(), nullptr);
        return *FreezeRV::Instance();
    }

    // Keeps the crowd `gap` units behind the player for `frames` frames.
    void Chase(const float gap, const int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            const glm::vec3 player = game::PlayerScript::Instance->transform().position();
            for (game::PedestrianScript* pedestrian : crowd) {
                // The crowd stands 4 units to the side as well, so the real distance is larger
                // than `gap`: a gap of 3 gives 5 units and a gap of 12 gives about 12.6. Placing
                // it anew before each step cancels whatever either side moved in the last one.
                pedestrian->transform().SetPosition(player - glm::vec3(4.0f, 0.0f, gap));
            }
            world.StepFixed();
        }
    }

    // The children of `parent` made from the template `name`.
    static int ChildrenFrom(const engine::Transform& parent, const std::string& name) {
        // Looks at direct children only and matches the template name, not the object's own name.
        int count = 0;
        for (const engine::Transform* child : parent.children()) {
            count += child->gameObject().templateName() == name ? 1 : 0;
        }
        return count;
    }

    // Sums ice objects rather than pedestrians, so a chaser wearing two would count twice and
    // break an exact comparison.
    int FrozenInIce() const {
        int count = 0;
        for (const game::PedestrianScript* pedestrian : crowd) {
            count += ChildrenFrom(pedestrian->transform(), FreezeRV::Instance()->FreezeFX);
        }
        return count;
    }

    // Plain pointers into the loaded scene, so the list has to be emptied before another scene is
    // loaded.
    std::vector<game::PedestrianScript*> crowd;
};

struct LevelCase {
    const char* name;
    int level;
    // Whether the button is expected once the crowd is close.
    bool offered;
};

// GoogleTest finds this overload by argument lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const LevelCase& row, std::ostream* out) {
    *out << row.name;
}

class FreezeByLevel : public RunFreeze, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(FreezeByLevel, ButtonShowsWhenTheCrowdIsCloseFromTheThirdLevelOn) {
    const LevelCase& row = GetParam();
    FreezeRV& freeze = RunWithCrowdBehind(row.level);
    ASSERT_NE(freeze.Container, nullptr);
    // The far crowd comes first: it shows that the button answers to distance and not merely to
    // somebody chasing.
    Chase(12.0f, 5);
    EXPECT_FALSE(freeze.Container->activeSelf()) << "a crowd far behind is no danger";
    Chase(3.0f, 3);
    EXPECT_EQ(freeze.Container->activeInHierarchy(), row.offered);
}

// Levels are zero-based indices, so rows 1 and 2 sit on the two sides of the limit. The names
// become test name suffixes and must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Cases, FreezeByLevel,
                         ::testing::Values(LevelCase{"FirstLevel", 0, false},
                                           LevelCase{"SecondLevel", 1, false},
                                           LevelCase{"ThirdLevel", 2, true},
                                           LevelCase{"LaterLevel", 6, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunFreeze, PressingTheButtonFreezesUntilTheNextPressAfterTheVideo) {
    FreezeRV& freeze = RunWithCrowdBehind(3);
    // Keeps each event in order, so a repeated or missing one fails the comparison as well as a
    // wrong value.
    std::vector<bool> raised;
    const auto subscription = FreezeRV::OnFreeze.Subscribe([&](bool on) { raised.push_back(on); });
    Chase(3.0f, 3);
    ASSERT_TRUE(freeze.Container->activeSelf());
    Tap(CentreOf(Find("FreezeOffer/FreezeButton/Button")));
    EXPECT_TRUE(GamePhase::IsPaused());
    EXPECT_TRUE(freeze.FreezeScreen->activeInHierarchy());
    EXPECT_FALSE(freeze.Container->activeSelf());
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_EQ(FrozenInIce(), 10) << "every chaser wears the ice";
    EXPECT_EQ(ChildrenFrom(game::PlayerScript::Instance->transform(), freeze.PlayerFreezeFX), 1);
    // A tap at the spot that later resumes the run, made too early on purpose.
    Tap({270.0f, 700.0f});
    EXPECT_TRUE(GamePhase::IsPaused()) << "no resuming before the video";
    // The world still steps during the pause, which is how the video comes up. The recording
    // presenter finishes it in the same call, so the next tap may resume.
    world.StepFixed(80);
    EXPECT_EQ(placements, std::vector<std::string>{"FreezeRV"});
    Tap({270.0f, 700.0f});
    EXPECT_FALSE(GamePhase::IsPaused());
    EXPECT_TRUE(freeze.FreezeScreen->activeSelf()) << "the ice lingers a moment";
    world.StepFixed(130);
    EXPECT_FALSE(freeze.FreezeScreen->activeSelf());
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    // The ice is counted one step after the freeze has ended, not in the same frame.
    world.StepFixed();
    EXPECT_EQ(FrozenInIce(), 0) << "the thaw takes the ice off";
    // The same gap and frame count that brought the button up the first time, so only the spent
    // freeze can explain its absence.
    Chase(3.0f, 3);
    EXPECT_FALSE(freeze.Container->activeSelf()) << "one freeze a level";
    FreezeRV::OnFreeze.Unsubscribe(subscription);
}

TEST_F(RunFreeze, PlayerDeathHidesTheButton) {
    FreezeRV& freeze = RunWithCrowdBehind(3);
    Chase(3.0f, 3);
    ASSERT_TRUE(freeze.Container->activeSelf());
    game::PlayerScript::Instance->Die(false);
    EXPECT_FALSE(freeze.Container->activeSelf());
}

TEST_F(RunFreeze, ADeathWhileFrozenEndsTheFreezeSoTheFailScreenCanBeAnswered) {
    FreezeRV& freeze = RunWithCrowdBehind(3);
    std::vector<bool> raised;
    const auto subscription = FreezeRV::OnFreeze.Subscribe([&](bool on) { raised.push_back(on); });
    Chase(3.0f, 3);
    Tap(CentreOf(Find("FreezeOffer/FreezeButton/Button")));
    ASSERT_TRUE(GamePhase::IsPaused());
    game::PlayerScript::Instance->Die(false);
    EXPECT_FALSE(GamePhase::IsPaused());
    EXPECT_FALSE(freeze.FreezeScreen->activeSelf()) << "no frozen overlay over what follows";
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    // As long as the wait that brings the video up in the uninterrupted freeze, so an empty list
    // means it was cancelled and not just late.
    world.StepFixed(80);
    EXPECT_EQ(placements, std::vector<std::string>{})
        << "the video of a freeze cut short never shows";
    FreezeRV::OnFreeze.Unsubscribe(subscription);
}

TEST_F(RunFreeze, ALevelLeftWhileFrozenDoesNotStartTheNextOnePaused) {
    RunWithCrowdBehind(3);
    Chase(3.0f, 3);
    Tap(CentreOf(Find("FreezeOffer/FreezeButton/Button")));
    ASSERT_TRUE(GamePhase::IsPaused());
    // These pedestrians belong to the scene about to be replaced.
    crowd.clear();
    LoadMainScene(3);
    EXPECT_FALSE(GamePhase::IsPaused());
}

} // namespace
} // namespace screens_test
