/*
 * Places a camera in front of a tiny screen with easy numbers and checks that world points land on
 * the pixels worked out by hand, and that those pixels lead back to the same points. Each case
 * runs through both directions, so a mistake in one cannot hide behind the other. In a screen
 * point, z is the depth in front of the camera in world units.
 */
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using engine::Camera;

constexpr float TOLERANCE = 1e-3f;

::testing::AssertionResult Near(glm::vec3 actual, glm::vec3 expected) {
    // Each component has to be within the tolerance on its own. A NaN compares as false and so
    // counts as a failure.
    if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), glm::vec3(TOLERANCE)))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

// A 200 × 100 screen and a camera with a 90° vertical field of view, so tan(45°) = 1 and the
// projection can be worked out by hand: x_screen = (x / (z × aspect) + 1) / 2 × 200.
class CameraProjection : public ::testing::Test {
protected:
    CameraProjection() {
        engine::Screen::SetSize(200, 100);
        engine::GameObject* object = world.CreateGameObject("Camera");
        camera = object->AddComponent<Camera>();
        camera->fieldOfView = 90.0f;
        camera->nearClipPlane = 0.5f;
    }
    // The screen size is shared by everything in the process, so it is set again here for tests
    // that run later.
    ~CameraProjection() override { engine::Screen::SetSize(540, 1110); }

    engine::World world;
    Camera* camera = nullptr;
};

struct ProjectionCase {
    const char* name;
    glm::vec3 cameraPosition;
    glm::vec3 cameraEuler;
    glm::vec3 world;
    glm::vec3 screen;
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name instead
// of its raw bytes.
std::ostream& operator<<(std::ostream& out, const ProjectionCase& projection) {
    return out << projection.name;
}

class HandComputed : public CameraProjection,
                     public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(HandComputed, WorldToScreenMatchesTheProjectionWorkedOutByHand) {
    const ProjectionCase& given = GetParam();
    camera->transform().SetPosition(given.cameraPosition);
    camera->transform().SetEulerAngles(given.cameraEuler);
    EXPECT_TRUE(Near(camera->WorldToScreenPoint(given.world), given.screen));
}

TEST_P(HandComputed, ScreenPointsGoBackToTheSameWorldPoint) {
    const ProjectionCase& given = GetParam();
    camera->transform().SetPosition(given.cameraPosition);
    camera->transform().SetEulerAngles(given.cameraEuler);
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint(given.screen), given.world));
    // The ray gets only x and y. It has no depth, so it is checked by direction rather than by
    // reaching an exact point.
    const engine::Ray ray = camera->ScreenPointToRay(glm::vec2(given.screen));
    const glm::vec3 toPoint = given.world - ray.origin;
    // For unit vectors the length of the cross product is the sine of the angle between them. It
    // is also 0 for opposite directions, which is why the next check asks that the ray point
    // towards the target.
    EXPECT_NEAR(glm::length(glm::cross(ray.direction, glm::normalize(toPoint))), 0.0f, TOLERANCE)
        << "the ray passes through the point";
    EXPECT_GT(glm::dot(ray.direction, toPoint), 0.0f);
}

// For LeftEdge, (−8 / (4 × 2) + 1) / 2 × 200 = 0. MovedCamera sees its point 2 up and 2 ahead: (2
// / 2 + 1) / 2 × 100 = 100. TurnedRight has it 2 to the left at depth 4: (−2 / 8 + 1) / 2 × 200 =
// 75. LookingDown has it 5 up at depth 10: (5 / 10 + 1) / 2 × 100 = 75.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandComputed,
    ::testing::Values(
        // Straight ahead lands in the middle, at its distance.
        ProjectionCase{"Centre", {0, 0, 0}, {0, 0, 0}, {0, 0, 5}, {100, 50, 5}},
        // x: (1 / (2 × 2) + 1) / 2 × 200 = 125; y: (0.5 / 2 + 1) / 2 × 100 = 62.5.
        ProjectionCase{"RightAndUp", {0, 0, 0}, {0, 0, 0}, {1, 0.5f, 2}, {125, 62.5f, 2}},
        // +x is right on screen in a left-handed world.
        ProjectionCase{"LeftEdge", {0, 0, 0}, {0, 0, 0}, {-8, 0, 4}, {0, 50, 4}},
        ProjectionCase{"MovedCamera", {10, 2, -3}, {0, 0, 0}, {10, 4, -1}, {100, 100, 2}},
        // Turned 90° right, the camera looks along +x and +z is on its left.
        ProjectionCase{"TurnedRight", {0, 0, 0}, {0, 90, 0}, {4, 0, 2}, {75, 50, 4}},
        // Pitched 90° down, it looks along −y with +z at the top of the screen.
        ProjectionCase{"LookingDown", {0, 10, 0}, {90, 0, 0}, {0, 0, 5}, {100, 75, 10}}),
    [](const auto& info) { return info.param.name; });

TEST_F(CameraProjection, ScreenAndViewportPointsDifferByTheScreenSize) {
    // Only x and y are scaled, 50 / 200 and 25 / 100; the depth passes through unchanged.
    EXPECT_TRUE(Near(camera->ScreenToViewportPoint({50, 25, 3}), {0.25f, 0.25f, 3}));
    EXPECT_TRUE(Near(camera->ViewportToScreenPoint({1, 1, 7}), {200, 100, 7}));
}

TEST_F(CameraProjection, ARenderTextureSetsTheCamerasPixelSize) {
    camera->targetTexture = std::make_shared<engine::RenderTexture>(64, 32);
    EXPECT_EQ(camera->pixelWidth(), 64);
    // The middle is now (32, 16), half of the texture's size, where the screen would have given
    // (100, 50).
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({0, 0, 5}), {32, 16, 5}));
}

TEST_F(CameraProjection, PointsBehindTheCameraHaveANegativeDepth) {
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -4}).z, 0.0f);
}

TEST(MainCamera, IsTheEnabledCameraTaggedMainCamera) {
    engine::World world;
    EXPECT_EQ(Camera::main(), nullptr);
    // An enabled camera without the tag is present from here on, so the last check also shows that
    // it is not used as a fallback.
    world.CreateGameObject("Other")->AddComponent<Camera>();
    engine::GameObject* tagged = world.CreateGameObject("Main");
    tagged->tag = "MainCamera";
    auto* main = tagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), main);
    tagged->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

} // namespace
