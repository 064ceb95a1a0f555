/*
 * Boxes with a log are placed in a scene, moved through their transforms and stepped, and the
 * strings each log gathered, such as "enter:Player", are compared in order. Two boxes meet only
 * where at least one side has a rigidbody, which the trailing true on TriggerBox stands for. Which
 * layers may meet is a setting that survives the end of a world, so tests that change it must put
 * it back. The two LayerCollisionMatrix tests create and destroy their own worlds because the
 * order of those steps is what they check.
 */
#include "PhysicsTestWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

using physics_test::ContactLog;
using physics_test::PhysicsTestWorld;
using Events = std::vector<std::string>;

// The layer matrix outlives worlds, so every test leaves all layers colliding again.
void AllowEveryLayerPair() {
    for (int a = 0; a < engine::LayerMask::LayerCount; ++a) {
        // Starting at a visits each unordered pair once, a layer with itself included. That is
        // enough because the setting is symmetric: ignoring (a, b) also ignores (b, a).
        for (int b = a; b < engine::LayerMask::LayerCount; ++b) {
            engine::Physics::IgnoreLayerCollision(a, b, false);
        }
    }
}

struct TriggerContact : ::testing::Test {
    PhysicsTestWorld scene;

    // TearDown runs before the fixture's members are destroyed, so the test's world still exists
    // while the pairs are reset.
    void TearDown() override { AllowEveryLayerPair(); }
};

// A walker on "Ignore" next to a crate on "NoPlayerCollision"; what the crate heard.
Events CrateContacts(PhysicsTestWorld& scene) {
    ContactLog* crate = scene.TriggerBox("crate", {0, 0, 0}, "interactable");
    // The layer is set after the collider was made but before the first step, so that step must
    // already use it.
    crate->gameObject().layer = engine::LayerMask::NameToLayer("NoPlayerCollision");
    ContactLog* walker = scene.TriggerBox("walker", {0, 0, 0.4f}, "pedestrian", true);
    walker->gameObject().layer = engine::LayerMask::NameToLayer("Ignore");
    scene.Steps(4);
    // This returns a copy, which stays valid after the scene is gone.
    return crate->events;
}

// Content sets the matrix up at start-up, when there may be no world or no physics in it yet.
TEST(LayerCollisionMatrix, SetBeforeTheWorldOrItsPhysicsExistsItStillHolds) {
    const int ignore = engine::LayerMask::NameToLayer("Ignore");
    const int noPlayer = engine::LayerMask::NameToLayer("NoPlayerCollision");
    enum class When { BeforeAnyWorld, BeforeTheWorldsPhysics, InAnEarlierWorld };
    const struct {
        const char* name;
        When when;
    } cases[] = {
        {"before any world", When::BeforeAnyWorld},
        {"before the world's physics", When::BeforeTheWorldsPhysics},
        {"in an earlier world", When::InAnEarlierWorld},
    };
    for (const auto& [name, when] : cases) {
        SCOPED_TRACE(name);
        // Each row depends on starting with no world at all. A leftover from the row before would
        // make "before any world" meaningless, so the test stops here.
        ASSERT_FALSE(engine::World::HasCurrent());
        if (when == When::BeforeAnyWorld) {
            engine::Physics::IgnoreLayerCollision(ignore, noPlayer);
        } else if (when == When::InAnEarlierWorld) {
            // This world lives only to the end of the branch, so the setting has to survive its
            // destruction to reach the scene made below.
            PhysicsTestWorld earlier;
            // A new scene has no physics until it is asked for, so this call makes sure the pair
            // is ignored while physics exists.
            earlier.physics();
            engine::Physics::IgnoreLayerCollision(ignore, noPlayer);
        }
        // Held by pointer so that the world can be ended in the middle of the loop body, before
        // the pair is allowed again.
        auto scene = std::make_unique<PhysicsTestWorld>();
        if (when == When::BeforeTheWorldsPhysics) {
            // The row is only worth running if the physics really is absent, so that is confirmed
            // before the pair is ignored.
            ASSERT_EQ(scene->world.FindService<engine::PhysicsWorld>(), nullptr);
            engine::Physics::IgnoreLayerCollision(ignore, noPlayer);
        }
        // Asked with the layers swapped, which also proves that the order of the two does not
        // matter.
        EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(noPlayer, ignore));
        EXPECT_TRUE(CrateContacts(*scene).empty());
        // The world goes first, so the pair is released with none about, and the next row finds
        // the state it asserts.
        scene.reset();
        engine::Physics::IgnoreLayerCollision(ignore, noPlayer, false);
    }
    // Allowed again with no world about, the pair meets in the next one.
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(ignore, noPlayer));
    PhysicsTestWorld scene;
    // Four overlapping steps give a single entry, which shows both that the pair is allowed again
    // and that a lasting contact is not repeated.
    EXPECT_EQ(CrateContacts(scene), Events{"enter:pedestrian"});
}

