/*
 * Checks the helpers that need a live scene, finding the nearest transform, creating objects and
 * resetting a transform, and the one that logs. The fixture gives each of its tests a fresh world,
 * which EmptyObject finds without being handed it. The tests outside the fixture have no world of
 * their own, and one of them depends on that.
 */
#include "engine/core/World.h"
#include "game/core/MF.h"

#include <gtest/gtest.h>
#include <memory>
#include <spdlog/sinks/ostream_sink.h>
#include <sstream>
#include <vector>

namespace {

using game::MF;

class MFScene : public testing::Test {
protected:
    // The world owns the object; the returned reference is good only until that object is
    // destroyed.
    engine::Transform& Place(const char* name, glm::vec3 position) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform().SetPosition(position);
        return object->transform();
    }

    engine::World world;
};

TEST_F(MFScene, NearestPicksTheClosestPresentTransform) {
    engine::Transform& far = Place("far", {0, 0, 50});
    engine::Transform& near = Place("near", {3, 0, 4});
    engine::Transform& gone = Place("gone", {0, 0, 1});
    const std::vector<engine::Ref<engine::Transform>> refs{&far, &near, &gone};
    // Destroyed after the list was built, so the list holds a reference that has gone absent. At
    // distance 1 it would beat near at distance 5 if absent entries were not skipped.
    world.DestroyImmediate(&gone.gameObject());

    EXPECT_EQ(MF::Nearest(glm::vec3(0.0f), refs), &near);
    const std::vector<engine::Transform*> pointers{nullptr, &far, &near};
    EXPECT_EQ(MF::Nearest(glm::vec3(0.0f), pointers), &near);
    // Searching from a transform does not leave that transform out: far is at distance 0 from
    // itself and wins.
    EXPECT_EQ(MF::Nearest(far, pointers), &far);
}

TEST_F(MFScene, NearestFallsBackToTheFirstElementBeyondTheSearchRadius) {
    engine::Transform& first = Place("first", {0, 0, 1500});
    // Exactly at the radius is not near enough.
    engine::Transform& second = Place("second", {0, 0, -1000});
    const std::vector<engine::Ref<engine::Transform>> refs{&first, &second};
    // Neither is within 1000, so the first element is returned although second is closer.
    EXPECT_EQ(MF::Nearest(glm::vec3(0.0f), refs), &first);

    // Absent first element: nothing, unless a present one is near.
    engine::Transform& gone = Place("gone", {0, 0, 0});
    const std::vector<engine::Ref<engine::Transform>> startsAbsent{&gone, &second};
    world.DestroyImmediate(&gone.gameObject());
    EXPECT_EQ(MF::Nearest(glm::vec3(0.0f), startsAbsent), nullptr);
    // From z = -900 second is 100 away, so an absent first element does not stop the search.
    EXPECT_EQ(MF::Nearest(glm::vec3(0.0f, 0.0f, -900.0f), startsAbsent), &second);

    EXPECT_EQ(MF::Nearest(glm::vec3(0.0f), std::vector<engine::Ref<engine::Transform>>{}), nullptr);
    EXPECT_EQ(MF::Nearest(glm::vec3(0.0f), std::vector<engine::Transform*>{}), nullptr);
}

TEST_F(MFScene, EmptyObjectSitsAtItsParentsOrigin) {
    engine::Transform& parent = Place("parent", {1, 2, 3});
    // Scale and turn are set so that a child that copied or undid them would show it in its local
    // values.
    parent.SetLocalScale(glm::vec3(2.0f));
    parent.SetEulerAngles({0, 90, 0});

    engine::GameObject* child = MF::EmptyObject("child", &parent);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->name, "child");
    EXPECT_EQ(child->transform().parent(), &parent);
    EXPECT_EQ(child->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(child->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(child->transform().position(), glm::vec3(1, 2, 3));

    // A null parent is valid and puts the object at the top level of the world.
    engine::GameObject* root = MF::EmptyObject("root", nullptr);
    EXPECT_EQ(root->transform().parent(), nullptr);
    EXPECT_EQ(world.Find("root"), root);
}

TEST(MFSceneless, CreatesNothingWithoutAWorld) {
    // The precondition of this test: a world left alive elsewhere would make both calls create
    // objects. Callers have to expect null when no world is current.
    ASSERT_FALSE(engine::World::HasCurrent());
    EXPECT_EQ(MF::EmptyObject("orphan", nullptr), nullptr);
    EXPECT_EQ(MF::DebugSphere(glm::vec3(0.0f), 1.0f, 0), nullptr);
}

TEST_F(MFScene, ResetTransformValuesKeepsThePosition) {
    engine::Transform& moved = Place("moved", {4, 5, 6});
    moved.SetLocalScale({3, 1, 2});
    moved.SetLocalEulerAngles({10, 20, 30});
    MF::ResetTransformValues(moved);
    EXPECT_EQ(moved.localScale(), glm::vec3(1.0f));
    // The quaternion lists w first, so this is no rotation.
    EXPECT_EQ(moved.localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(moved.localPosition(), glm::vec3(4, 5, 6));
}

TEST(MFLog, PrefixesTheValue) {
    std::ostringstream written;
    const auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(written);
    // Kept so it can be put back below. The capture logger writes to a local stream, which must
    // not stay the default target after the test ends.
    const auto previous = spdlog::default_logger();
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink));
    MF::Log(42);
    MF::Log("ready");
    spdlog::set_default_logger(previous);
    // Searches for the text rather than comparing the whole, because the logger puts its own time
    // and level in front.
    EXPECT_NE(written.str().find("(MFLog) 42"), std::string::npos) << written.str();
    EXPECT_NE(written.str().find("(MFLog) ready"), std::string::npos) << written.str();
}

} // namespace
