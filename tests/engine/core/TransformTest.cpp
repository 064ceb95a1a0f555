/*
 * Checks transform arithmetic and hierarchy rules: poses composed through parents, conversion
 * between world and local space, reparenting, aiming, turning, Euler angles, sibling order, lookup
 * by path and the version of the cached world pose. The tests build small hierarchies in a world,
 * write a pose through one call and read it back through others. The numbers rely on +z as
 * forward, +x as right and +y as up. Floats are compared within tolerances and angles modulo a
 * full turn.
 */
#include "engine/core/World.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::Space;
using engine::Transform;

// An absolute tolerance that leaves room for rounding through several rotations and scales.
constexpr float CLOSE = 1e-4f;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = CLOSE) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// Degrees equal modulo a full turn, so 359.99998 matches 0.
void ExpectSameAngles(glm::vec3 actual, glm::vec3 expected) {
    for (int axis = 0; axis < 3; ++axis) {
        // The remainder lies between -180 and 180, so 359.99998 against 0 gives -0.00002, and 270
        // matches -90. A plain difference would reject both.
        const float difference = std::remainder(actual[axis] - expected[axis], 360.0f);
        EXPECT_NEAR(difference, 0.0f, 1e-2f) << "axis " << axis << ": " << actual[axis];
    }
}

class TransformTest : public ::testing::Test {
protected:
    // Returns a reference to the transform of an object created in the fixture's world; without a
    // parent the object is a root.
    Transform& Make(const std::string& name, Transform* parent = nullptr) {
        return world.CreateGameObject(name, parent)->transform();
    }

    engine::World world;
};

TEST_F(TransformTest, AChildComposesItsParentsPose) {
    Transform& parent = Make("parent");
    parent.SetLocalPosition({1.0f, 2.0f, 3.0f});
    parent.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    parent.SetLocalScale(glm::vec3(2.0f));
    Transform& child = Make("child", &parent);
    child.SetLocalPosition({1.0f, 0.0f, 0.0f});

    // A quarter turn about +y takes +x to -z; the parent's scale doubles the offset.
    ExpectNear(child.position(), {1.0f, 2.0f, 1.0f});
    // The child has no turn of its own, so its axes are the parent's: the quarter turn takes +z to
    // +x.
    ExpectNear(child.forward(), {1.0f, 0.0f, 0.0f});
    ExpectNear(child.right(), {0.0f, 0.0f, -1.0f});

    parent.SetPosition({0.0f, 0.0f, 0.0f});
    // Moving the parent carries the child along: the offset of 1, doubled and turned, stays (0, 0,
    // -2).
    ExpectNear(child.position(), {0.0f, 0.0f, -2.0f});
}

struct ParentPose {
    glm::vec3 position;
    glm::vec3 euler;
    glm::vec3 scale;
};

class WorldLocalRoundTripTest : public ::testing::TestWithParam<ParentPose> {};

TEST_P(WorldLocalRoundTripTest, WorldPoseSurvivesBeingWrittenAndReadBack) {
    engine::World world;
    // Offset and turned as well, so the parent's local pose differs from its world pose and
    // confusing the two would show.
    Transform& grandparent = world.CreateGameObject("grandparent")->transform();
    grandparent.SetLocalPosition({-3.0f, 0.5f, 7.0f});
    grandparent.SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    Transform& parent = world.CreateGameObject("parent", &grandparent)->transform();
    parent.SetLocalPosition(GetParam().position);
    parent.SetLocalEulerAngles(GetParam().euler);
    parent.SetLocalScale(GetParam().scale);
    Transform& child = world.CreateGameObject("child", &parent)->transform();

    const glm::vec3 wantedPosition{4.0f, -1.0f, 2.5f};
    const glm::quat wantedRotation = engine::EulerToQuat({20.0f, 250.0f, -40.0f});
    child.SetPositionAndRotation(wantedPosition, wantedRotation);
    ExpectNear(child.position(), wantedPosition);
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(child.rotation(), wantedRotation)), 1.0f, CLOSE);

    const glm::vec3 local = child.localPosition();
    // The stored local position is checked in both directions: the parent maps it to the wanted
    // point and maps that point back, while in the child's own space the point is the origin.
    ExpectNear(parent.TransformPoint(local), wantedPosition);
    ExpectNear(child.InverseTransformPoint(wantedPosition), glm::vec3(0.0f));
    ExpectNear(parent.InverseTransformPoint(child.position()), local);

    // Writing back the local value just read must change nothing in the world.
    child.SetLocalPosition(local);
    ExpectNear(child.position(), wantedPosition);
}

