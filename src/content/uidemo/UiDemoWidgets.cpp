/*
 * Builds widgets out of UI objects parented to a given transform and returns a reference to the
 * main component of each, so callers can tune it further. Every builder starts from AddPanel,
 * which turns a Placement into a RectTransform; the shape, emoji and label builders put one
 * graphic on it and switch its raycasts off. AddButton composes them: the lip image and the Button
 * sit on the root, with the face below it and the shine and label below the face.
 */
#include "content/uidemo/UiDemoWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"

namespace content::uidemo {

namespace {

constexpr glm::vec4 OUTLINE{0.10f, 0.06f, 0.25f, 1.0f};
constexpr glm::vec4 SHADOW{0.05f, 0.02f, 0.15f, 0.45f};
// Canvas units of lip left showing under a button's face. The face is this much shorter than the
// button and raised by half of it, so a 100-unit button gets an 86-unit face moved up by 7.
constexpr float LIP_DEPTH = 14.0f;

// Mixes the colour towards white and leaves alpha alone: a channel of 0.5 with amount 0.18 becomes
// 0.59.
glm::vec4 Lighter(glm::vec4 color, float amount) {
    return glm::vec4(glm::mix(glm::vec3(color), glm::vec3(1.0f), amount), color.w);
}

} // namespace

engine::RectTransform& AddPanel(engine::Transform& parent, std::string name,
                                const Placement& placement) {
    engine::RectTransform& rect = engine::CreateUiObject(std::move(name), parent);
    // Both anchors are the same point, so the size delta is the widget's whole size and doesn't
    // stretch with the parent.
    rect.SetAnchors(placement.anchor, placement.anchor);
    rect.SetSizeDelta(placement.size);
    rect.SetAnchoredPosition(placement.position);
    return rect;
}

engine::Image& AddShape(engine::Transform& parent, std::string name, const Placement& placement,
                        glm::vec4 color, float cornerRadius) {
    engine::RectTransform& rect = AddPanel(parent, std::move(name), placement);
    auto* image = rect.gameObject().AddComponent<engine::Image>();
    image->color = color;
    image->cornerRadius = cornerRadius;
    image->raycastTarget = false;
    return *image;
}

engine::Image& AddEmoji(engine::Transform& parent, std::string name, const std::string& emoji,
                        const Placement& placement) {
    engine::RectTransform& rect = AddPanel(parent, std::move(name), placement);
    auto* image = rect.gameObject().AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Emoji(emoji);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return *image;
}

engine::Text& AddLabel(engine::Transform& parent, std::string name, const std::string& text,
                       const Placement& placement, float fontSize, glm::vec4 color,
                       engine::TextAnchor alignment) {
    engine::RectTransform& rect = AddPanel(parent, std::move(name), placement);
    auto* label = rect.gameObject().AddComponent<engine::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    // Outline and shadow scale with the font to look alike at any size: a size of 50 gives a 5.5
    // outline and a shadow 4 down.
    label->outlineWidth = fontSize * 0.11f;
    label->outlineColor = OUTLINE;
    label->shadowOffset = {0.0f, -fontSize * 0.08f};
    label->shadowColor = SHADOW;
    label->raycastTarget = false;
    return *label;
}

engine::Button& AddButton(engine::Transform& parent, std::string name, const std::string& label,
                          const Placement& placement, glm::vec4 face, glm::vec4 lip) {
    const float radius = placement.size.y * 0.32f;
    engine::RectTransform& root = AddPanel(parent, std::move(name), placement);
    // The face, shine and label have raycasts off, which leaves this image as the button's one
    // graphic that can catch the pointer.
    auto* lipImage = root.gameObject().AddComponent<engine::Image>();
    lipImage->color = lip;
    lipImage->cornerRadius = radius;
    auto* button = root.gameObject().AddComponent<engine::Button>();

    engine::Image& top = AddShape(
        root.transform(), "Face",
        {{0.5f, 0.5f}, {0.0f, LIP_DEPTH * 0.5f}, placement.size - glm::vec2(0.0f, LIP_DEPTH)},
        Lighter(face, 0.18f), radius);
    top.gradientBottom = face;
    button->targetGraphic = &top;
    // The shine is narrower than the button by 1.6 corner radii to stay clear of the rounded
    // corners: at 300 by 100 the radius is 32 and the shine 248.8 wide.
    AddShape(top.transform(), "Shine",
             {{0.5f, 1.0f},
              {0.0f, -placement.size.y * 0.16f},
              {placement.size.x - radius * 1.6f, placement.size.y * 0.16f}},
             glm::vec4(1.0f, 1.0f, 1.0f, 0.22f), placement.size.y * 0.08f);
    AddLabel(top.transform(), "Label", label, {{0.5f, 0.5f}, {0.0f, 4.0f}, placement.size},
             placement.size.y * 0.42f, glm::vec4(1.0f));
    return *button;
}

} // namespace content::uidemo
