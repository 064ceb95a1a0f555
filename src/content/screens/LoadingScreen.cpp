/*
 * Puts together the loading canvas from back to front: the sky with its bubbles, the title with a
 * waving hand, then the bar and its caption. The bar and the controller are then joined by a
 * LoadingScreenView on the canvas object, which is returned to the caller. The only motion set up
 * here is the hand's endless tween.
 */
#include "content/screens/LoadingScreen.h"

#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "game/core/LoadingController.h"
#include "game/core/LoadingScreenView.h"

#include <array>

namespace content::screens {

namespace {

constexpr float HAND_SWING_DEGREES = 18.0f;
constexpr float HAND_SWING_SECONDS = 0.35f;

// The sky goes in first because later siblings are drawn over earlier ones. The four bubbles
// follow, nearly transparent at an alpha of 0.07.
void AddSky(engine::Transform& root) {
    engine::Image& sky = AddShape(root, "Sky", {}, SKY_TOP);
    sky.rectTransform()->Stretch();
    sky.gradientBottom = SKY_BOTTOM;
    // x and y are the offset from the top anchor, and z is the side of a square: the first bubble
    // is 520 by 520 at (-420, -260).
    const std::array<glm::vec3, 4> bubbles{{{-420.0f, -260.0f, 520.0f},
                                            {460.0f, -760.0f, 380.0f},
                                            {-380.0f, -1500.0f, 460.0f},
                                            {420.0f, -2050.0f, 600.0f}}};
    for (const glm::vec3& bubble : bubbles) {
        AddShape(root, "Bubble", {TOP, {bubble.x, bubble.y}, glm::vec2(bubble.z)},
                 {1.0f, 1.0f, 1.0f, 0.07f}, bubble.z);
    }
}

void AddTitle(engine::Transform& root) {
    engine::Image& hand = AddEmoji(root, "Hand", "👋", {CENTER, {0.0f, 420.0f}, {340.0f, 340.0f}});
    // The tween is given just its end angle, so the start must be set beforehand. From -18 to 18
    // degrees the hand turns 36 degrees in 0.35 seconds and yoyos back, 0.7 seconds for a full
    // wave; without this line it would swing to one side of upright.
    hand.transform().SetLocalEulerAngles({0.0f, 0.0f, -HAND_SWING_DEGREES});
    engine::Tween::LocalRotate(hand.transform(), glm::vec3(0.0f, 0.0f, HAND_SWING_DEGREES),
                               HAND_SWING_SECONDS)
        ->SetEase(engine::Ease::InOutSine)
        ->SetLoops(-1, engine::LoopType::Yoyo);
    AddLabel(root, "Slap", "SLAP", {CENTER, {0.0f, 150.0f}, {1000.0f, 230.0f}}, 230.0f, GOLD);
    AddLabel(root, "Street", "STREET", {CENTER, {0.0f, -50.0f}, {1000.0f, 200.0f}}, 190.0f, WHITE);
}

} // namespace

game::LoadingScreenView& BuildLoadingScreen(engine::World& world,
                                            game::LoadingController& controller) {
    engine::Canvas& canvas = engine::CreateCanvas(world, "LoadingCanvas");
    engine::Transform& root = canvas.transform();
    AddSky(root);
    AddTitle(root);
    engine::Image& bar =
        AddBar(root, "LoadingBar", {BOTTOM, {0.0f, 420.0f}, {760.0f, 70.0f}}, LIME, LIME_BOTTOM);
    AddLabel(root, "Loading", "LOADING...", {BOTTOM, {0.0f, 540.0f}, {800.0f, 100.0f}}, 72.0f,
             WHITE);
    auto* view = canvas.gameObject().AddComponent<game::LoadingScreenView>();
    view->_loadingBar = &bar;
    // The view keeps a plain reference to the caller's controller, so the controller has to stay
    // alive as long as the view uses it.
    view->_controller = &controller;
    return *view;
}

} // namespace content::screens