// The poses run from identity through a plain yaw and an even scale to a turned parent with
// unequal scale, where the order of scaling and turning matters.
INSTANTIATE_TEST_SUITE_P(Transform, WorldLocalRoundTripTest,
                         ::testing::Values(ParentPose{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                                           ParentPose{{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
                                           ParentPose{{-5, 1, 0}, {35, 200, -15}, {2, 2, 2}},
                                           ParentPose{{0, 3, -1}, {-60, 10, 80}, {0.5f, 3, 1.5f}}));

class ReparentTest : public ::testing::TestWithParam<bool> {};

TEST_P(ReparentTest, KeepsTheWorldPoseOnlyWhenAsked) {
    engine::World world;
    const bool worldPositionStays = GetParam();
    Transform& parent = world.CreateGameObject("parent")->transform();
    parent.SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    parent.SetLocalScale(glm::vec3(2.0f));
    Transform& child = world.CreateGameObject("child")->transform();
    child.SetLocalPosition({0.0f, 1.0f, 4.0f});
    child.SetLocalEulerAngles({0.0f, 45.0f, 0.0f});

    // Keeping the world pose means new local values, such as a local scale of 0.5 to cancel the
    // parent's 2. Otherwise the local values stay and the child moves in the world.
    child.SetParent(&parent, worldPositionStays);

    if (worldPositionStays) {
        ExpectNear(child.position(), {0.0f, 1.0f, 4.0f});
        ExpectSameAngles(child.eulerAngles(), {0.0f, 45.0f, 0.0f});
        ExpectNear(child.lossyScale(), glm::vec3(1.0f));
    } else {
        ExpectNear(child.localPosition(), {0.0f, 1.0f, 4.0f});
        // The parent turns (0, 1, 4) to (4, 1, 0), doubles it and adds its own position, which
        // gives (18, 2, 0).
        ExpectNear(child.position(), parent.TransformPoint({0.0f, 1.0f, 4.0f}));
        // The parent's 90 degrees and the child's 45 add up, as both turn about y.
        ExpectSameAngles(child.eulerAngles(), {0.0f, 135.0f, 0.0f});
        ExpectNear(child.lossyScale(), glm::vec3(2.0f));
    }
    // The link is checked from both ends, since the child's parent and the parent's list of
    // children must agree.
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_EQ(parent.GetChild(0), &child);
}

INSTANTIATE_TEST_SUITE_P(Transform, ReparentTest, ::testing::Values(true, false),
                         [](const auto& info) {
                             return std::string(info.param ? "WorldPoseStays" : "LocalPoseStays");
                         });

TEST_F(TransformTest, ParentingUnderItsOwnDescendantIsRefused) {
    Transform& root = Make("root");
    Transform& child = Make("child", &root);
    Transform& grandchild = Make("grandchild", &child);

    // Either call would close a loop in the hierarchy, and walking up the parents would then never
    // end. A refused call leaves the existing links as they were.
    root.SetParent(&grandchild);
    root.SetParent(&root);

    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(grandchild.parent(), &child);
    EXPECT_TRUE(grandchild.IsChildOf(root));
}

struct LookCase {
    // An offset from the looker, not a point in the world; the test adds the looker's position.
    glm::vec3 target;
    glm::vec3 forward;
    glm::vec3 euler;
};

class LookAtTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookAtTest, TurnsForwardTowardsTheTargetKeepingUpUp) {
    engine::World world;
    Transform& looker = world.CreateGameObject("looker")->transform();
    // Away from the origin, so that treating the target point as a direction would give a wrong
    // result.
    looker.SetPosition({1.0f, 0.0f, 1.0f});
    looker.LookAt(glm::vec3(1.0f, 0.0f, 1.0f) + GetParam().target);
    ExpectNear(looker.forward(), GetParam().forward);
    ExpectSameAngles(looker.eulerAngles(), GetParam().euler);
}

// Yaw grows from +z towards +x: an offset along +x gives 90, and one along -x gives 270 instead of
// -90. Distance has no effect, as the offset of 5 along +z shows.
INSTANTIATE_TEST_SUITE_P(
    Transform, LookAtTest,
    ::testing::Values(LookCase{{0, 0, 5}, {0, 0, 1}, {0, 0, 0}},
                      LookCase{{3, 0, 0}, {1, 0, 0}, {0, 90, 0}},
                      LookCase{{0, 0, -2}, {0, 0, -1}, {0, 180, 0}},
                      LookCase{{-1, 0, 0}, {-1, 0, 0}, {0, 270, 0}},
                      // Positive x pitches the nose down.
                      LookCase{{0, -1, 1}, {0, -0.70710677f, 0.70710677f}, {45, 0, 0}}));

TEST_F(TransformTest, LookingStraightUpOrAtItselfStaysFinite) {
    Transform& looker = Make("looker");
    looker.SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    const glm::quat before = looker.rotation();
    // The target is the looker's own position, which gives no direction to face, so the rotation
    // must stay exactly as it was.
    looker.LookAt(looker.position());
    EXPECT_EQ(looker.rotation(), before);

    // The looker is at the origin, so the view runs parallel to the up axis. Their cross product
    // is zero, and normalising it would yield NaN.
    looker.LookAt({0.0f, 10.0f, 0.0f});
    ExpectNear(looker.forward(), {0.0f, 1.0f, 0.0f});
    EXPECT_FALSE(glm::any(glm::isnan(looker.up())));
}

struct RotateCase {
    Space space;
    glm::vec3 forward;
    glm::vec3 up;
};

class RotateTest : public ::testing::TestWithParam<RotateCase> {};

TEST_P(RotateTest, TurnsAboutOwnOrWorldAxes) {
    engine::World world;
    Transform& parent = world.CreateGameObject("parent")->transform();
    // A rolled parent makes the local axes differ from the world's, so a turn applied in parent
    // space would match neither case.
    parent.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    Transform& turned = world.CreateGameObject("turned", &parent)->transform();
    turned.SetEulerAngles({0.0f, 90.0f, 0.0f}); // facing +x in the world

    turned.Rotate({90.0f, 0.0f, 0.0f}, GetParam().space);
    ExpectNear(turned.forward(), GetParam().forward);
    ExpectNear(turned.up(), GetParam().up);

    // The angle-axis form agrees with the Euler form.
    Transform& twin = world.CreateGameObject("twin", &parent)->transform();
    // Starts from the same world pose as the first object, so both forms of Rotate must end in the
    // same place.
    twin.SetEulerAngles({0.0f, 90.0f, 0.0f});
    twin.Rotate({1.0f, 0.0f, 0.0f}, 90.0f, GetParam().space);
    ExpectNear(twin.forward(), GetParam().forward);
    ExpectNear(twin.up(), GetParam().up);
}

INSTANTIATE_TEST_SUITE_P(Transform, RotateTest,
                         ::testing::Values(
                             // About its own right axis (world -z): it pitches down.
                             RotateCase{Space::Self, {0, -1, 0}, {1, 0, 0}},
                             // About the world's +x, which is its forward: it rolls.
                             RotateCase{Space::World, {1, 0, 0}, {0, 0, 1}}),
                         [](const auto& info) {
                             return std::string(info.param.space == Space::Self ? "Self" : "World");
                         });

// Angles as written and as they should be read back; the two can differ because several triples
// describe one rotation.
struct EulerCase {
    glm::vec3 written;
    glm::vec3 read;
};

class EulerTest : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerTest, ReadsBackWithinAFullTurn) {
    engine::World world;
    Transform& turned = world.CreateGameObject("turned")->transform();
    turned.SetLocalEulerAngles(GetParam().written);
    const glm::vec3 read = turned.localEulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
        // Readings are expected from 0 up to but not including 360, so a written -90 comes back as
        // 270.
        EXPECT_GE(read[axis], 0.0f);
        EXPECT_LT(read[axis], 360.0f);
    }
    ExpectSameAngles(read, GetParam().read);
    // The object has no parent, so its world angles equal its local ones.
    ExpectSameAngles(turned.eulerAngles(), GetParam().read);
    // Written back, it is the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(engine::EulerToQuat(read), turned.localRotation())), 1.0f, CLOSE);
}

