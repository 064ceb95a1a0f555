#pragma once

namespace engine {

// The steps of a frame that engine services take part in, in the order they run.
enum class FramePhase {
    Input,      // before physics: read devices or scripted input
    Physics,    // fixed steps and trigger dispatch
    Tweens,     // after routines
    Navigation, // after tweens
    Render,     // last: draw and play audio
};

// Heavy machinery owned by the World (physics world, navmesh, renderer, audio device).
class Service {
public:
    virtual ~Service() = default;
    virtual void OnFrame(FramePhase /*phase*/) {}
    // After a scene load has built the new scene.
    virtual void OnSceneLoaded() {}
};

} // namespace engine
