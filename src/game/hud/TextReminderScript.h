#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace engine {
class Text;
}

namespace game {

// A reminder whose text fades in and out.
class TextReminderScript : public engine::Component {
public:
    // Degrees a frame, not scaled by the frame time.
    int angleSpeed = 5;
    int angleCounter = 0;
    engine::Ref<engine::Text> myText;
    glm::vec4 varCol{1.0f};

    void Start() override;
    void Update() override;
};

} // namespace game
