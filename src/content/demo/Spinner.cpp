/*
 * Turns an object by the frame time and sets its height on a sine wave around the position it had
 * in Start.
 */
#include "content/demo/Spinner.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

#include <cmath>

namespace content::demo {

void Spinner::Start() {
    restPosition_ = transform().position();
}

void Spinner::Update() {
    transform().Rotate(degreesPerSecond_ * engine::Time::deltaTime());
    // Computed from total time and the rest position, so errors do not add up; one bob takes about
    // 3.14 seconds. Position changes made elsewhere are overwritten.
    const float bob = std::sin(engine::Time::time() * 2.0f) * bobHeight_;
    transform().SetPosition(restPosition_ + glm::vec3(0.0f, bob, 0.0f));
}

} // namespace content::demo