// Whole turns drop out, so 720.5 reads 0.5 and 400 reads 40. A pitch of exactly 90 makes yaw and
// roll turn about the same axis; of the many triples that fit, the expected one keeps the 30 in
// yaw and leaves roll at 0.
INSTANTIATE_TEST_SUITE_P(
    Transform, EulerTest,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{0, 270, 0}, {0, 270, 0}},
                      EulerCase{{0, -90, 0}, {0, 270, 0}}, EulerCase{{0, 720.5f, 0}, {0, 0.5f, 0}},
                      EulerCase{{10, 200, 30}, {10, 200, 30}},
                      EulerCase{{-30, 45, 400}, {330, 45, 40}},
                      EulerCase{{350, 190, 185}, {350, 190, 185}},
                      // Past a quarter pitch, yaw and roll flip instead.
                      EulerCase{{100, 0, 0}, {80, 180, 180}}, EulerCase{{90, 30, 0}, {90, 30, 0}}));

TEST_F(TransformTest, PointsScaleButDirectionsDoNot) {
    Transform& parent = Make("parent");
    parent.SetLocalScale({2.0f, 3.0f, 4.0f});
    Transform& child = Make("child", &parent);
    child.SetLocalPosition({1.0f, 1.0f, 1.0f});
    child.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    child.SetLocalScale({1.0f, 0.5f, 1.0f});

    // Scales multiply axis by axis: 2 * 1, 3 * 0.5 and 4 * 1.
    ExpectNear(child.lossyScale(), {2.0f, 1.5f, 4.0f});
    // The half turn takes (1, 0, 0) to (-1, 0, 0), the child's position makes it (0, 1, 1), and
    // the parent's scale makes it (0, 3, 4).
    ExpectNear(child.TransformPoint({1.0f, 0.0f, 0.0f}), {0.0f, 3.0f, 4.0f});
    // A direction is only turned, so its length stays 1.
    ExpectNear(child.TransformDirection({1.0f, 0.0f, 0.0f}), {-1.0f, 0.0f, 0.0f});
    // A vector is scaled and turned but not moved: (1, 2, 0) becomes (1, 1, 0), then (-1, 1, 0),
    // then (-2, 3, 0).
    ExpectNear(child.TransformVector({1.0f, 2.0f, 0.0f}), {-2.0f, 3.0f, 0.0f});
    // The three inverse calls take the results above and must give back the original inputs.
    ExpectNear(child.InverseTransformVector({-2.0f, 3.0f, 0.0f}), {1.0f, 2.0f, 0.0f});
    ExpectNear(child.InverseTransformDirection({-1.0f, 0.0f, 0.0f}), {1.0f, 0.0f, 0.0f});
    ExpectNear(child.InverseTransformPoint({0.0f, 3.0f, 4.0f}), {1.0f, 0.0f, 0.0f});
}

