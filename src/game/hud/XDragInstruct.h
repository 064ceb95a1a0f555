#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

// A finger that swings left and right across the screen: drag to steer.
class XDragInstruct : public engine::Component {
public:
    float left = -200.0f;
    float right = 200.0f;
    // Degrees of the swing a frame at 60 per second.
    float speed = 3.0f;
    float counter = 0.0f;
    engine::Ref<engine::RectTransform> rt;

    void Start() override;
    void Update() override;
};

} // namespace game
