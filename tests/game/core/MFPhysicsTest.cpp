/*
 * Checks the scene and physics helpers in MF on real engine objects: fitting a box collider to
 * child renderers, switching bodies between dynamic and kinematic, explosions, removing colliders
 * and drawing debug spheres. The base fixture gives each test its own world and builders for cubes
 * and sphere bodies; FitTree adds a parent with a pose of its own and two cubes below it. Where a
 * result depends on the simulation, the test calls StepFixed before reading it.
 */
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/core/MF.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::MF;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class MFPhysics : public testing::Test {
protected:
    // The cube gets a mesh and a renderer but no collider, so a box collider found on the parent
    // can only come from the fit.
    engine::GameObject& Cube(const char* name, engine::Transform* parent, glm::vec3 localPosition,
                             glm::vec3 localScale = glm::vec3(1.0f)) {
        engine::GameObject* cube = world.CreateGameObject(name, parent);
        cube->transform().SetLocalPosition(localPosition);
        cube->transform().SetLocalScale(localScale);
        cube->AddComponent<engine::MeshFilter>(engine::Primitives::Cube());
        cube->AddComponent<engine::MeshRenderer>();
        return *cube;
    }

    // The mass stays at its default, which the explosion test relies on when it reads a velocity
    // as an impulse.
    engine::Rigidbody& Body(const char* name, glm::vec3 position) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform().SetPosition(position);
        auto* const body = object->AddComponent<engine::Rigidbody>();
        object->AddComponent<engine::SphereCollider>(glm::vec3(0.0f), 0.5f);
        return *body;
    }

    engine::World world;
};

// A parent moved, turned and scaled, with a cube to its right and a tall cube behind it.
class FitTree : public MFPhysics {
protected:
    FitTree() {
        parent = world.CreateGameObject("parent");
        Cube("right", &parent->transform(), {2, 0, 0});
        engine::GameObject* behind = world.CreateGameObject("behind", &parent->transform());
        behind->transform().SetLocalPosition({0, 0, -1});
        Cube("tall", &behind->transform(), {0, 1, 0}, {1, 2, 1});
        // The quarter turn and the scale of 2 make a wrong frame visible: measured in world space,
        // the box would have x and z exchanged and all sides doubled.
        parent->transform().SetPosition({10, 0, 5});
        parent->transform().SetEulerAngles({0, 90, 0});
        parent->transform().SetLocalScale(glm::vec3(2.0f));
    }

    engine::GameObject* parent = nullptr;
};

TEST_F(FitTree, BoxHoldsTheOriginAndEveryRendererInTheUnturnedFrame) {
    engine::BoxCollider* box = MF::FitColliderToChildren(*parent, false);
    ASSERT_NE(box, nullptr);
    // Cubes span x 1.5..2.5 and y 0..2, z -1.5..-0.5; the origin widens it to x -0.5.
    ExpectNear(box->center(), {1.0f, 0.75f, -0.5f}, 1e-5f, "centre");
    // In the parent's own units the right cube covers x 1.5..2.5 and -0.5..0.5 in y and z, and the
    // tall one x -0.5..0.5, y 0..2 and z -1.5..-0.5. Together that is x -0.5..2.5, y -0.5..2 and z
    // -1.5..0.5, so the sides are 3, 2.5 and 2.
    ExpectNear(box->size(), {3.0f, 2.5f, 2.0f}, 1e-5f, "size");
}

TEST_F(FitTree, RestoresThePoseAndReusesTheCollider) {
    const glm::quat rotation = parent->transform().rotation();
    engine::BoxCollider* first = MF::FitColliderToChildren(*parent, false);
    ExpectNear(parent->transform().position(), {10, 0, 5}, 1e-5f, "position");
    // A quaternion and its negative are the same rotation, so only the absolute value of the dot
    // product has to be 1.
    EXPECT_NEAR(glm::abs(glm::dot(parent->transform().rotation(), rotation)), 1.0f, 1e-6f);
    EXPECT_EQ(parent->transform().localScale(), glm::vec3(2.0f));

    engine::BoxCollider* second = MF::FitColliderToChildren(*parent, false);
    // A second fit must update the collider that is there; adding another would leave the old box
    // active beside it.
    EXPECT_EQ(first, second);
    EXPECT_EQ(parent->GetComponents<engine::BoxCollider>().size(), 1u);
    // Back in place, the collider's world box covers the cubes' world boxes.
    const engine::Bounds around = second->bounds();
    for (const auto* renderer : parent->GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Bounds inside = renderer->bounds();
        // The corners are drawn in by 0.001 because the cubes touch the faces of the fitted box,
        // where rounding alone could put them outside.
        EXPECT_TRUE(around.Contains(inside.min() + glm::vec3(1e-3f)));
        EXPECT_TRUE(around.Contains(inside.max() - glm::vec3(1e-3f)));
    }
}

TEST_F(FitTree, WithoutASkinnedRendererTheBoxIsTheOrigin) {
    // With true the cubes' plain mesh renderers do not count. The result is still a collider, of
    // size zero, and not null.
    engine::BoxCollider* box = MF::FitColliderToChildren(*parent, true);
    ExpectNear(box->center(), glm::vec3(0.0f), 0.0f, "centre");
    ExpectNear(box->size(), glm::vec3(0.0f), 0.0f, "size");
}