TEST_F(TransformTest, TranslateMovesAlongOwnOrWorldAxes) {
    Transform& mover = Make("mover");
    mover.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    // Moves along the mover's own axes by default, and after the quarter turn its +z points along
    // the world's +x.
    mover.Translate({0.0f, 0.0f, 2.0f});
    ExpectNear(mover.position(), {2.0f, 0.0f, 0.0f});
    mover.Translate({0.0f, 0.0f, 2.0f}, Space::World);
    ExpectNear(mover.position(), {2.0f, 0.0f, 2.0f});
}

TEST_F(TransformTest, SiblingOrderFollowsTheIndexCalls) {
    Transform& parent = Make("parent");
    Transform& a = Make("a", &parent);
    Transform& b = Make("b", &parent);
    Transform& c = Make("c", &parent);
    // Joins the children's names in their current order and reads them afresh at each call, so one
    // string shows the whole order.
    const auto names = [&parent] {
        std::string order;
        for (int i = 0; i < parent.childCount(); ++i) {
            order += parent.GetChild(i)->gameObject().name;
        }
        return order;
    };
    EXPECT_EQ(names(), "abc");

    c.SetAsFirstSibling();
    EXPECT_EQ(names(), "cab");
    EXPECT_EQ(c.GetSiblingIndex(), 0);
    c.SetAsLastSibling();
    EXPECT_EQ(names(), "abc");
    // The index counts after the child is taken out: "bc" with "a" put at 1 gives "bac".
    a.SetSiblingIndex(1);
    EXPECT_EQ(names(), "bac");
    // An index past the end places the child last.
    a.SetSiblingIndex(99);
    EXPECT_EQ(names(), "bca");
    b.SetParent(nullptr);
    EXPECT_EQ(names(), "ca");
    // Two children remain, at 0 and 1, so 2 is just past the end. Indices outside the range give
    // null.
    EXPECT_EQ(parent.GetChild(2), nullptr);
    EXPECT_EQ(parent.GetChild(-1), nullptr);
}

