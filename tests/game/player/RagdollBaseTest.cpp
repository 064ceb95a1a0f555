/*
 * Checks the throw, health bar and navigation handler that RagdollBase gives a character. The
 * throw tests start PuppetFly as a routine, step the world and compare the slide of the root with
 * a sum of shrinking speeds, and the velocity of the second body with one impulse. The handler
 * tests run once without an agent and then with a real one on a small navmesh, where the agent
 * must be enabled before it takes orders.
 */
#include "game/player/RagdollBase.h"

#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using game::RagdollBase;

// A character with a root body and a flung body under it, floating without gravity.
class Character : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::SetTargetFrameRate(60);
        engine::GameObject* root = world.CreateGameObject("character");
        character = root->AddComponent<RagdollBase>();
        float height = 0.0f;
        // The order matters: hips becomes entry 0, the root body, and chest entry 1, the one a
        // throw flings. They are siblings under the character, so switching the hips off leaves
        // the chest active.
        for (const char* name : {"hips", "chest"}) {
            engine::GameObject* part = world.CreateGameObject(name, &root->transform());
            // Apart, so the two balls do not push each other.
            part->transform().SetLocalPosition({0.0f, height, 0.0f});
            height += 3.0f;
            part->AddComponent<engine::SphereCollider>();
            auto* body = part->AddComponent<engine::Rigidbody>();
            body->SetUseGravity(false);
            body->SetMass(2.0f);
            character->mainRigidBodies.push_back(body);
        }
        // Throws start inside a running game, where the frame time is known.
        world.StepFixed();
    }

    glm::vec3 FlungVelocity() const { return character->mainRigidBodies[1]->velocity(); }
    glm::vec3 Position() const { return character->transform().position(); }

    engine::World world;
    RagdollBase* character = nullptr;
};

// Speeds 1, 0.9, ... 0.1 of the start speed, then nothing: 5.5 start speeds in all.
constexpr float SLIDE_IN_START_SPEEDS = 5.5f;
const glm::vec3 DIRECTION{0.0f, 0.0f, 1.0f};

TEST_F(Character, ThrowSlidesAlongItsArcAndFlingsTheBodyOnceOnItsSecondFrame) {
    character->StartRoutine(character->PuppetFly(DIRECTION, 0.5f, 0.1f));
    // StartRoutine runs the routine up to its first wait, so the first slide step of 0.5 is there
    // before a frame is stepped. The impulse is not: it comes with the next frame.
    EXPECT_NEAR(Position().z, 0.5f, 1e-5f);
    EXPECT_EQ(FlungVelocity(), glm::vec3(0.0f));
    world.StepFixed();
    // Impulse 16 × start speed × mass, on a body of that mass.
    EXPECT_NEAR(FlungVelocity().z, 16.0f * 0.5f, 0.05f);
    // The slide takes ten steps, so 40 frames leave it well finished: 5.5 * 0.5 = 2.75 units.
    world.StepFixed(40);
    EXPECT_NEAR(Position().z, SLIDE_IN_START_SPEEDS * 0.5f, 1e-4f);
}

TEST_F(Character, ThePlayersThrowPushesThreeTimesHarder) {
    character->player = true;
    character->StartRoutine(character->PuppetFly(DIRECTION, 0.5f, 0.1f));
    world.StepFixed();
    // 3 * 16 * 0.5 = 24, against 8 for a character that is not the player. The mass cancels out
    // because the impulse is scaled by it.
    EXPECT_NEAR(FlungVelocity().z, 3.0f * 16.0f * 0.5f, 0.1f);
}

TEST_F(Character, TheSlideEndsAfterThreeTenthsOfASecondEvenWhileStillMoving) {
    // A slow deceleration keeps it moving for longer than the throw lasts.
    character->StartRoutine(character->PuppetFly(DIRECTION, 1.0f, 0.01f));
    world.StepFixed(60);
    // 18 frames of 1/60 s: 1 + 0.99 + ... + 0.83.
    float expected = 0.0f;
    for (int frame = 0; frame < 18; ++frame) {
        expected += 1.0f - 0.01f * static_cast<float>(frame);
    }
    // The sum is 18 - 0.01 * 153 = 16.47. A nineteenth frame would add 0.82, far more than the
    // tolerance.
    EXPECT_NEAR(Position().z, expected, 0.02f);
}

TEST_F(Character, TranslatorAlwaysDeceleratesByATenth) {
    // The 0.9 passed here has no effect on the slide. Used as the deceleration it would stop the
    // character after 1 + 0.1 start speeds, or 0.66 units, but the expected distance is 5.5 * 0.6
    // = 3.3.
    character->PuppetFlyTranslator(DIRECTION, 0.6f, 0.9f);
    world.StepFixed(40);
    EXPECT_NEAR(Position().z, SLIDE_IN_START_SPEEDS * 0.6f, 1e-4f);
}

struct NoImpulseCase {
    const char* name;
    // Changes the character just before the throw, so that the root or the flung body is not
    // usable.
    std::function<void(RagdollBase&)> arrange;
};

class NoImpulse : public Character, public ::testing::WithParamInterface<NoImpulseCase> {};

