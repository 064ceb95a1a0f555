#pragma once

namespace engine {

// The frame clock. Game time is scaled by timeScale; unscaled time is not.
class Time {
public:
    static float deltaTime();
    static float smoothDeltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static int vSyncCount();
    static void SetVSyncCount(int count);
    // The frame time of a headless run: 1/targetFrameRate, or 1/60 when none is set.
    static float fixedFrameTime();

    // Called by the World at the start of every frame.
    static void BeginFrame(float unscaledDelta);
    static void Reset();
};

} // namespace engine