// One world's own exception stays in that world.
TEST(LayerCollisionMatrix, AWorldsOwnSettingDoesNotOutliveIt) {
    const int ignore = engine::LayerMask::NameToLayer("Ignore");
    const int noPlayer = engine::LayerMask::NameToLayer("NoPlayerCollision");
    {
        // The braces end this world before the next begins, so nothing but a shared setting could
        // carry over.
        PhysicsTestWorld earlier;
        // This goes through the world's own physics object, not the static Physics call that the
        // test above uses, and so must not reach later worlds.
        earlier.physics().IgnoreLayerCollision(ignore, noPlayer, true);
        EXPECT_TRUE(CrateContacts(earlier).empty());
    }
    PhysicsTestWorld scene;
    EXPECT_EQ(CrateContacts(scene), Events{"enter:pedestrian"});
}

TEST_F(TriggerContact, BothSidesHearTheEntryOnceWithTheOthersTag) {
    ContactLog* saw = scene.TriggerBox("saw", {0, 0, 0}, "cutter");
    ContactLog* walker = scene.TriggerBox("walker", {0, 0, 5}, "pedestrian", true);

    scene.Steps(3);
    EXPECT_TRUE(saw->events.empty());
    // From 5 units away to half a unit, which brings the boxes into overlap. The ten steps that
    // follow must still yield one entry on each side.
    walker->transform().SetPosition({0, 0, 0.5f});
    scene.Steps(10);

    EXPECT_EQ(saw->events, Events{"enter:pedestrian"});
    EXPECT_EQ(walker->events, Events{"enter:cutter"});
}

TEST_F(TriggerContact, LeavingAndComingBackIsANewEntry) {
    ContactLog* coin = scene.TriggerBox("coin", {0, 0, 0}, "coin");
    ContactLog* player = scene.TriggerBox("player", {0, 0, 0.2f}, "Player", true);
    scene.Steps(3);
    player->transform().SetPosition({0, 0, 5});
    scene.Steps(3);
    // The player returns on the other side of the coin, so the second entry cannot depend on where
    // the first contact was.
    player->transform().SetPosition({0, 0, -0.3f});
    scene.Steps(3);

    // The list is in brackets because the commas inside braces would otherwise split it into
    // several macro arguments.
    EXPECT_EQ(coin->events, (Events{"enter:Player", "exit:Player", "enter:Player"}));
}

TEST_F(TriggerContact, MovingAKinematicBodyByItsTransformIntoATriggerFiresIt) {
    ContactLog* booster = scene.TriggerBox("booster", {0, 0, 3}, "booster");
    engine::GameObject* runner = scene.Object("runner", {0, 0, 0}, "Player");
    runner->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    runner->AddComponent<engine::CapsuleCollider>(glm::vec3(0, 1, 0), 0.3f, 2.0f);
    auto* heard = runner->AddComponent<ContactLog>();

    // 9 units a second, moved by hand every frame as a character is.
    for (int frame = 0; frame < 40; ++frame) {
        // 40 moves of 0.15 take the runner from 0 to 6, through the booster at 3 and out the far
        // side, so both an entry and an exit are due.
        runner->transform().Translate({0, 0, 0.15f});
        scene.world.Step(1.0f / 60.0f);
    }

    EXPECT_EQ(booster->events, (Events{"enter:Player", "exit:Player"}));
    EXPECT_EQ(heard->events, (Events{"enter:booster", "exit:booster"}));
}