TEST_F(MFPhysics, MakeFullDynamicWakesAKinematicTriggerBody) {
    engine::Rigidbody& body = Body("carried", {0, 5, 0});
    // Gravity, kinematic, trigger and enabled are all set opposite to what a falling, solid body
    // needs, so the call has to change every one of them.
    body.SetKinematic(true);
    body.SetUseGravity(false);
    auto* collider = body.GetComponent<engine::Collider>();
    collider->SetTrigger(true);
    collider->SetEnabled(false);

    MF::MakeFullDynamic(&body);
    EXPECT_FALSE(body.isKinematic());
    EXPECT_TRUE(body.useGravity());
    EXPECT_TRUE(collider->enabled());
    EXPECT_FALSE(collider->isTrigger());
    // A null body is accepted and ignored.
    MF::MakeFullDynamic(nullptr);

    world.StepFixed(10);
    EXPECT_LT(body.transform().position().y, 5.0f) << "a dynamic body falls";

    // MakeKinematic moves gravity along with the flag: true switches gravity off, false switches
    // it on again.
    MF::MakeKinematic(&body, true);
    EXPECT_TRUE(body.isKinematic());
    EXPECT_FALSE(body.useGravity());
    MF::MakeKinematic(&body, false);
    EXPECT_FALSE(body.isKinematic());
    EXPECT_TRUE(body.useGravity());
}

TEST_F(MFPhysics, ExplosionPushesEachBodyAwayWithItsOwnDrawnImpulse) {
    // Both bodies sit on an axis through the centre of the explosion, so the push directions are
    // plainly -x and +y. Their distances differ, 2 and 3, yet the expected strength does not
    // depend on them.
    engine::Rigidbody& left = Body("left", {-2, 0, 0});
    engine::Rigidbody& above = Body("above", {0, 3, 0});
    for (engine::Rigidbody* body : {&left, &above}) {
        // Gravity would add to the velocity during the step and blur the comparison with the
        // impulse.
        body->SetUseGravity(false);
    }
    world.StepFixed(1);

    constexpr std::uint32_t SEED = 99u;
    engine::Random::InitState(SEED);
    // The bounds are the strength of 10 less and plus a quarter. The draws follow the order of the
    // bodies in the list.
    const float leftStrength = engine::Random::Range(7.5f, 12.5f);
    const float aboveStrength = engine::Random::Range(7.5f, 12.5f);
    engine::Random::InitState(SEED);
    // The null in the middle must be skipped without a draw; otherwise the body above would get
    // the third number of the stream.
    engine::Rigidbody* const bodies[] = {&left, nullptr, &above};
    MF::ApplyExplosion(bodies, glm::vec3(0.0f), 10.0f);
    world.StepFixed(1);

    // Unit masses: the velocity is the impulse.
    ExpectNear(left.velocity(), {-leftStrength, 0, 0}, 1e-3f, "left");
    ExpectNear(above.velocity(), {0, aboveStrength, 0}, 1e-3f, "above");
}

TEST_F(MFPhysics, ClearCollidersRemovesEveryColliderBelowAndKeepsTheRest) {
    engine::Rigidbody& body = Body("root", {0, 0, 0});
    engine::GameObject& root = body.gameObject();
    engine::GameObject* child = world.CreateGameObject("child", &root.transform());
    child->AddComponent<engine::BoxCollider>();
    engine::GameObject* hidden = world.CreateGameObject("hidden", &child->transform());
    hidden->AddComponent<engine::BoxCollider>();
    // Inactive, so a search that passes over inactive objects would leave this collider behind.
    hidden->SetActive(false);
    // Follows the object itself, to tell removing its collider from destroying the whole object.
    const engine::Ref<engine::GameObject> hiddenStillThere(hidden);

    MF::ClearColliders(root);
    world.StepFixed(1);
    // The argument true includes inactive objects; without it the hidden collider could survive
    // unseen.
    EXPECT_TRUE(root.GetComponentsInChildren<engine::Collider>(true).empty());
    EXPECT_EQ(root.GetComponent<engine::Rigidbody>(), &body);
    EXPECT_TRUE(hiddenStillThere);
}

TEST_F(MFPhysics, DebugSphereIsAColliderlessSphereColouredByIndex) {
    // The last argument selects the colour: 0 gives red and 3 gives grey.
    engine::GameObject* red = MF::DebugSphere({1, 2, 3}, 0.5f, 0);
    engine::GameObject* grey = MF::DebugSphere({0, 0, 0}, 2.0f, 3);
    ExpectNear(red->transform().position(), {1, 2, 3}, 0.0f, "position");
    // The size argument is a diameter and goes straight into the scale, as the sphere mesh is 1
    // across.
    EXPECT_EQ(red->transform().localScale(), glm::vec3(0.5f));
    EXPECT_EQ(red->GetComponent<engine::Collider>(), nullptr);
    ASSERT_NE(red->GetComponent<engine::MeshFilter>(), nullptr);
    EXPECT_EQ(red->GetComponent<engine::MeshFilter>()->sharedMesh(), engine::Primitives::Sphere());
    EXPECT_EQ(red->GetComponent<engine::MeshRenderer>()->sharedMaterial()->color,
              glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(grey->GetComponent<engine::MeshRenderer>()->sharedMaterial()->color,
              glm::vec4(0.5f, 0.5f, 0.5f, 1));
    // A sphere of diameter 1 scaled by 2.
    ExpectNear(grey->GetComponent<engine::MeshRenderer>()->bounds().size(), glm::vec3(2.0f), 1e-4f,
               "grey size");
}

} // namespace
