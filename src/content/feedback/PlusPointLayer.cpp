/*
 * Builds the HUD layer for rising score texts and the slap picture, and wires it to the script
 * that plays them. The labels are made in advance and left inactive under a stretched layer
 * object, while the picture hangs directly off the canvas. Nothing is visible after building: the
 * script brings the parts up when a slap or a text is played.
 */
#include "content/feedback/FeedbackObjects.h"
#include "content/feedback/FeedbackTuning.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "game/hud/PlusPointScript.h"

#include <string>

namespace content::feedback {

namespace {

constexpr glm::vec4 RISING_TEXT_COLOR{1.0f, 0.9f, 0.2f, 1.0f};
constexpr glm::vec4 RISING_TEXT_OUTLINE{0.18f, 0.08f, 0.02f, 1.0f};
constexpr glm::vec2 RISING_TEXT_BOX{420.0f, 150.0f};
constexpr const char* SLAP_EMOJI = "👋";
constexpr glm::vec2 SLAP_IMAGE_REST{0.0f, -4000.0f};

// Makes one label of the pool. Names count from 1, so index 0 becomes "Plus1"; keep the scheme if
// anything looks labels up by name.
void AddRisingLabel(engine::Transform& layer, int index) {
    engine::RectTransform& rect = engine::CreateUiObject("Plus" + std::to_string(index + 1), layer);
    rect.SetSizeDelta(RISING_TEXT_BOX);
    auto* text = rect.gameObject().AddComponent<engine::Text>();
    text->fontSize = tuning::RISING_TEXT_SIZE;
    text->alignment = engine::TextAnchor::MiddleCenter;
    // Without wrapping, a long text stays on one line even when it is wider than the box.
    text->wrap = false;
    text->color = RISING_TEXT_COLOR;
    text->outlineWidth = 6.0f;
    text->outlineColor = RISING_TEXT_OUTLINE;
    text->shadowOffset = {0.0f, -6.0f};
    text->raycastTarget = false;
    // Together with the text's raycastTarget, this keeps a label from catching touches meant for
    // controls beneath it.
    rect.gameObject().AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    rect.gameObject().SetActive(false);
}

engine::Image& AddSlapImage(engine::Transform& canvas) {
    engine::RectTransform& rect = engine::CreateUiObject("SlapImage", canvas);
    rect.SetSizeDelta(glm::vec2(tuning::SLAP_IMAGE_SIZE));
    // It rests below the screen and is brought onto it for each slap.
    rect.SetAnchoredPosition(SLAP_IMAGE_REST);
    auto* image = rect.gameObject().AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Emoji(SLAP_EMOJI);
    image->preserveAspect = true;
    // Zero alpha hides the picture as well as its resting place does, so showing it takes both a
    // move and a change of alpha.
    image->color.w = 0.0f;
    image->raycastTarget = false;
    return *image;
}

} // namespace

game::PlusPointScript& BuildPlusPointLayer(engine::Canvas& canvas) {
    engine::RectTransform& layer = engine::CreateUiObject("PlusPoints", canvas.transform());
    layer.Stretch();
    for (int index = 0; index < tuning::RISING_TEXT_LABELS; ++index) {
        AddRisingLabel(layer.transform(), index);
    }
    auto* script = layer.gameObject().AddComponent<game::PlusPointScript>();
    // The script is given the address of an image outside its own object, so the image must live
    // as long as the script uses it.
    script->slapImg = &AddSlapImage(canvas.transform());
    // Snaps in, holds, and fades over the second half.
    script->slapCurve.keys = {{0.0f, 0.0f}, {0.1f, 1.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    return *script;
}

} // namespace content::feedback
