/*
 * Checks what a scene load keeps, replaces and cancels. The fixture registers two scene builders
 * and loads the first; tests then request another load and step the world, since LoadScene only
 * asks and the swap happens late in the next step. Probes log their hooks into a shared log, while
 * Keeper counts its own, which tells a surviving object from one built again.
 */
#include "Probe.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using core_test::Only;
using core_test::Probe;
using Log = std::vector<std::string>;

// A process-wide object: it asks to survive scene loads from its own Awake.
struct Keeper : engine::Component {
    void Awake() override {
        ++awakes;
        engine::DontDestroyOnLoad(&gameObject());
    }
    void Start() override { ++starts; }
    void Update() override { ++updates; }
    // Counted on the instance, so a Keeper built anew would start again from zero.
    int awakes = 0;
    int starts = 0;
    int updates = 0;
};

class SceneLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::Register("loads.first", [this](engine::World& built) {
            engine::GameObject* keeper = built.CreateGameObject("keeper");
            keeper->AddComponent<Keeper>();
            built.CreateGameObject("keeper-child", &keeper->transform());
            built.CreateGameObject("local")->AddComponent<Probe>(log, "local");
        });
        engine::SceneManager::Register("loads.second", [this](engine::World& built) {
            built.CreateGameObject("fresh")->AddComponent<Probe>(log, "fresh");
        });
        engine::SceneManager::LoadScene("loads.first");
        // Carries out the load after this frame's updates. The keeper therefore exists but has not
        // been updated, and three further steps bring its count to exactly 3.
        world.StepFixed();
    }

    Log log; // outlives the world, whose tear-down still logs
    engine::World world;
};

TEST_F(SceneLoadTest, SurvivorsKeepTheirStateAndTheRestIsReplaced) {
    world.StepFixed(3);
    // A Ref turns false once its object is destroyed, whereas a plain pointer would be left
    // dangling.
    const engine::Ref<Keeper> keeper(world.FindObjectOfType<Keeper>());
    const engine::Ref<engine::GameObject> keeperChild(world.Find("keeper-child"));
    const engine::Ref<engine::GameObject> local(world.Find("local"));
    ASSERT_TRUE(keeper);
    ASSERT_EQ(keeper->updates, 3);

    log.clear();
    engine::SceneManager::LoadScene("loads.second");
    // The old scene still gets its Update and LateUpdate in this frame and is torn down
    // afterwards. The new one is only awakened and enabled; its Start waits for the next frame.
    world.StepFixed();

    EXPECT_EQ(log, (Log{"local.Update", "local.LateUpdate", "local.OnDisable", "local.OnDestroy",
                        "fresh.Awake", "fresh.OnEnable"}));
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "loads.second");
    EXPECT_FALSE(local);
    ASSERT_TRUE(keeper);
    EXPECT_TRUE(keeperChild);
    EXPECT_EQ(keeper->awakes, 1);
    EXPECT_EQ(keeper->starts, 1);
    EXPECT_EQ(keeper->updates, 4);

    log.clear();
    world.StepFixed();
    EXPECT_EQ(log, (Log{"fresh.Start", "fresh.Update", "fresh.LateUpdate"}));
    EXPECT_EQ(keeper->updates, 5);
}

TEST_F(SceneLoadTest, AChildMarkedToSurviveKeepsItsWholeTree) {
    engine::GameObject* holder = world.CreateGameObject("holder");
    engine::GameObject* marked = world.CreateGameObject("marked", &holder->transform());
    const engine::Ref<engine::GameObject> holderRef(holder);
    // The mark is set on the child, yet its parent has to survive with it.
    engine::DontDestroyOnLoad(marked);

    engine::SceneManager::LoadScene("loads.second");
    world.StepFixed();

    EXPECT_TRUE(holderRef);
    EXPECT_EQ(world.Find("marked"), marked);
}

TEST_F(SceneLoadTest, AnUnknownSceneIsLoggedAndTheCurrentSceneStays) {
    const testing_support::LogCapture capture;
    log.clear();

    engine::SceneManager::LoadScene("loads.nowhere");
    world.StepFixed();

    EXPECT_NE(capture.LineWith({"error", "loads.nowhere"}), "");
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "loads.first");
    // The failed request must leave the old objects in place, not clear the scene and then find
    // nothing to build.
    EXPECT_NE(world.Find("local"), nullptr);
    EXPECT_TRUE(Only(log, "OnDestroy").empty());
}

TEST_F(SceneLoadTest, PendingDestroysOfReplacedObjectsAreDropped) {
    engine::GameObject* survivor = world.Find("keeper");
    ASSERT_NE(survivor, nullptr);
    const engine::Ref<engine::GameObject> survivorRef(survivor);
    // Half a second is about 30 frames, so both destroys are still pending when the load removes
    // "local" in the first.
    engine::Destroy(world.Find("local"), 0.5f);
    engine::Destroy(survivor, 0.5f);

    engine::SceneManager::LoadScene("loads.second");
    world.StepFixed();
    EXPECT_TRUE(survivorRef);
    // Makes 31 steps in all since the request, enough for the survivor's delay to run out.
    world.StepFixed(30);
    EXPECT_FALSE(survivorRef) << "a survivor's own delayed destroy still holds after a load";
}

} // namespace
