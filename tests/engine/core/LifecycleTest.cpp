/*
 * Pins down the order in which the engine calls component hooks, and when objects come to life and
 * go away. Probes write entries such as "a.Awake" to a shared log; a test builds objects, steps
 * the world frame by frame and compares the whole log with the expected sequence. Clearing the log
 * between steps separates one frame's calls from the next. Small helper components act from inside
 * a hook, since building, destroying or reading objects there is where the order matters most.
 */
#include "Probe.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using core_test::Only;
using core_test::Probe;
using Log = std::vector<std::string>;

// Runs an action on its first Update only.
struct OnFirstUpdate : engine::Component {
    explicit OnFirstUpdate(std::function<void(OnFirstUpdate&)> action)
        : action(std::move(action)) {}
    void Update() override {
        if (action) {
            // The member is emptied before the action is called, and the temporary keeps the
            // callable alive until the call returns. A later Update then finds nothing to run.
            std::exchange(action, nullptr)(*this);
        }
    }
    std::function<void(OnFirstUpdate&)> action;
};

// Remembers whether another named object was already built when its own Awake ran.
struct SeesInAwake : engine::Component {
    explicit SeesInAwake(std::string wanted) : wanted(std::move(wanted)) {}
    // Both the named object and its Probe must exist for found to become true. The position is
    // kept as read here, and its starting value of -1 shows when Awake never ran.
    void Awake() override {
        const engine::GameObject* other = world().Find(wanted);
        found = other != nullptr && other->GetComponent<Probe>() != nullptr;
        positionInAwake = transform().position();
    }
    std::string wanted;
    bool found = false;
    glm::vec3 positionInAwake{-1.0f};
};

class LifecycleTest : public ::testing::Test {
protected:
    // Adds a probe that writes to the fixture's log under the given label. The pointer is good
    // only until the probe or its object is destroyed.
    Probe* AddProbe(engine::GameObject& object, const std::string& label) {
        return object.AddComponent<Probe>(log, label);
    }

    Log log; // outlives the world, whose tear-down still logs
    engine::World world;
};

