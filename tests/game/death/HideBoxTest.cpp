/*
 * Checks hiding in a street box: how the box takes the player in, and how taps or a timer let them
 * out again. The fixture spawns a box two units ahead of the player and swaps the tap prompt hook
 * for one that keeps the label and the callback, so a test can play the taps itself. Entering runs
 * through the box's trigger handler or straight through EnterInTheBox, and frames are stepped
 * afterwards so that the path can finish before position or prompt are looked at.
 */
#include "game/player/HideBox.h"

#include "content/player/BoxTemplate.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshObstacle.h"
#include "game/death/DeathFixture.h"

#include <string>
#include <vector>

namespace death_test {
namespace {

// The street's box ahead of the player; its path ends inside it.
class Hiding : public DeathFixture {
protected:
    // Enough frames for the path into the box to finish; the position check relies on it.
    static constexpr int PATH_FRAMES = 40;

    void SetUp() override {
        DeathFixture::SetUp();
        const glm::vec3 here = player->transform().position();
        content::player::RegisterBoxTemplate();
        insideTheBox = here + glm::vec3(0.0f, 0.0f, 2.0f);
        engine::GameObject* object =
            engine::Instantiate(content::player::BOX_TEMPLATE, insideTheBox);
        // A fatal assertion in SetUp keeps the test body from running, so the tests can use box
        // without checking it again.
        ASSERT_NE(object, nullptr);
        box = object->GetComponent<game::HideBox>();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->m_BoxCollider);
        ASSERT_TRUE(box->m_NavMeshObstacle);
        auto& end = game::PlayerScript::endHooks;
        // The callback stays empty until the box asks for the prompt, so the tap test asserts on
        // it before calling it.
        end.showTapTap = [this](float, const std::string& text,
                                std::function<void(std::string&)> onTap) {
            label = text;
            tap = std::move(onTap);
        };
    }

    void Enter() {
        ASSERT_TRUE(player->triggerCol);
        box->OnTriggerEnter(*player->triggerCol);
    }

    game::HideBox* box = nullptr;
    glm::vec3 insideTheBox{0.0f};
    std::string label;
    std::function<void(std::string&)> tap;
};

TEST_F(Hiding, PathEndsInsideTheBoxAndTheBoxTakesThePlayerOnce) {
    game::RemoteConfigsLoader::ABTestRemoteConfig.CardboardTapTap = true;
    int entries = 0;
    const auto subscription = player->OnEnterInTheBox.Subscribe([&] { ++entries; });
    Enter();
    EXPECT_TRUE(player->IsHidden());
    EXPECT_FALSE(box->m_BoxCollider->enabled());
    EXPECT_TRUE(box->m_NavMeshObstacle->enabled());
    // Both repeats, through the trigger and by direct call, must be ignored while the player is
    // hidden, so the entry event is raised once.
    Enter();
    player->EnterInTheBox(*box);
    Frames(PATH_FRAMES);
    EXPECT_EQ(entries, 1);
    EXPECT_NEAR(glm::distance(player->transform().position(), insideTheBox), 0.0f, 1e-3f);
    // Hidden, the run does not carry the player on.
    Frames(10);
    EXPECT_NEAR(glm::distance(player->transform().position(), insideTheBox), 0.0f, 1e-3f);
    player->OnEnterInTheBox.Unsubscribe(subscription);
}

TEST_F(Hiding, DeadPlayerIsNotTaken) {
    player->dead = true;
    Enter();
    EXPECT_FALSE(player->IsHidden());
    EXPECT_TRUE(box->m_BoxCollider->enabled());
}

TEST_F(Hiding, TapsCountOnlyAfterTheFirstSecondsThenLetOut) {
    game::RemoteConfigsLoader::ABTestRemoteConfig.CardboardTapTap = true;
    Enter();
    Frames(PATH_FRAMES);
    ASSERT_TRUE(tap);
    EXPECT_EQ(label, "Tap tap tap!");
    // These ten taps come too early and must not be saved up: the countdown later still starts at
    // 5.
    for (int i = 0; i < 10; ++i) {
        tap(label);
    }
    EXPECT_EQ(label, "Tap tap tap!");
    EXPECT_TRUE(player->IsHidden());

    Frames(180);
    const std::vector<std::string> expected = {"Again 5 tap!", "Again 4 tap!", "Again 3 tap!",
                                               "Again 2 tap!", "Again 1 tap!"};
    // The callback takes the label by reference and rewrites it. Five taps count down from 5 to 1
    // with the player still hidden, and the sixth lets them out.
    for (const std::string& text : expected) {
        tap(label);
        EXPECT_EQ(label, text);
        EXPECT_TRUE(player->IsHidden());
    }
    int exits = 0;
    const auto subscription = player->OnExitTheBox.Subscribe([&] { ++exits; });
    tap(label);
    EXPECT_EQ(label, "Go!!!");
    EXPECT_FALSE(player->IsHidden());
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(box->m_NavMeshObstacle->enabled());
    // A late tap on the same callback must not raise the exit event again.
    tap(label);
    EXPECT_EQ(exits, 1);
    player->OnExitTheBox.Unsubscribe(subscription);
}

TEST_F(Hiding, TimerLetsOutWhenNobodySearchesBehind) {
    // No tap is made here, yet the player is out after 40 + 2 = 42 frames.
    Enter();
    Frames(PATH_FRAMES + 2);
    EXPECT_FALSE(player->IsHidden());
}

// The box ends the sprint outright: a sprint started after it runs its full length.
TEST_F(Hiding, TheBoxEndsTheRunningSprint) {
    constexpr int SPRINT_FRAMES = 90;
    player->StartSprint(0.0f);
    ASSERT_TRUE(player->sprinting);
    Frames(10);
    player->EnterInTheBox(*box);
    EXPECT_FALSE(player->sprinting);
    Frames(20);
    player->ExitBox();
    player->StartSprint(0.0f);
    // The old sprint began 10 + 20 = 30 frames before the new one. Had its end still been pending,
    // it would have struck 60 frames into the new run; looking after 70 frames is past that point
    // and still short of the full 90.
    Frames(SPRINT_FRAMES - 20);
    EXPECT_TRUE(player->sprinting) << "the sprint from before the box cut the new one short";
}

} // namespace
} // namespace death_test
