#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

struct Probe : engine::Component {
    std::vector<std::string>* log;
    explicit Probe(std::vector<std::string>* into) : log(into) {}
    void Awake() override { log->push_back(name + ".Awake"); }
    void Start() override { log->push_back(name + ".Start"); }
    void Update() override { log->push_back(name + ".Update"); }
};

TEST(Lifecycle, SmokeAwakeStartUpdate) {
    engine::World world;
    std::vector<std::string> log;
    auto* object = world.CreateGameObject("a");
    object->AddComponent<Probe>(&log)->name = "p";
    world.StepFixed(2);
    EXPECT_GE(log.size(), 3u);
}

} // namespace
