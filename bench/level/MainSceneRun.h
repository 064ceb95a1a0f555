#pragma once

#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>

namespace game {
class PedestrianScript;
}

namespace level_bench {

// A fresh data folder with the key-value store opened inside it; removed after.
class BenchDataFolder {
public:
    BenchDataFolder();
    ~BenchDataFolder();
    BenchDataFolder(const BenchDataFolder&) = delete;
    BenchDataFolder& operator=(const BenchDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The real main scene headless on a phone-sized screen, as the game runs it: content
// registered, the local SDK over a temp data folder with consent answered, a scripted finger.
// Make it after any window, so that the world (and its renderer) goes first.
class MainSceneRun {
public:
    MainSceneRun();
    ~MainSceneRun();
    MainSceneRun(const MainSceneRun&) = delete;
    MainSceneRun& operator=(const MainSceneRun&) = delete;

    engine::World& world() { return world_; }

    // Asks for the main scene at level index `level`; Load then steps to its first frame.
    static void RequestLevel(int level);
    void StepToFirstFrame() { world_.StepFixed(2); }
    void Load(int level);
    // Taps the empty middle of the screen, which starts the run one frame later.
    void StartRun();
    // Makes up to `count` of the standing pedestrians nearest the player chase it; returns
    // how many now chase.
    int StartChasers(int count);
    // True while the run goes on: a live player before the finish, playing.
    static bool Running();
    static int ChaserCount();

private:
    BenchDataFolder folder_;
    engine::World world_;
    std::shared_ptr<engine::ScriptedInput> finger_;
};

} // namespace level_bench