TEST_P(NoImpulse, OnlySlides) {
    // Taken before arrange runs, because the OneBody case drops this entry from the list. The body
    // itself lives on in the world and can still be checked for movement.
    engine::Rigidbody* flung = character->mainRigidBodies[1].Get();
    GetParam().arrange(*character);
    character->StartRoutine(character->PuppetFly(DIRECTION, 0.5f, 0.1f));
    world.StepFixed(40);
    EXPECT_EQ(flung->velocity(), glm::vec3(0.0f));
    // The slide does not depend on the bodies: it covers the full 2.75 units even when the impulse
    // is left out.
    EXPECT_NEAR(Position().z, SLIDE_IN_START_SPEEDS * 0.5f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoImpulse,
    ::testing::Values(
        NoImpulseCase{"OneBody", [](RagdollBase& c) { c.mainRigidBodies.resize(1); }},
        NoImpulseCase{"RootInactive",
                      [](RagdollBase& c) { c.mainRigidBodies[0]->gameObject().SetActive(false); }},
        NoImpulseCase{"RootGone", [](RagdollBase& c) { c.mainRigidBodies[0] = nullptr; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Character, HealthIsClampedAndShowsOrHidesTheBar) {
    engine::GameObject* bar = world.CreateGameObject("bar");
    bar->AddComponent<engine::RectTransform>();
    engine::GameObject* fill = world.CreateGameObject("fill", &bar->transform());
    auto* image = fill->AddComponent<engine::Image>();
    // Set hides the bar and finds the Image on the child by itself.
    character->bar.Set(*bar);
    EXPECT_FALSE(bar->activeSelf());
    ASSERT_EQ(character->bar.fill.Get(), image);

    struct Step {
        float written;
        float stored;
        bool shown;
        float fill;
    };
    // 1.5 leaves the bar as it was: still hidden with a full fill.
    const Step steps[] = {
        {1.5f, 1.0f, false, 1.0f},
        {0.4f, 0.4f, true, 0.4f},
        {1.0f, 1.0f, true, 0.4f},
        {-2.0f, 0.0f, false, 0.0f},
    };
    // The steps share one character, so each starts from the bar the last one left. Writing full
    // health does not touch the bar, which is why 1.0 after 0.4 still shows a fill of 0.4. Zero
    // hides it, and values outside 0 to 1 are clamped before they are stored.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.written);
        character->SetHealth(step.written);
        EXPECT_FLOAT_EQ(character->health(), step.stored);
        EXPECT_EQ(bar->activeSelf(), step.shown);
        EXPECT_FLOAT_EQ(image->fillAmount(), step.fill);
    }
}

TEST_F(Character, HandlerWithoutAnAgentIsMadeOnceAndIgnoresRequests) {
    game::AgentHandler& handler = character->Handler();
    // The same address twice shows that the handler is kept, so references to it stay usable
    // between calls.
    EXPECT_EQ(&character->Handler(), &handler);
    EXPECT_EQ(handler.agent(), nullptr);
    handler.SetSpeed(5.0f);
    handler.SetStopped(true);
    handler.SetDestination({1.0f, 0.0f, 1.0f});
    // The speed of 5 was not remembered: without an agent the handler reads back zero.
    EXPECT_FLOAT_EQ(handler.speed(), 0.0f);
    EXPECT_FALSE(handler.enabled());
}

// A character on a real navmesh, its agent driven through the handler.
class AgentCharacter : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* floor = world.CreateGameObject("floor");
        // The box is 1 high and centred at -0.5, which puts the walkable top at height 0. It has
        // to exist before the navmesh is built from it.
        floor->transform().SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(20.0f, 1.0f, 20.0f));
        surface = world.CreateGameObject("surface")->AddComponent<engine::NavMeshSurface>();
        ASSERT_TRUE(surface->BuildNavMesh());
        engine::GameObject* root = world.CreateGameObject("walker");
        agent = root->AddComponent<engine::NavMeshAgent>();
        // Starts disabled, so a test must go through the handler's SetEnabled to get it walking.
        agent->SetEnabled(false);
        character = root->AddComponent<RagdollBase>();
    }

    engine::World world;
    engine::NavMeshSurface* surface = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    RagdollBase* character = nullptr;
};

TEST_F(AgentCharacter, ADisabledAgentIgnoresStopsAndDestinations) {
    game::AgentHandler& handler = character->Handler();
    EXPECT_EQ(handler.agent(), agent);
    // Both requests are dropped, not queued: the agent is neither stopped nor given a path.
    handler.SetStopped(true);
    handler.SetDestination({5.0f, 0.0f, 5.0f});
    EXPECT_FALSE(agent->isStopped());
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(AgentCharacter, AnEnabledAgentWalksAndStoppingZeroesItsVelocity) {
    game::AgentHandler& handler = character->Handler();
    // Must come first, since the handler ignores stops and destinations while the agent is
    // disabled.
    handler.SetEnabled(true);
    EXPECT_TRUE(agent->enabled());
    handler.SetSpeed(4.0f);
    handler.SetAcceleration(40.0f);
    EXPECT_FLOAT_EQ(agent->speed(), 4.0f);
    handler.SetDestination({6.0f, 0.0f, 6.0f});
    EXPECT_TRUE(agent->hasPath());
    // A third of a second at 60 frames a second, with an acceleration of 40, is ample to pass a
    // speed of 1.
    world.StepFixed(20);
    EXPECT_GT(glm::length(handler.velocity()), 1.0f);

    handler.SetStopped(true);
    EXPECT_TRUE(handler.isStopped());
    EXPECT_EQ(handler.velocity(), glm::vec3(0.0f));

    // A stopped agent takes no new destination until it goes again.
    handler.SetDestination({-6.0f, 0.0f, -6.0f});
    EXPECT_EQ(agent->destination(), glm::vec3(6.0f, 0.0f, 6.0f));
    // Lifted while the agent is still enabled, as a disabled one ignores the stop flag.
    handler.SetStopped(false);
    handler.SetEnabled(false);
    EXPECT_FALSE(agent->enabled());
}

} // namespace
