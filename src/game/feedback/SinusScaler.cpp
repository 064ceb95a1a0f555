/*
 * Writes a sine-driven uniform scale every frame from a routine begun in Start. The base scale is
 * measured once, by a caller's earlier Set or else by Start.
 */
#include "game/feedback/SinusScaler.h"

#include "engine/core/GameObject.h"
#include "game/core/GCM.h"
#include "game/core/MF.h"

namespace game {

void SinusScaler::Set(float margin, float speed) {
    if (set_) {
        return;
    }
    set_ = true;
    multMargin = margin;
    angleSpeed = speed;
    baseScale_ = transform().localScale().x;
    // A base scale of 2 with a margin of 0.1 gives 0.2, so the scale swings between 1.8 and 2.2.
    amplitude_ = baseScale_ * multMargin;
}

void SinusScaler::Start() {
    Set(multMargin, angleSpeed);
    StartRoutine(Pulse());
}

engine::Routine SinusScaler::Pulse() {
    while (true) {
        transform().SetLocalScale(glm::vec3(baseScale_ + MF::Sin(angleCounter) * amplitude_));
        angleCounter += angleSpeed * GCM::sfm;
        co_await engine::NextFrame();
    }
}

} // namespace game