TEST_F(TriggerContact, DisabledColliderStopsContacts) {
    ContactLog* ramp = scene.TriggerBox("ramp", {0, 0, 0}, "ramp");
    ContactLog* player = scene.TriggerBox("player", {0, 0, 5}, "Player", true);
    // Switched off before the first step, so the physics has not yet seen the collider enabled.
    ramp->GetComponent<engine::Collider>()->SetEnabled(false);

    player->transform().SetPosition({0, 0, 0});
    scene.Steps(5);
    EXPECT_TRUE(ramp->events.empty());
    EXPECT_TRUE(player->events.empty());

    // Switched on while they overlap: that is an entry.
    ramp->GetComponent<engine::Collider>()->SetEnabled(true);
    scene.Steps(2);
    EXPECT_EQ(player->events, Events{"enter:ramp"});
}

TEST_F(TriggerContact, ColliderDisabledByAHandlerIsNotReportedAgain) {
    struct DisableOnEntry : engine::Component {
        int entries = 0;
        void OnTriggerEnter(engine::Collider&) override {
            ++entries;
            // This turns the collider off while its own entry is still being reported. The other
            // side must hear that entry all the same, and later steps must not report the pair
            // again.
            GetComponent<engine::Collider>()->SetEnabled(false);
        }
    };
    engine::GameObject* booster = scene.Object("booster", {0, 0, 0}, "booster");
    booster->AddComponent<engine::BoxCollider>()->SetTrigger(true);
    auto* handler = booster->AddComponent<DisableOnEntry>();
    ContactLog* player = scene.TriggerBox("player", {0, 0, 0.1f}, "Player", true);

    // Six steps give a stale pair several chances to show up as a second entry or an exit.
    scene.Steps(6);
    EXPECT_EQ(handler->entries, 1);
    EXPECT_EQ(player->events, Events{"enter:booster"});
}

TEST_F(TriggerContact, ChildColliderReportsToItsRigidbodysObjectToo) {
    ContactLog* glove = scene.TriggerBox("glove", {0, 0, 0}, "glove");
    engine::GameObject* player = scene.Object("player", {0, 0, 5}, "Player");
    // The body is on the parent and the only collider on the child made below, so contacts of that
    // collider concern two objects.
    player->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    auto* playerLog = player->AddComponent<ContactLog>();
    engine::GameObject* model = scene.world.CreateGameObject("model", &player->transform());
    // The glove reads its tag from the other side. With both objects tagged alike, the result does
    // not depend on which of them it reads.
    model->tag = "Player";
    model->AddComponent<engine::BoxCollider>()->SetTrigger(true);
    auto* modelLog = model->AddComponent<ContactLog>();

    player->transform().SetPosition({0, 0, 0});
    scene.Steps(3);

    EXPECT_EQ(playerLog->events, Events{"enter:glove"});
    EXPECT_EQ(modelLog->events, Events{"enter:glove"});
    // Two objects hear the glove, but it is one pair of colliders, so the glove itself hears one
    // entry.
    EXPECT_EQ(glove->events, Events{"enter:Player"});
}

TEST_F(TriggerContact, CollidersWithoutARigidbodyNeverMeet) {
    ContactLog* first = scene.TriggerBox("first", {0, 0, 0}, "a");
    // Half a unit is the distance at which the saw and walker above do meet, so the lack of a body
    // is what keeps these apart.
    ContactLog* second = scene.TriggerBox("second", {0, 0, 0.5f}, "b");
    scene.Steps(5);
    EXPECT_TRUE(first->events.empty());
    EXPECT_TRUE(second->events.empty());
}

