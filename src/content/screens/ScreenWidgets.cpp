/*
 * Provides the building blocks from which the screens are assembled. Nearly everything goes
 * through AddPanel, which creates and places a rectangle; the shape, emoji and label helpers add
 * one graphic to it, and buttons, bars, cards and backdrops combine those. Graphics made by these
 * three helpers ignore presses, and the few parts that must catch them turn that back on. The
 * functions return references to what they created inside the parent, so callers can adjust it
 * further.
 */
#include "content/screens/ScreenWidgets.h"

#include "content/screens/ScreenPalette.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"

namespace content::screens {

namespace {

constexpr float LIP_DEPTH = 14.0f;
constexpr float CARD_EDGE_WIDTH = 12.0f;

// Mixes the colour towards white and keeps its alpha. GREEN's red channel of 0.22 with an amount
// of 0.18 becomes 0.22 + 0.78 * 0.18, about 0.36.
glm::vec4 Lighter(const glm::vec4 color, const float amount) {
    return glm::vec4(glm::mix(glm::vec3(color), glm::vec3(1.0f), amount), color.w);
}

// The lip, the face and its shine; returns the face.
engine::Image& AddButtonBody(engine::RectTransform& root, const glm::vec2 size,
                             const glm::vec4 face, const glm::vec4 lip, const float radius) {
    // The lip is drawn by the button's own root object. It is the one image of the button whose
    // raycastTarget is not switched off.
    auto* lipImage = root.gameObject().AddComponent<engine::Image>();
    lipImage->color = lip;
    lipImage->cornerRadius = radius;
    // The face is shorter than the button by the lip depth and raised by half of it, so their top
    // edges meet and the lip shows only below. A button 170 high gets a face of 156, from -71 to
    // 85 around the centre, leaving 14 units of lip.
    engine::Image& top =
        AddShape(root.transform(), "Face",
                 {CENTER, {0.0f, LIP_DEPTH * 0.5f}, size - glm::vec2(0.0f, LIP_DEPTH)},
                 Lighter(face, 0.18f), radius);
    top.gradientBottom = face;
    // The strip is narrowed by 1.6 radii to keep clear of the rounded corners; its own radius is
    // half its height, which rounds its ends fully.
    AddShape(top.transform(), "Shine",
             {TOP, {0.0f, -size.y * 0.16f}, {size.x - radius * 1.6f, size.y * 0.14f}},
             glm::vec4(1.0f, 1.0f, 1.0f, 0.25f), size.y * 0.07f);
    return top;
}

} // namespace

engine::RectTransform& AddPanel(engine::Transform& parent, std::string name,
                                const Placement& placement) {
    engine::RectTransform& rect = engine::CreateUiObject(std::move(name), parent);
    // Both anchors are the same point, so the size delta is the size itself and does not depend on
    // the parent's size.
    rect.SetAnchors(placement.anchor, placement.anchor);
    rect.SetSizeDelta(placement.size);
    rect.SetAnchoredPosition(placement.position);
    return rect;
}

engine::RectTransform& AddFullPanel(engine::Transform& parent, std::string name) {
    engine::RectTransform& rect = engine::CreateUiObject(std::move(name), parent);
    rect.Stretch();
    return rect;
}

engine::Image& AddShape(engine::Transform& parent, std::string name, const Placement& placement,
                        const glm::vec4 color, const float cornerRadius) {
    engine::RectTransform& rect = AddPanel(parent, std::move(name), placement);
    auto* image = rect.gameObject().AddComponent<engine::Image>();
    image->color = color;
    image->cornerRadius = cornerRadius;
    // Decoration must not catch presses, or a shape lying on a button would block it.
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
                       const Placement& placement, const float fontSize, const glm::vec4 color,
                       const engine::TextAnchor alignment) {
    engine::RectTransform& rect = AddPanel(parent, std::move(name), placement);
    auto* label = rect.gameObject().AddComponent<engine::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->bestFit = true;
    // Best fit may shrink a long text, such as a translation, down to half the requested size: a
    // label of 84 can go to 42. Outline and shadow are computed from the requested size.
    label->minFontSize = fontSize * 0.5f;
    label->color = color;
    label->alignment = alignment;
    label->outlineWidth = fontSize * 0.11f;
    label->outlineColor = INK;
    label->shadowOffset = {0.0f, -fontSize * 0.08f};
    label->shadowColor = INK_SHADOW;
    label->raycastTarget = false;
    return *label;
}

engine::Button& AddButton(engine::Transform& parent, std::string name, const std::string& label,
                          const Placement& placement, const glm::vec4 face, const glm::vec4 lip) {
    const float radius = placement.size.y * 0.32f;
    engine::RectTransform& root = AddPanel(parent, std::move(name), placement);
    engine::Image& top = AddButtonBody(root, placement.size, face, lip, radius);
    auto* button = root.gameObject().AddComponent<engine::Button>();
    // The face is the target graphic, not the lip. Callers also use this field to find the face
    // when they put an emoji on it.
    button->targetGraphic = &top;
    AddLabel(top.transform(), "Label", label,
             {CENTER, {0.0f, 4.0f}, placement.size - glm::vec2(40.0f, 20.0f)},
             placement.size.y * 0.42f);
    return *button;
}

// Takes the first text found under the button. The button must have one: those from AddButton do,
// while those from AddIconButton hold only an image.
engine::Text& ButtonLabel(const engine::Button& button) {
    return *button.gameObject().GetComponentsInChildren<engine::Text>(true).front();
}

engine::Button& AddIconButton(engine::Transform& parent, std::string name, const std::string& emoji,
                              const Placement& placement, const glm::vec4 face,
                              const glm::vec4 lip) {
    engine::RectTransform& root = AddPanel(parent, std::move(name), placement);
    // A radius of half the height gives a circle when the placement is square; a wider one becomes
    // a pill.
    engine::Image& top = AddButtonBody(root, placement.size, face, lip, placement.size.y * 0.5f);
    auto* button = root.gameObject().AddComponent<engine::Button>();
    button->targetGraphic = &top;
    AddEmoji(top.transform(), "Icon", emoji, {CENTER, {0.0f, 2.0f}, placement.size * 0.6f});
    return *button;
}

engine::Image& AddBar(engine::Transform& parent, std::string name, const Placement& placement,
                      const glm::vec4 fill, const glm::vec4 fillBottom) {
    const float radius = placement.size.y * 0.5f;
    engine::Image& track = AddShape(parent, std::move(name), placement, BAR_TRACK, radius);
    engine::Image& bar = AddShape(track.transform(), "Fill", {}, fill, radius);
    // Stretching replaces the default placement passed just above and leaves a 6-unit rim of the
    // track visible.
    bar.rectTransform()->Stretch({6.0f, 6.0f}, {-6.0f, -6.0f});
    bar.gradientBottom = fillBottom;
    bar.type = engine::Image::Type::Filled;
    bar.fillMethod = engine::Image::FillMethod::Horizontal;
    // A new bar is empty; callers that want it filled must set the amount on the returned fill.
    bar.SetFillAmount(0.0f);
    return bar;
}

engine::RectTransform& AddCard(engine::Transform& parent, std::string name,
                               const Placement& placement) {
    engine::Image& edge = AddShape(parent, std::move(name), placement, CARD_EDGE, 60.0f);
    // Presses on the card stop at the card, so they do not fall through to whatever lies behind
    // it.
    edge.raycastTarget = true;
    engine::Image& face = AddShape(edge.transform(), "Face", {}, CARD, 50.0f);
    face.rectTransform()->Stretch(glm::vec2(CARD_EDGE_WIDTH), glm::vec2(-CARD_EDGE_WIDTH));
    face.gradientBottom = glm::vec4(0.88f, 0.86f, 1.0f, 1.0f);
    // The outer edge is returned, so placements on a card are measured from its full size, border
    // included. Content added to it comes after the face among its children.
    return *edge.rectTransform();
}

engine::Image& AddBackdrop(engine::Transform& parent, const glm::vec4 color) {
    engine::Image& backdrop = AddShape(parent, "Backdrop", {}, color);
    // The backdrop fills its parent and takes presses, so callers add it before the card; added
    // later, it would cover the buttons.
    backdrop.rectTransform()->Stretch();
    backdrop.raycastTarget = true;
    return backdrop;
}

} // namespace content::screens
