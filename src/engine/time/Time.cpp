/*
 * Keeps one process-wide clock that BeginFrame moves forward and the getters read back. Values
 * change once a frame, so readers within a frame agree on the time. The running totals are kept in
 * double and narrowed to float when read through the float getters.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {

// The member defaults are also the state that Reset restores.
struct Clock {
    float deltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    // Double, because small frame times added to a large float total would lose their low digits
    // in a long run.
    double time = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    int frameCount = 0;
    int targetFrameRate = -1;
    int vSyncCount = 1;
};

Clock clock;

// Weight of the newest frame in the smoothed frame time.
constexpr float SMOOTHING = 0.2f;

} // namespace

float Time::deltaTime() {
    return clock.deltaTime;
}
float Time::smoothDeltaTime() {
    return clock.smoothDeltaTime;
}
float Time::unscaledDeltaTime() {
    return clock.unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(clock.time);
}
float Time::unscaledTime() {
    return static_cast<float>(clock.unscaledTime);
}
double Time::timeAsDouble() {
    return clock.time;
}
double Time::unscaledTimeAsDouble() {
    return clock.unscaledTime;
}
float Time::timeScale() {
    return clock.timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, so game time can stop but not run backwards.
    clock.timeScale = std::max(0.0f, scale);
}
int Time::frameCount() {
    return clock.frameCount;
}
int Time::targetFrameRate() {
    return clock.targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    clock.targetFrameRate = framesPerSecond;
}
int Time::vSyncCount() {
    return clock.vSyncCount;
}
void Time::SetVSyncCount(int count) {
    clock.vSyncCount = count;
}

float Time::fixedFrameTime() {
    return clock.targetFrameRate > 0 ? 1.0f / static_cast<float>(clock.targetFrameRate)
                                     : 1.0f / 60.0f;
}

// The counter goes up first, so the first frame is number 1.
void Time::BeginFrame(float unscaledDelta) {
    unscaledDelta = std::max(0.0f, unscaledDelta);
    ++clock.frameCount;
    clock.unscaledDeltaTime = unscaledDelta;
    clock.deltaTime = unscaledDelta * clock.timeScale;
    clock.unscaledTime += unscaledDelta;
    clock.time += clock.deltaTime;
    // The first frame seeds the average, which would otherwise climb slowly from 0. Later frames
    // move it a fifth of the way: 0.010 followed by a frame of 0.020 gives 0.012.
    clock.smoothDeltaTime =
        clock.frameCount == 1
            ? clock.deltaTime
            : clock.smoothDeltaTime + (clock.deltaTime - clock.smoothDeltaTime) * SMOOTHING;
}

void Time::Reset() {
    clock = Clock{};
}

} // namespace engine