TEST_F(TriggerContact, IgnoredLayersNeverMeetUntilTheMatrixAllowsItAgain) {
    const int ignore = engine::LayerMask::NameToLayer("Ignore");
    const int noPlayer = engine::LayerMask::NameToLayer("NoPlayerCollision");
    ContactLog* crate = scene.TriggerBox("crate", {0, 0, 0}, "interactable");
    crate->gameObject().layer = noPlayer;
    ContactLog* walker = scene.TriggerBox("walker", {0, 0, 0.4f}, "pedestrian", true);
    walker->gameObject().layer = ignore;
    engine::Physics::IgnoreLayerCollision(ignore, noPlayer);

    scene.Steps(4);
    EXPECT_TRUE(crate->events.empty());

    // Nothing moves here: the boxes have overlapped all along, so the change of setting alone must
    // produce the entry.
    engine::Physics::IgnoreLayerCollision(ignore, noPlayer, false);
    scene.Steps(2);
    EXPECT_EQ(crate->events, Events{"enter:pedestrian"});
}

TEST_F(TriggerContact, ALayerChangedAtRunTimeIsHonoured) {
    const int ignore = engine::LayerMask::NameToLayer("Ignore");
    engine::Physics::IgnoreLayerCollision(ignore, 0);
    ContactLog* coin = scene.TriggerBox("coin", {0, 0, 0}, "coin");
    ContactLog* player = scene.TriggerBox("player", {0, 0, 5}, "Player", true);
    // These steps let the physics take in the player with its first layer, so the change below has
    // to replace a value already in use.
    scene.Steps(2);
    player->gameObject().layer = ignore;
    player->transform().SetPosition({0, 0, 0});
    scene.Steps(3);
    EXPECT_TRUE(coin->events.empty());
}

TEST_F(TriggerContact, DestroyingAnOverlappingObjectEndsItsContactsQuietly) {
    ContactLog* coin = scene.TriggerBox("coin", {0, 0, 0}, "coin");
    ContactLog* player = scene.TriggerBox("player", {0, 0, 0}, "Player", true);
    scene.Steps(2);
    scene.world.Destroy(&coin->gameObject());
    scene.Steps(3);
    // The player gets no exit for a coin that was destroyed.
    EXPECT_EQ(player->events, Events{"enter:coin"});
}

} // namespace

namespace {

// A saw whose handler breaks on the first touch.
struct BrokenHandler : engine::Component {
    void OnTriggerEnter(engine::Collider&) override { throw std::logic_error("blade jammed"); }
};

TEST_F(TriggerContact, AThrowingHandlerIsDisabledAndTheOthersStillHear) {
    ContactLog* saw = scene.TriggerBox("saw", {0, 0, 0}, "cutter");
    // The log that TriggerBox added comes before this component and another follows it, so the
    // test covers listeners on both sides of the throw.
    auto* broken = saw->gameObject().AddComponent<BrokenHandler>();
    auto* afterIt = saw->gameObject().AddComponent<ContactLog>();
    ContactLog* walker = scene.TriggerBox("walker", {0, 0, 5}, "pedestrian", true);
    scene.Steps(2);

    walker->transform().SetPosition({0, 0, 0.5f});
    scene.Steps(3);
    // Moving away shows that the contact is still tracked after the throw: every log must get its
    // exit too.
    walker->transform().SetPosition({0, 0, 5});
    scene.Steps(3);

    EXPECT_FALSE(broken->enabled());
    EXPECT_EQ(saw->events, (Events{"enter:pedestrian", "exit:pedestrian"}));
    EXPECT_EQ(afterIt->events, (Events{"enter:pedestrian", "exit:pedestrian"}));
    EXPECT_EQ(walker->events, (Events{"enter:cutter", "exit:cutter"}));
}

} // namespace
