#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace content::demo {

// Turns its object about its own axes, in degrees per second, and bobs it up and down.
class Spinner : public engine::Component {
public:
    Spinner(glm::vec3 degreesPerSecond, float bobHeight)
        : degreesPerSecond_(degreesPerSecond), bobHeight_(bobHeight) {}

    void Start() override;
    void Update() override;

private:
    glm::vec3 degreesPerSecond_;
    float bobHeight_;
    glm::vec3 restPosition_{0.0f};
};

} // namespace content::demo
