/*
 * Fades a text in and out by driving its alpha along a sine of an angle that advances every frame,
 * while red, green and blue stay as found at start.
 */
#include "game/hud/TextReminderScript.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace game {

void TextReminderScript::Start() {
    myText = GetComponent<engine::Text>();
    if (myText) {
        varCol = myText->color;
    }
}

void TextReminderScript::Update() {
    if (!myText) {
        return;
    }
    glm::vec4 color = varCol;
    color.w = (std::sin(glm::radians(static_cast<float>(angleCounter))) + 1.0f) / 2.0f;
    myText->color = color;
    angleCounter = (angleCounter + angleSpeed) % 360;
}

} // namespace game
