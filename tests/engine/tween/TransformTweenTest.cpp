/*
 * Runs tweens on the transforms of game objects in a stepped world and checks moves, rotations,
 * scales, shakes and punches, as well as stopping tweens by target or by destroying the object. A
 * test makes its objects through the world, starts tweens on them and steps frames before it reads
 * the transform back. Values on the way are compared with a tolerance, while resting values after
 * a shake or punch are compared exactly. Shakes draw on the shared random generator, so the test
 * of repeatability seeds it before each recording.
 */
#include "TweenTestFixture.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenService.h"

#include <glm/gtx/quaternion.hpp>
#include <vector>

namespace {

using engine::Ease;
using engine::RotateMode;
using engine::Transform;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTweenTest : public TweenTest {
protected:
    // Hands out a reference into an object that the world holds, so it is valid only while that
    // object exists. Without a parent the local and world values are the same.
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return world.CreateGameObject(name, parent)->transform();
    }
};

TEST_F(TransformTweenTest, WorldMovesIgnoreTheParentAndLocalMovesFollowIt) {
    Transform& parent = Make("parent");
    parent.SetPosition({10.0f, 0.0f, 0.0f});
    Transform& world_mover = Make("world", &parent);
    Transform& local_mover = Make("local", &parent);
    // Both tweens get the same target, but the parent stands at x = 10. The world move must end at
    // x = 0 and the local one at x = 10 in world space.
    engine::Tween::Move(world_mover, {0.0f, 2.0f, 0.0f}, 1.0f);
    engine::Tween::LocalMove(local_mover, {0.0f, 2.0f, 0.0f}, 1.0f);
    Seconds(1.0f);
    ExpectNear(world_mover.position(), {0.0f, 2.0f, 0.0f});
    ExpectNear(local_mover.position(), {10.0f, 2.0f, 0.0f});
}

TEST_F(TransformTweenTest, OneAxisMoveLeavesTheOtherAxesToOthers) {
    Transform& mover = Make("mover");
    engine::Tween::MoveZ(mover, 5.0f, 1.0f)->SetEase(Ease::Linear);
    engine::Tween::MoveX(mover, -2.0f, 0.5f)->SetEase(Ease::Linear);
    // After 0.5 s the x move is finished and z is half way to 5. In the second half z goes on
    // alone, and x must stay at -2.
    Seconds(0.5f);
    ExpectNear(mover.position(), {-2.0f, 0.0f, 2.5f});
    Seconds(0.5f);
    ExpectNear(mover.position(), {-2.0f, 0.0f, 5.0f});
}

TEST_F(TransformTweenTest, AddedRotationMakesAFullTurnAboutTheOwnAxis) {
    Transform& flipper = Make("flipper");
    flipper.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    const glm::quat start = flipper.localRotation();
    engine::Tween::LocalRotate(flipper, {360.0f, 0.0f, 0.0f}, 1.0f, RotateMode::AddAboutOwnAxes)
        ->SetEase(Ease::Linear);
    Seconds(0.5f);
    // Half way the object is upside down about its own x axis, which points along world -z.
    const glm::quat halfTurn = start * glm::angleAxis(glm::radians(180.0f), glm::vec3(1, 0, 0));
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1. This matters after a full turn, which can end on the negated start.
    EXPECT_NEAR(std::abs(glm::dot(flipper.localRotation(), halfTurn)), 1.0f, 1e-5f);
    ExpectNear(flipper.up(), {0.0f, -1.0f, 0.0f});
    Seconds(0.5f);
    EXPECT_NEAR(std::abs(glm::dot(flipper.localRotation(), start)), 1.0f, 1e-5f);
}

TEST_F(TransformTweenTest, ShortestRotationTakesTheShortWay) {
    Transform& turner = Make("turner");
    turner.SetEulerAngles({0.0f, 350.0f, 0.0f});
    // From 350 to 10 degrees the short way is 20 degrees through 0. The long way would be at 180
    // degrees at half time.
    engine::Tween::Rotate(turner, glm::vec3(0.0f, 10.0f, 0.0f), 1.0f)->SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_NEAR(turner.eulerAngles().y, 0.0f, 1e-2f);
}

TEST_F(TransformTweenTest, RotationThroughAnglesTurnsPastAFullCircle) {
    Transform& spinner = Make("spinner");
    // An end of 720 degrees is the same orientation as the start, so a blend between the two
    // orientations would not move at all. Interpolating the angles gives 180, 360 and 540 degrees
    // at the three quarter steps, which is backwards, forwards and backwards again.
    engine::Tween::Rotate(spinner, glm::vec3(0.0f, 720.0f, 0.0f), 1.0f, RotateMode::ThroughAngles)
        ->SetEase(Ease::Linear);
    Seconds(0.25f);
    ExpectNear(spinner.forward(), {0.0f, 0.0f, -1.0f});
    Seconds(0.25f);
    ExpectNear(spinner.forward(), {0.0f, 0.0f, 1.0f});
    Seconds(0.25f);
    ExpectNear(spinner.forward(), {0.0f, 0.0f, -1.0f});
}