TEST_F(LifecycleTest, SceneBuildAwakesEveryComponentBeforeAnyStart) {
    SeesInAwake* seer = nullptr;
    engine::SceneManager::Register("lifecycle.three", [&](engine::World& built) {
        engine::GameObject* a = built.CreateGameObject("A");
        AddProbe(*a, "a");
        // A is made before C, so the seer can find C only if Awake is held back until the whole
        // scene is built.
        seer = a->AddComponent<SeesInAwake>("C");
        AddProbe(*built.CreateGameObject("B", &a->transform()), "b");
        AddProbe(*built.CreateGameObject("C"), "c");
    });
    engine::SceneManager::LoadScene("lifecycle.three");

    // The step after the load shows Awake and OnEnable alone, paired per component in creation
    // order. Start and the updates belong to the next step.
    world.StepFixed();
    EXPECT_EQ(log,
              (Log{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable"}));
    ASSERT_NE(seer, nullptr);
    EXPECT_TRUE(seer->found) << "Awake ran before the rest of the scene was built";

    log.clear();
    world.StepFixed();
    // From here the order goes by phase: every Start, then every Update, then every LateUpdate.
    EXPECT_EQ(log, (Log{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update",
                        "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

// The seer is added before the leaf exists and before the caller knows the pose, yet its Awake
// must see both. That requires the tree to be built and placed at (4, 0, 2) before any of its
// hooks run.
TEST_F(LifecycleTest, InstantiateAwakesTheWholeTreeAtItsFinalPose) {
    SeesInAwake* seer = nullptr;
    const engine::Template tree{"lifecycle.tree", [&](engine::GameObject& root) {
                                    seer = root.AddComponent<SeesInAwake>("leaf");
                                    AddProbe(root, "root");
                                    engine::GameObject* leaf =
                                        root.world().CreateGameObject("leaf", &root.transform());
                                    leaf->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
                                    AddProbe(*leaf, "leaf");
                                }};

    engine::GameObject* made = engine::Instantiate(tree, {4.0f, 0.0f, 2.0f});

    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->templateName(), "lifecycle.tree");
    // No step has run yet, so the waking must happen within Instantiate itself. The parent's hooks
    // come before the child's.
    EXPECT_EQ(log, (Log{"root.Awake", "root.OnEnable", "leaf.Awake", "leaf.OnEnable"}));
    EXPECT_TRUE(seer->found);
    EXPECT_EQ(seer->positionInAwake, glm::vec3(4.0f, 0.0f, 2.0f));

    log.clear();
    world.StepFixed();
    EXPECT_EQ(log, (Log{"root.Start", "leaf.Start", "root.Update", "leaf.Update", "root.LateUpdate",
                        "leaf.LateUpdate"}));
}

// One way of creating a probe labelled "new" from inside another component's Update.
struct MadeDuringUpdate {
    const char* name;
    std::function<void(OnFirstUpdate&, Log&)> make;
};

class MadeDuringUpdateTest : public ::testing::TestWithParam<MadeDuringUpdate> {};

// Whatever is made during Update wakes at once, in the same frame, but has to wait for the next
// frame for its Start. It must not get an Update in the frame that made it.
TEST_P(MadeDuringUpdateTest, StartsOnTheNextFrame) {
    Log log;
    engine::World world;
    world.CreateGameObject("spawner")->AddComponent<OnFirstUpdate>(
        [&](OnFirstUpdate& self) { GetParam().make(self, log); });

    world.StepFixed();
    EXPECT_EQ(log, (Log{"new.Awake", "new.OnEnable"}));

    log.clear();
    world.StepFixed();
    EXPECT_EQ(log, (Log{"new.Start", "new.Update", "new.LateUpdate"}));
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, MadeDuringUpdateTest,
    ::testing::Values(MadeDuringUpdate{"AddComponent",
                                       [](OnFirstUpdate& self, Log& log) {
                                           self.gameObject().AddComponent<Probe>(log, "new");
                                       }},
                      MadeDuringUpdate{"Instantiate",
                                       [](OnFirstUpdate&, Log& log) {
                                           engine::Instantiate(engine::Template{
                                               "lifecycle.spawned",
                                               [&log](engine::GameObject& root) {
                                                   root.AddComponent<Probe>(log, "new");
                                               }});
                                       }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameThenRefsAreEmpty) {
    engine::GameObject* victim = nullptr;
    bool aliveRightAfterDestroy = false;
    engine::GameObject* killer = world.CreateGameObject("killer");
    // Captured by reference because victim is still null here; it is filled in below, before the
    // first step runs the action.
    killer->AddComponent<OnFirstUpdate>([&](OnFirstUpdate&) {
        engine::Destroy(victim);
        // Read straight after the request: the object must still be alive and already marked for
        // destruction.
        aliveRightAfterDestroy =
            engine::Ref<engine::GameObject>(victim) && victim->destroyRequested();
    });
    victim = world.CreateGameObject("victim");
    Probe* probe = AddProbe(*victim, "victim");
    // Three references to the object, its component and its transform, which must all turn empty
    // together. The raw pointers may not be used after the step.
    const engine::Ref<engine::GameObject> object(victim);
    const engine::Ref<Probe> component(probe);
    const engine::Ref<engine::Transform> transform(victim->transform());

    log.clear();
    world.StepFixed();

    EXPECT_TRUE(aliveRightAfterDestroy);
    // The killer was created first, so its Update makes the request before the victim's turn. The
    // victim still gets its full frame, and OnDisable and OnDestroy follow after LateUpdate.
    EXPECT_EQ(log, (Log{"victim.Start", "victim.Update", "victim.LateUpdate", "victim.OnDisable",
                        "victim.OnDestroy"}));
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_FALSE(transform);
    EXPECT_EQ(world.Find("victim"), nullptr);
    // Only the killer is left.
    EXPECT_EQ(world.objectCount(), 1u);
}

// A time scale and a delay, with the last frame after which the object still exists. A value of 0
// means it is gone after the first step.
struct DelayedDestroy {
    float timeScale;
    float delay;
    int lastFrameAlive; // -1: still alive after 120 frames
};

class DelayedDestroyTest : public ::testing::TestWithParam<DelayedDestroy> {};

TEST_P(DelayedDestroyTest, CountsGameTime) {
    engine::World world;
    engine::Time::SetTimeScale(GetParam().timeScale);
    // Held through a Ref because the object disappears during the loop, which a raw pointer could
    // not show.
    const engine::Ref<engine::GameObject> doomed(world.CreateGameObject("doomed"));
    engine::Destroy(doomed.Get(), GetParam().delay);

    int lastFrameAlive = -1;
    // At 60 frames a second, a delay of 0.5 s runs out in frame 30, so frame 29 is the last one
    // alive. Half speed makes that 59 and double speed 14. A negative delay acts like zero, and at
    // time scale 0 the delay never runs out, which leaves -1.
    for (int frame = 1; frame <= 120; ++frame) {
        world.StepFixed();
        if (!doomed) {
            lastFrameAlive = frame - 1;
            break;
        }
    }
    EXPECT_EQ(lastFrameAlive, GetParam().lastFrameAlive);
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, DelayedDestroyTest,
    ::testing::Values(DelayedDestroy{1.0f, 0.0f, 0}, DelayedDestroy{1.0f, -2.0f, 0},
                      DelayedDestroy{1.0f, 0.5f, 29}, DelayedDestroy{0.5f, 0.5f, 59},
                      DelayedDestroy{2.0f, 0.5f, 14}, DelayedDestroy{0.0f, 0.1f, -1}));

TEST_F(LifecycleTest, DestroyingATreeDisablesAllThenDestroysAll) {
    engine::GameObject* parent = world.CreateGameObject("parent");
    AddProbe(*parent, "parent");
    engine::GameObject* child = world.CreateGameObject("child", &parent->transform());
    AddProbe(*child, "child");
    engine::GameObject* sleeper = world.CreateGameObject("sleeper", &child->transform());
    // Made inactive before the probe is added, so the probe never wakes.
    sleeper->SetActive(false);
    AddProbe(*sleeper, "sleeper");
    const engine::Ref<engine::GameObject> sleeperRef(sleeper);
    world.StepFixed();

    log.clear();
    engine::Destroy(parent);
    world.StepFixed();

    // The whole tree is disabled first, parent before child, and only then destroyed. The sleeper
    // leaves no entries, as a component that never woke gets neither OnDisable nor OnDestroy, but
    // its object is removed all the same.
    EXPECT_EQ(log,
              (Log{"parent.Update", "child.Update", "parent.LateUpdate", "child.LateUpdate",
                   "parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"}));
    EXPECT_FALSE(sleeperRef);
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    engine::GameObject* object = world.CreateGameObject("object");
    Probe* doomed = AddProbe(*object, "doomed");
    AddProbe(*object, "kept");
    world.StepFixed();

    log.clear();
    engine::Destroy(doomed);
    world.StepFixed();
    world.StepFixed();

    // The doomed component still finishes the frame in which it was destroyed. The second step
    // shows that its sibling goes on alone.
    EXPECT_EQ(log, (Log{"doomed.Update", "kept.Update", "doomed.LateUpdate", "kept.LateUpdate",
                        "doomed.OnDisable", "doomed.OnDestroy", "kept.Update", "kept.LateUpdate"}));
    ASSERT_NE(object->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(object->GetComponent<Probe>()->label, "kept");
}

class DestroyBothTest : public ::testing::TestWithParam<bool> {};

// The same component is due to go twice, once by itself and once with its object. In either order,
// each closing hook may run only once.
TEST_P(DestroyBothTest, ComponentAndItsObjectInOneFrameDestroyOnce) {
    Log log;
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("object");
    Probe* probe = object->AddComponent<Probe>(log, "probe");
    if (GetParam()) {
        engine::Destroy(probe);
        engine::Destroy(object);
    } else {
        engine::Destroy(object);
        engine::Destroy(probe);
    }
    world.StepFixed();
    EXPECT_EQ(Only(log, "OnDestroy"), Log{"probe.OnDestroy"});
    EXPECT_EQ(Only(log, "OnDisable"), Log{"probe.OnDisable"});
    EXPECT_EQ(world.objectCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, DestroyBothTest, ::testing::Values(true, false),
                         [](const auto& info) {
                             return std::string(info.param ? "ComponentFirst" : "ObjectFirst");
                         });

// A parent "P" and child "C", each with a probe, both started.
struct Pair {
    engine::GameObject* parent;
    engine::GameObject* child;
    Probe* parentProbe;
    Probe* childProbe;
};

// One sequence of toggles and the exact hook calls it must cause.
struct Toggling {
    const char* name;
    std::function<void(engine::World&, Pair&)> act;
    Log expected;
};

class TogglingTest : public ::testing::TestWithParam<Toggling> {};

TEST_P(TogglingTest, PairsOnEnableWithOnDisable) {
    Log log;
    engine::World world;
    Pair pair{};
    pair.parent = world.CreateGameObject("P");
    pair.parentProbe = pair.parent->AddComponent<Probe>(log, "p");
    pair.child = world.CreateGameObject("C", &pair.parent->transform());
    pair.childProbe = pair.child->AddComponent<Probe>(log, "c");
    world.StepFixed();
    // Drops the entries from waking, starting and the first frame, so only the effects of the
    // action remain.
    log.clear();

    // No step follows before the log is compared, so the hooks must run inside the SetActive,
    // SetEnabled and SetParent calls themselves.
    GetParam().act(world, pair);

    EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, TogglingTest,
    ::testing::Values(Toggling{"DeactivatingTheParentDisablesBoth",
                               [](engine::World&, Pair& pair) { pair.parent->SetActive(false); },
                               {"p.OnDisable", "c.OnDisable"}},
                      Toggling{"DeactivatingTwiceDisablesOnce",
                               [](engine::World&, Pair& pair) {
                                   pair.parent->SetActive(false);
                                   // The state does not change here, so nothing may be logged.
                                   pair.parent->SetActive(false);
                               },
                               {"p.OnDisable", "c.OnDisable"}},
                      Toggling{"AChildInactiveByItselfStaysOutOfItsParentsToggles",
                               [](engine::World&, Pair& pair) {
                                   // The child's own switch is off, so it stays inactive when the
                                   // parent comes back and gets no OnEnable.
                                   pair.child->SetActive(false);
                                   pair.parent->SetActive(false);
                                   pair.parent->SetActive(true);
                               },
                               {"c.OnDisable", "p.OnDisable", "p.OnEnable"}},
                      Toggling{"DisablingAComponentPairsWithEnablingIt",
                               [](engine::World&, Pair& pair) {
                                   pair.childProbe->SetEnabled(false);
                                   // Repeating the current state must log nothing.
                                   pair.childProbe->SetEnabled(false);
                                   pair.childProbe->SetEnabled(true);
                               },
                               {"c.OnDisable", "c.OnEnable"}},
                      Toggling{"ADisabledComponentStaysQuietThroughDeactivation",
                               [](engine::World&, Pair& pair) {
                                   // The object becomes active again later, but the component's
                                   // own switch keeps it out of both parent toggles.
                                   pair.childProbe->SetEnabled(false);
                                   pair.parent->SetActive(false);
                                   pair.parent->SetActive(true);
                               },
                               {"c.OnDisable", "p.OnDisable", "p.OnEnable"}},
                      Toggling{"EnablingUnderAnInactiveParentWaitsForTheParent",
                               [](engine::World&, Pair& pair) {
                                   pair.parent->SetActive(false);
                                   // Under an inactive parent the component is already off, so
                                   // this toggle logs nothing. Its OnDisable comes from the parent
                                   // going inactive and its OnEnable from the parent returning.
                                   pair.childProbe->SetEnabled(false);
                                   pair.childProbe->SetEnabled(true);
                                   pair.parent->SetActive(true);
                               },
                               {"p.OnDisable", "c.OnDisable", "p.OnEnable", "c.OnEnable"}},
                      Toggling{"MovingUnderAnInactiveParentDisables",
                               [](engine::World& world, Pair& pair) {
                                   engine::GameObject* asleep = world.CreateGameObject("asleep");
                                   asleep->SetActive(false);
                                   // Changing parent alone must switch the child off, and moving
                                   // it back must switch it on, without any SetActive on the
                                   // child.
                                   pair.child->transform().SetParent(&asleep->transform());
                                   pair.child->transform().SetParent(&pair.parent->transform());
                               },
                               {"c.OnDisable", "c.OnEnable"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two switches are off at first: the object is inactive and the component disabled. Activating the
// object brings Awake and no OnEnable. Enabling the component then allows OnEnable, and the next
// step brings Start and the updates.
TEST_F(LifecycleTest, AwakeWaitsForActivationAndStartForEnabling) {
    engine::GameObject* object = world.CreateGameObject("object");
    object->SetActive(false);
    Probe* probe = AddProbe(*object, "p");
    probe->SetEnabled(false);
    world.StepFixed();
    EXPECT_TRUE(log.empty());

    object->SetActive(true);
    EXPECT_EQ(log, Log{"p.Awake"});
    world.StepFixed();
    EXPECT_EQ(log, Log{"p.Awake"}) << "a disabled component must neither start nor update";

    log.clear();
    probe->SetEnabled(true);
    world.StepFixed();
    EXPECT_EQ(log, (Log{"p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

// While being destroyed, adds a component to its own object and builds a child under it.
struct Rebuilder : engine::Component {
    explicit Rebuilder(Log& log) : log(log) {}
    // Runs while the object is going away, so the new component and child are attached to
    // something already being destroyed.
    void OnDestroy() override {
        gameObject().AddComponent<Probe>(log, "late-component");
        engine::GameObject* child = world().CreateGameObject("late-child", &transform());
        child->AddComponent<Probe>(log, "late-child");
    }
    Log& log;
};

TEST_F(LifecycleTest, WhatADestroyHookBuildsGoesWithTheObject) {
    engine::GameObject* object = world.CreateGameObject("object");
    object->AddComponent<Rebuilder>(log);
    world.StepFixed();

    engine::Destroy(object);
    // The extra steps give anything left behind the chance to start or update, which would show in
    // the log.
    world.StepFixed();
    world.StepFixed();
    world.StepFixed();

    // The late child wakes and is then disabled and destroyed like any other object. The late
    // component leaves no entry at all, so it never woke.
    EXPECT_EQ(log, (Log{"late-child.Awake", "late-child.OnEnable", "late-child.OnDisable",
                        "late-child.OnDestroy"}));
    EXPECT_EQ(world.objectCount(), 0u);
    // Checks directly that no probe survived, including the late component that the log says
    // nothing about.
    EXPECT_TRUE(world.FindObjectsOfType<Probe>(true).empty());
}

// A hook that reads the activity of an object deeper in the tree than the one that changed.
struct ReadsGrandchild : engine::Component {
    ReadsGrandchild(Log& log, engine::GameObject* grandchild) : log(log), grandchild(grandchild) {}
    void OnDisable() override {
        // The Ref turns empty once the grandchild is destroyed, so the hook stays quiet if it runs
        // after that, for instance as the world is torn down.
        if (const engine::GameObject* present = grandchild.Get()) {
            log.push_back(present->activeInHierarchy() ? "sees active" : "sees inactive");
        }
    }
    Log& log;
    engine::Ref<engine::GameObject> grandchild;
};

TEST_F(LifecycleTest, ActivityReadsThroughTheWholeTreeAtOnce) {
    engine::GameObject* top = world.CreateGameObject("top");
    engine::GameObject* middle = world.CreateGameObject("middle", &top->transform());
    engine::GameObject* grandchild = world.CreateGameObject("grandchild", &middle->transform());
    // The hook sits in the middle, so the object it reads lies below the one it runs on, while the
    // change is made above both.
    middle->AddComponent<ReadsGrandchild>(log, grandchild);
    world.StepFixed();

    // The new state must reach the grandchild before the middle's OnDisable runs. If activity were
    // updated level by level between hooks, the log would say "sees active".
    top->SetActive(false);
    EXPECT_FALSE(grandchild->activeInHierarchy());
    EXPECT_EQ(log, Log{"sees inactive"}) << "a hook must see the new state below it";

    // The top is still inactive, so the grandchild becomes active again purely through the change
    // of parent.
    middle->transform().SetParent(nullptr);
    EXPECT_TRUE(grandchild->activeInHierarchy()) << "out from under the inactive top";
    engine::GameObject* born = world.CreateGameObject("born", &top->transform());
    EXPECT_FALSE(born->activeInHierarchy()) << "made under an inactive parent";
    // The newborn was inactive only because of its parent, so activating the parent is enough.
    top->SetActive(true);
    EXPECT_TRUE(born->activeInHierarchy());
}

} // namespace
