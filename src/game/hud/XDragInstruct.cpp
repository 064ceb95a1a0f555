/*
 * Swings a UI element sideways between two limits along a sine of an angle that advances with the
 * frame-scaled speed, and leaves its height as the layout set it.
 */
#include "game/hud/XDragInstruct.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GCM.h"

#include <cmath>
#include <glm/glm.hpp>

namespace game {

void XDragInstruct::Start() {
    rt = GetComponent<engine::RectTransform>();
}

void XDragInstruct::Update() {
    if (!rt) {
        return;
    }
    glm::vec2 position = rt->anchoredPosition();
    position.x = glm::mix(left, right, (std::sin(glm::radians(counter)) + 1.0f) / 2.0f);
    rt->SetAnchoredPosition(position);
    counter += speed * GCM::sfm;
}

} // namespace game