TEST_F(TransformTweenTest, ScaleTweenReachesItsEnd) {
    Transform& grower = Make("grower");
    engine::Tween::Scale(grower, 1.1f, 0.5f)->SetEase(Ease::InQuad);
    Seconds(0.25f);
    // InQuad gives 0.25 at half time, and a quarter of the way from 1 to 1.1 is 1.025.
    ExpectNear(grower.localScale(), glm::vec3(1.025f));
    Seconds(0.25f);
    ExpectNear(grower.localScale(), glm::vec3(1.1f));
}

enum class Shake { Position, Rotation, Scale };

// Each kind lasts 0.5 s, which the frame counts in the caller rely on. Scale leaves the switch for
// the final return, so the function returns a tween on every path.
engine::TweenPtr StartShake(Shake kind, Transform& transform) {
    switch (kind) {
    case Shake::Position:
        return engine::Tween::ShakePosition(transform, 0.5f, 1.0f);
    case Shake::Rotation:
        return engine::Tween::ShakeRotation(transform, 0.5f, 15.0f);
    case Shake::Scale:
        break;
    }
    return engine::Tween::ShakeScale(transform, 0.5f, 1.0f);
}

TEST_F(TransformTweenTest, ShakesMoveAwayAndEndExactlyWhereTheyStarted) {
    for (const Shake kind : {Shake::Position, Shake::Rotation, Shake::Scale}) {
        Transform& shaken = Make("shaken");
        shaken.SetLocalPosition({1.0f, 2.0f, 3.0f});
        shaken.SetLocalEulerAngles({10.0f, 20.0f, 30.0f});
        shaken.SetLocalScale(glm::vec3(2.0f));
        const glm::vec3 position = shaken.localPosition();
        const glm::quat rotation = shaken.localRotation();
        const glm::vec3 scale = shaken.localScale();
        StartShake(kind, shaken);
        float largest = 0.0f;
        // The shake takes 30 frames at 60 a second, so the loop stops one frame before its end.
        // The 0.05 s that follow add three frames and carry it past the end.
        for (int frame = 0; frame < 29; ++frame) {
            world.StepFixed(1);
            // One maximum serves all three kinds, in units, degrees or scale, since the two
            // properties that are not shaken add next to nothing. Multiplying by the inverse start
            // rotation leaves only the turn away from it.
            largest =
                std::max({largest, glm::length(shaken.localPosition() - position),
                          glm::degrees(glm::angle(shaken.localRotation() * glm::inverse(rotation))),
                          glm::length(shaken.localScale() - scale)});
        }
        EXPECT_GT(largest, 0.3f) << "shake " << static_cast<int>(kind) << " barely moved";
        Seconds(0.05f);
        // The comparison is exact because the start has to be put back as it was. A small leftover
        // would add up over repeated shakes.
        EXPECT_EQ(shaken.localPosition(), position);
        EXPECT_EQ(shaken.localRotation(), rotation);
        EXPECT_EQ(shaken.localScale(), scale);
    }
}

TEST_F(TransformTweenTest, ShakeAboutOneAxisStaysOnItAndFadesOut) {
    Transform& shaken = Make("shaken");
    engine::Tween::ShakeRotation(shaken, 1.0f, glm::vec3(0.0f, 0.0f, 15.0f), 10, 90.0f, true);
    float early = 0.0f;
    float late = 0.0f;
    for (int frame = 1; frame <= 60; ++frame) {
        world.StepFixed(1);
        const glm::vec3 up = shaken.up();
        EXPECT_NEAR(up.z, 0.0f, 1e-5f) << "rolled off the z axis at frame " << frame;
        // A roll by an angle a about z takes up to (-sin a, cos a, 0), so this gives back the
        // signed angle. For 30 degrees up is (-0.5, 0.866, 0).
        const float roll = std::abs(glm::degrees(std::atan2(-up.x, up.y)));
        // The first and last thirds of the 60 frames are compared for the fading. The middle third
        // is checked only for staying on the axis.
        if (frame <= 20) {
            early = std::max(early, roll);
        } else if (frame > 40) {
            late = std::max(late, roll);
        }
    }
    EXPECT_GT(early, 10.0f);
    EXPECT_LT(late, early * 0.5f);
}

