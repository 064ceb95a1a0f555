/*
 * Offsets the element from its starting place by a cosine across and a sine of doubled pace up,
 * which together draw the eight. It starts at the far right, and the sideways swing repeats every
 * 72 frames, the vertical one every 36.
 */
#include "game/hud/FingerPath.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace game {

void FingerPath::Start() {
    rt = GetComponent<engine::RectTransform>();
    if (rt) {
        startPos = rt->anchoredPosition();
    }
}

void FingerPath::Update() {
    if (!rt) {
        return;
    }
    const float across = std::cos(glm::radians(static_cast<float>(angleCos))) * xLength;
    const float up = std::sin(glm::radians(static_cast<float>(angleSin))) * yLength;
    rt->SetAnchoredPosition(startPos + glm::vec2(across, up));
    angleCos = (angleCos + angleSpeed) % 360;
    angleSin = (angleSin + 2 * angleSpeed) % 360;
}

} // namespace game
