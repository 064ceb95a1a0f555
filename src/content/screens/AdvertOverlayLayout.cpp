/*
 * Lays out a full-screen advert on a canvas of its own and returns the two pieces its owner needs
 * later: the canvas object and the countdown text. The close button runs the given callback;
 * nothing here counts down or removes the overlay.
 */
#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "content/screens/SdkScreens.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"

namespace content::screens {

namespace {

// Above the game's canvases and the consent screen.
constexpr int ADVERT_SORTING_ORDER = 1000;
constexpr glm::vec4 ADVERT_TOP{0.10f, 0.85f, 0.80f, 1.0f};
constexpr glm::vec4 ADVERT_BOTTOM{0.05f, 0.35f, 0.75f, 1.0f};

} // namespace

game::AdvertOverlayParts BuildAdvertOverlay(engine::World& world, const bool rewarded,
                                            const std::string& placement,
                                            std::function<void()> onClose) {
    // The close button needs an event system to receive presses, whichever scene is loaded.
    engine::EnsureEventSystem(world);
    engine::Canvas& canvas = engine::CreateCanvas(world, "AdvertOverlay", ADVERT_SORTING_ORDER);
    // Survives scene loads, so a level change does not take the advert away; whoever holds the
    // returned object has to end it.
    world.DontDestroyOnLoad(&canvas.gameObject());
    engine::Transform& root = canvas.transform();
    engine::Image& sky = AddBackdrop(root, ADVERT_TOP);
    sky.gradientBottom = ADVERT_BOTTOM;

    // The rewarded flag changes only this heading; the layout is the same for both kinds.
    AddLabel(root, "Kind", rewarded ? "REWARDED VIDEO" : "ADVERTISEMENT",
             {TOP, {0.0f, -140.0f}, {700.0f, 80.0f}}, 56.0f, WHITE);
    AddLabel(root, "Placement", placement, {TOP, {0.0f, -220.0f}, {700.0f, 60.0f}}, 40.0f,
             glm::vec4(1.0f, 1.0f, 1.0f, 0.7f));
    AddEmoji(root, "Product", "🥤", {CENTER, {0.0f, 250.0f}, {520.0f, 520.0f}});
    AddLabel(root, "Brand", "SUPER FIZZ", {CENTER, {0.0f, -120.0f}, {1000.0f, 170.0f}}, 150.0f,
             GOLD);
    AddLabel(root, "Tagline", "Bubbles that slap back!", {CENTER, {0.0f, -250.0f}, {900.0f, 90.0f}},
             64.0f, WHITE);

    // A corner radius of 90 is half the side of 180, which rounds the square into a disc.
    engine::Image& timer =
        AddShape(root, "Timer", {BOTTOM, {0.0f, 330.0f}, {180.0f, 180.0f}}, DARK_GLASS, 90.0f);
    // Starts empty, and is filled through the returned pointer.
    engine::Text& countdown = AddLabel(timer.transform(), "Seconds", "",
                                       {CENTER, {0.0f, 0.0f}, {160.0f, 140.0f}}, 96.0f, WHITE);
    engine::Button& close = AddIconButton(
        root, "Close", "✖️", {TOP_RIGHT, {-110.0f, -120.0f}, {130.0f, 130.0f}}, RED, RED_LIP);
    close.onClick.Subscribe(std::move(onClose));
    return {&canvas.gameObject(), &countdown};
}

} // namespace content::screens