TEST_F(TransformTest, FindWalksAPathOfChildNames) {
    Transform& root = Make("root");
    Transform& arm = Make("arm", &root);
    Make("hand", &arm);
    Transform& secondArm = Make("arm", &root);
    // Builds a second "arm/hand" path beside the first and puts the finger only there, so a search
    // that settles on the first match would miss it.
    Transform& finger = Make("finger", &Make("hand", &secondArm));

    // Of two children with the same name, the earlier one is found.
    EXPECT_EQ(root.Find("arm"), &arm);
    EXPECT_EQ(root.Find("arm/hand"), arm.GetChild(0));
    // The first "arm" has no finger; the path goes on under its namesake.
    EXPECT_EQ(root.Find("arm/hand/finger"), &finger);
    EXPECT_EQ(root.Find("hand"), nullptr) << "only direct children start a path";
    EXPECT_EQ(root.Find("arm/foot"), nullptr);
    EXPECT_EQ(root.Find(""), nullptr);
}

TEST_F(TransformTest, WorldVersionChangesWhenAnAncestorMoves) {
    Transform& parent = Make("parent");
    Transform& child = Make("child", &parent);
    const unsigned before = child.worldVersion();
    // Asking again without a move must not change the number, or anything that compares versions
    // would rebuild for nothing.
    EXPECT_EQ(child.worldVersion(), before);

    // Only the parent is written, so the change has to reach the child through the hierarchy.
    parent.SetLocalPosition({0.0f, 1.0f, 0.0f});
    const unsigned moved = child.worldVersion();
    EXPECT_NE(moved, before);
    ExpectNear(child.position(), {0.0f, 1.0f, 0.0f});

    // Moved again before anyone looked: the cache must still rebuild.
    parent.SetLocalPosition({0.0f, 2.0f, 0.0f});
    // The second write finds the child's cached pose already out of date, and it must still count:
    // the reading below has to be 3, not 2.
    parent.SetLocalPosition({0.0f, 3.0f, 0.0f});
    EXPECT_NE(child.worldVersion(), moved);
    ExpectNear(child.position(), {0.0f, 3.0f, 0.0f});
}

} // namespace