TEST_F(TransformTweenTest, PunchScaleSwingsOutByThePunchAndSettlesBack) {
    Transform& punched = Make("punched");
    engine::Tween::PunchScale(punched, glm::vec3(0.5f), 0.5f, 10, 1.0f);
    float peak = 0.0f;
    float lowest = 1.0f;
    for (int frame = 0; frame < 30; ++frame) {
        world.StepFixed(1);
        peak = std::max(peak, punched.localScale().x);
        lowest = std::min(lowest, punched.localScale().x);
    }
    // Frames sample the swing at fixed moments and may miss its very top, hence the wider
    // tolerance around 1 + 0.5.
    EXPECT_NEAR(peak, 1.5f, 0.02f);
    EXPECT_LT(lowest, 1.0f) << "an elastic punch swings back past the start";
    EXPECT_EQ(punched.localScale(), glm::vec3(1.0f));
}

TEST_F(TransformTweenTest, CompletingAShakePutsTheTransformBackAtOnce) {
    Transform& box = Make("box");
    engine::Tween::ShakeRotation(box, 1.0f, 15.0f);
    Seconds(0.3f);
    EXPECT_NE(box.localRotation(), glm::quat(1, 0, 0, 0));
    // The count is the number of tweens completed for this target, here the one shake. The
    // identity quaternion below is written with w first.
    EXPECT_EQ(engine::Tween::Complete(box, false), 1);
    EXPECT_EQ(box.localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_FALSE(engine::Tween::IsTweening(box));
}

TEST_F(TransformTweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    for (const bool byGameObject : {false, true}) {
        Transform& first = Make("first");
        Transform& second = Make("second");
        engine::Tween::MoveX(first, 1.0f, 1.0f);
        engine::Tween::Scale(first, 2.0f, 1.0f);
        engine::Tween::MoveX(second, 1.0f, 1.0f);
        Seconds(0.5f);
        const glm::vec3 heldPosition = first.position();
        // Tweens can be stopped through the transform or through its game object. The cast gives
        // both branches a common base type, so the reference binds to the object itself.
        const engine::Object& target =
            byGameObject ? static_cast<const engine::Object&>(first.gameObject()) : first;
        // Two tweens run on the first object, the move and the scale, while the move of the second
        // must go on to its end.
        EXPECT_EQ(engine::Tween::Kill(target), 2) << "by game object: " << byGameObject;
        Seconds(0.5f);
        EXPECT_EQ(first.position(), heldPosition);
        EXPECT_FLOAT_EQ(second.position().x, 1.0f);
    }
}

// Destroying the target ends its tweens without the complete or the kill callback, unlike a call
// to Kill. A delayed call bound to an owner is dropped with that owner as well.
TEST_F(TransformTweenTest, TweenOfADestroyedObjectStopsSilently) {
    engine::GameObject* doomed = world.CreateGameObject("doomed");
    bool completed = false;
    bool killed = false;
    const engine::TweenPtr move = engine::Tween::Move(doomed->transform(), {5, 0, 0}, 1.0f)
                                      ->OnComplete([&] { completed = true; })
                                      ->OnKill([&] { killed = true; });
    engine::GameObject* owner = world.CreateGameObject("owner");
    bool called = false;
    engine::Tween::DelayedCall(*owner, 0.5f, [&] { called = true; });
    Seconds(0.25f);
    world.DestroyImmediate(doomed);
    world.DestroyImmediate(owner);
    // This reaches 1.25 s, past the end of the move at 1 s and the delayed call at 0.5 s, so
    // either would have fired by now.
    Seconds(1.0f);
    EXPECT_FALSE(move->isActive());
    EXPECT_FALSE(completed);
    EXPECT_FALSE(killed);
    EXPECT_FALSE(called);
    EXPECT_EQ(engine::TweenService::Of(world).activeCount(), 0);
}

// Seeding comes right before the shake, so that each recording draws the same numbers. The 30
// frames cover the whole 0.5 s, which means no shake from an earlier recording is left running to
// take numbers from the next one.
std::vector<glm::quat> RecordShake(engine::World& world, std::uint32_t seed) {
    engine::Random::InitState(seed);
    Transform& shaken = world.CreateGameObject("shaken")->transform();
    engine::Tween::ShakeRotation(shaken, 0.5f, 20.0f);
    std::vector<glm::quat> frames;
    for (int frame = 0; frame < 30; ++frame) {
        world.StepFixed(1);
        frames.push_back(shaken.localRotation());
    }
    return frames;
}

TEST_F(TransformTweenTest, SeededShakesRepeatExactly) {
    const std::vector<glm::quat> first = RecordShake(world, 42);
    const std::vector<glm::quat> again = RecordShake(world, 42);
    const std::vector<glm::quat> other = RecordShake(world, 43);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

} // namespace
