/*
 * Tests the bullet alone: its path, its lifetime, what stops it and how its template is set up.
 * Fire creates one and starts its flight routine, after which the tests step frames and compare
 * positions. Speed is one unit a frame times the static sfm, which the fixture's SetUp puts back
 * to 1.
 */
#include "CopFixture.h"
#include "engine/core/Templates.h"

#include <glm/gtc/quaternion.hpp>

namespace {

using cops_test::CopFixture;

using Bullet = CopFixture;

// Yaw 0 flies along +z and 90 along +x.
engine::GameObject* Fire(const glm::vec3 origin, const float yawDegrees) {
    engine::GameObject* bullet = engine::Instantiate(
        game::BULLET_TEMPLATE, origin, glm::quat(glm::radians(glm::vec3(0.0f, yawDegrees, 0.0f))));
    auto* flight = bullet->GetComponent<game::BulletScript>();
    flight->StartRoutine(flight->Shoot());
    return bullet;
}

// With yaw 180 and factor 2, the bullet goes from z = 10 by 30 * 2 = 60 towards -z and ends at
// -50.
TEST_F(Bullet, FliesAlongItsAimAtItsSpeedPerFrame) {
    const struct {
        float yaw;
        float speedFactor;
        glm::vec3 after30Frames;
    } cases[] = {
        {0, 1, {0, 1, 40}},
        {90, 1, {30, 1, 10}},
        {180, 1, {0, 1, -20}},
        {180, 2, {0, 1, -50}},
    };
    for (const auto& [yaw, speedFactor, after30Frames] : cases) {
        SCOPED_TRACE(yaw);
        game::GCM::sfm = speedFactor;
        engine::GameObject* bullet = Fire({0, 1, 10}, yaw);
        Frames(30);
        const glm::vec3 position = bullet->transform().position();
        // The tolerance is one frame's travel, so a step more or less at the start of the flight
        // does not matter.
        EXPECT_NEAR(glm::distance(position, after30Frames), 0.0f, speedFactor + 1e-3f)
            << position.x << ", " << position.z;
        engine::Destroy(bullet);
        Frames(1);
    }
}

TEST_F(Bullet, IsGoneAfterItsLife) {
    const engine::Ref<engine::GameObject> bullet = Fire({0, 1, 0}, 0);
    // The checks bracket the lifetime: alive 10 frames before its end, gone 5 frames after it.
    Frames(FramesFor(game::BulletScript::LIFE) - 10);
    ASSERT_TRUE(bullet);
    EXPECT_TRUE(bullet->activeSelf());
    Frames(15);
    EXPECT_FALSE(bullet);
}

TEST_F(Bullet, ADeactivatedBulletStopsWhereItWas) {
    engine::GameObject* bullet = Fire({0, 1, 0}, 0);
    Frames(10);
    bullet->SetActive(false);
    const glm::vec3 stopped = bullet->transform().position();
    Frames(10);
    EXPECT_EQ(bullet->transform().position(), stopped);
    bullet->SetActive(true);
    Frames(10);
    // Deactivating ends the flight routine for good; turning the object back on does not resume
    // it.
    EXPECT_EQ(bullet->transform().position(), stopped) << "its flight ended with the hit";
}

TEST_F(Bullet, TheTemplateIsATaggedTrigger) {
    engine::GameObject* bullet = engine::Instantiate(game::BULLET_TEMPLATE);
    // The fixture finds and counts bullets by this tag, so the shot counts in the gun tests depend
    // on it.
    EXPECT_EQ(bullet->tag, content::street::BULLET_TAG);
    auto* collider = bullet->GetComponent<engine::Collider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->isTrigger());
}

} // namespace
