/*
 * Builds the shop's widget tree and the small 3D stage it films, and ties both to one shop
 * component on the screen's root. The stage comes first, because its turntable, camera and texture
 * are handed to the preview card and the shop component. The panels then go under the same root,
 * and the preview, page and payment parts are stored in that component's fields, while the close
 * button and the back key call it. The menu button is a separate entry point that carries the
 * catalogue and opens the shop on a click.
 */
#include "content/shop/ShopScreen.h"

#include "content/screens/ScreenBuild.h"
#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "content/shop/ShopCatalogue.h"
#include "content/shop/ShopTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRectSwipe.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "game/economy/ShopCoinLabel.h"
#include "game/economy/SkinShopbutton.h"
#include "game/shop/ui/ButtonPayment.h"
#include "game/shop/ui/ButtonReward.h"
#include "game/shop/ui/FillScreen.h"
#include "game/shop/ui/MessageViewer.h"
#include "game/shop/ui/RotateObject.h"
#include "game/shop/ui/ShopCategoryButtons.h"
#include "game/shop/ui/ShopDots.h"
#include "game/shop/ui/ShopPayment.h"
#include "game/shop/ui/ShopPreview.h"
#include "game/shop/ui/ShopTitle.h"
#include "game/shop/ui/ShopVisual.h"
#include "game/system/BackHandler.h"

#include <cmath>

namespace content::shop {

namespace {

using namespace screens;
namespace ui = game::Palvex::Shop::UI;

// Over the main canvas and its popups.
constexpr int SHOP_SORTING_ORDER = 20;
// Square like the area that shows it, so the picture keeps its proportions: 512 texels cover 560
// canvas units, about 1.1 units each.
constexpr int PREVIEW_PIXELS = 512;
// Far below the street, where no street camera looks.
constexpr glm::vec3 STAGE_POSITION{0.0f, -400.0f, 0.0f};
// The camera is orthographic, so this distance doesn't change the model's size on screen; it only
// decides what fits between the clip planes.
constexpr float PREVIEW_CAMERA_DISTANCE = 6.0f;
constexpr glm::vec4 PREVIEW_BACKDROP{0.86f, 0.84f, 1.0f, 1.0f};
// Other sizes follow from this one: the card adds 40 for a 600-unit square, and the flat icon
// takes 0.7 of it, 392 units.
constexpr glm::vec2 PREVIEW_SIZE{560.0f, 560.0f};
constexpr float ROULETTE_SECONDS = 2.2f;

// What the stage hands to the screen. The plain pointers own nothing, while the texture is shared
// by the camera that draws into it and the card that shows it.
struct Preview {
    engine::Transform* turntable;
    engine::Camera* camera;
    std::shared_ptr<engine::RenderTexture> texture;
};

Preview BuildPreviewStage(engine::World& world) {
    engine::GameObject& stage = *world.CreateGameObject("Shop Preview Stage");
    stage.transform().SetPosition(STAGE_POSITION);
    // The turntable and the camera are siblings under the stage, so the spin turns whatever is put
    // on the turntable and leaves the view still.
    engine::GameObject& turntable = *world.CreateGameObject("Turntable", &stage.transform());
    auto& spin = *turntable.AddComponent<ui::RotateObject>();
    spin.rotateAxis = {0.0f, 1.0f, 0.0f};
    spin.speed = 40.0f;
    engine::GameObject& eye = *world.CreateGameObject("Preview Camera", &stage.transform());
    eye.transform().SetLocalPosition({0.0f, 0.5f, PREVIEW_CAMERA_DISTANCE});
    // Cameras look along their forward axis: this one turns back to face the model's front.
    eye.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto& camera = *eye.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 1.0f;
    camera.nearClipPlane = 0.1f;
    // Twice the distance gives a far plane of 12, with the turntable 6 units away near the middle,
    // so a model has about as much room behind it as in front.
    camera.farClipPlane = PREVIEW_CAMERA_DISTANCE * 2.0f;
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = PREVIEW_BACKDROP;
    camera.depth = -10.0f;
    auto texture = std::make_shared<engine::RenderTexture>(PREVIEW_PIXELS, PREVIEW_PIXELS);
    camera.targetTexture = texture;
    eye.AddComponent<ui::FillScreen>();
    // The camera starts switched off, so building the screen doesn't by itself start rendering the
    // stage into the texture. The shop component receives it as shopCamera.
    camera.SetEnabled(false);
    return {&turntable.transform(), &camera, texture};
}

// Stacks two views in one holder: the stage's texture for 3D models and an emoji image for flat
// icons. The turntable stays out in the world and reaches the card only through a pointer and the
// texture, so moving the card never moves the model.
ui::ShopPreview& BuildPreviewCard(engine::Transform& root, const Preview& stage) {
    engine::RectTransform& card =
        AddCard(root, "PreviewCard", {TOP, {0.0f, -520.0f}, PREVIEW_SIZE + glm::vec2(40.0f)});
    engine::RectTransform& holder = AddFullPanel(card.transform(), "Preview");
    auto& preview = *holder.gameObject().AddComponent<ui::ShopPreview>();
    engine::RectTransform& view =
        AddPanel(holder.transform(), "Preview3D", {CENTER, {}, PREVIEW_SIZE});
    auto& raw = *view.gameObject().AddComponent<engine::RawImage>();
    raw.texture = stage.texture;
    raw.cornerRadius = 44.0f;
    raw.raycastTarget = false;
    engine::Image& flat =
        AddEmoji(holder.transform(), "Preview2D", "❔", {CENTER, {}, PREVIEW_SIZE * 0.7f});
    flat.preserveAspect = true;
    preview.parent3DInstance = stage.turntable;
    preview.preview3D = &raw;
    preview.preview2D = &flat;
    return preview;
}

void BuildHeader(engine::Transform& root, ui::ShopVisual& visual) {
    AddLabel(root, "Title", "SHOP", {TOP, {0.0f, -150.0f}, {700.0f, 150.0f}}, 120.0f, GOLD);
    engine::Button& close = AddIconButton(
        root, "Close", "✖️", {TOP_RIGHT, {-110.0f, -150.0f}, {140.0f, 140.0f}}, RED, RED_LIP);
    // The handler keeps a reference to the shop component, which must therefore live as long as
    // the button; both belong to the same root.
    close.onClick.Subscribe([&visual] { visual.Close(); });
    engine::Image& coins =
        AddShape(root, "Coins", {TOP_LEFT, {200.0f, -150.0f}, {300.0f, 100.0f}}, DARK_GLASS, 50.0f);
    AddEmoji(coins.transform(), "Icon", "🪙", {{0.0f, 0.5f}, {55.0f, 0.0f}, {80.0f, 80.0f}});
    auto& balance = *coins.gameObject().AddComponent<game::ShopCoinLabel>();
    balance.label = &AddLabel(coins.transform(), "Label", "0",
                              {CENTER, {35.0f, 2.0f}, {200.0f, 84.0f}}, 60.0f, WHITE);
}

void BuildTabsAndTitle(engine::Transform& root) {
    engine::RectTransform& bar = AddPanel(root, "Tabs", {TOP, {0.0f, -930.0f}, {1000.0f, 140.0f}});
    auto& tabs = *bar.gameObject().AddComponent<ui::ShopCategoryButtons>();
    tabs.categoryButtonPrefab = TAB_TEMPLATE;
    // The tab row asks the menu button's class which categories to offer, so that rule is kept in
    // one place. The lambda captures nothing and has no lifetime to watch.
    tabs.offersCategory = [](const game::Palvex::Shop::Category& category) {
        return game::SkinShopbutton::CategoryOffered(category);
    };
    tabs.parentTransform = &bar.transform();
    auto& layout = *bar.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 40.0f;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    // Without forced expansion the tabs keep their own width and stay grouped in the middle. Two
    // tabs of 400 with the gap of 40 take 840 of the bar's 1000 units; three would ask for 1280.
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    tabs.m_AutoSizerRectTrans = &bar;
    auto& title = *AddPanel(root, "PageTitle", {TOP, {0.0f, -1060.0f}, {900.0f, 100.0f}})
                       .gameObject()
                       .AddComponent<ui::ShopTitle>();
    title.title =
        &AddLabel(title.transform(), "Label", "", {CENTER, {}, {900.0f, 100.0f}}, 72.0f, WHITE);
}

// Makes only the empty frame: the shop component gets the container and the name of the category
// template to fill it with. Measured from its centre, the panel reaches from 1120 to 1880 below
// the top and the dots from 1890 to 1940, so a taller panel means moving the dots too.
void BuildPages(engine::Transform& root, ui::ShopVisual& visual) {
    engine::Image& panel =
        AddShape(root, "Pages", {TOP, {0.0f, -1500.0f}, {1000.0f, 760.0f}}, DARK_GLASS, 50.0f);
    // The panel itself has to catch the pointer, so that a swipe starting in a gap between tiles
    // still reaches the swipe component on this object.
    panel.raycastTarget = true;
    auto& swipe = *panel.gameObject().AddComponent<engine::ScrollRectSwipe>();
    visual.scrollRect = &swipe;
    visual.categoryContainer = &panel.transform();
    visual.categoryPrefab = CATEGORY_TEMPLATE;
    engine::RectTransform& dots = AddPanel(root, "Dots", {TOP, {0.0f, -1915.0f}, {400.0f, 50.0f}});
    dots.gameObject().AddComponent<ui::ShopDots>();
}

void BuildPayment(engine::Transform& root, ui::ShopVisual& visual) {
    engine::RectTransform& area =
        AddPanel(root, "Payment", {BOTTOM, {0.0f, 150.0f}, {1000.0f, 180.0f}});
    auto& payment = *area.gameObject().AddComponent<ui::ShopPayment>();
    // The curve gives 0.06 at t = 0, 0.135 at t = 0.5 and 0.36 at t = 1. Squaring t keeps most of
    // the slowdown for the end.
    auto purchase = std::make_shared<ui::ShopPurchaseData>();
    purchase->duration = ROULETTE_SECONDS;
    // Fast flicker at first, slowing down towards the stop.
    purchase->tickRateCurve = [](const float t) { return 0.06f + 0.3f * t * t; };
    payment.shopPurchaseData = purchase;
    engine::Button& pay =
        AddButton(area.transform(), "Pay", "", {CENTER, {}, {620.0f, 170.0f}}, GREEN, GREEN_LIP);
    auto& payButton = *pay.gameObject().AddComponent<ui::ButtonPayment>();
    payButton.button = &pay;
    engine::Text& cost = ButtonLabel(pay);
    // The label shifts right and narrows to 460 of the button's 620 units to make room for the
    // coin on the left.
    cost.rectTransform()->SetAnchoredPosition({45.0f, 4.0f});
    cost.rectTransform()->SetSizeDelta({460.0f, 120.0f});
    cost.minFontSize = 30.0f;
    payButton.cost = &cost;
    // The coin hangs on the button's face graphic, not on its root, so it follows the face if that
    // moves.
    payButton.icon = &AddEmoji(pay.targetGraphic->transform(), "Icon", "🪙",
                               {CENTER, {-200.0f, 6.0f}, {96.0f, 96.0f}});
    payment.paymentButton = &payButton;
    // Only the button is hidden. The payment area around it stays active, so the component that
    // manages the button isn't switched off with it.
    pay.gameObject().SetActive(false);
    visual.shopPayment = &payment;
}

} // namespace

void BuildShopScreen(engine::World& world) {
    const Preview stage = BuildPreviewStage(world);
    engine::Canvas& canvas = engine::CreateCanvas(world, "ShopCanvas", SHOP_SORTING_ORDER);
    engine::RectTransform& root = AddFullPanel(canvas.transform(), "Shop");
    auto& group = *root.gameObject().AddComponent<engine::CanvasGroup>();
    engine::Image& sky = AddShape(root.transform(), "Sky", {}, SKY_TOP);
    sky.rectTransform()->Stretch();
    sky.gradientBottom = SKY_BOTTOM;
    // The sky fills the screen and takes the pointer, so taps that miss the shop's controls end
    // here and don't reach the canvases below.
    sky.raycastTarget = true;
    // Created before the panels, since their builders store a reference to it or fill its fields.
    auto& visual = *root.gameObject().AddComponent<ui::ShopVisual>();
    visual.canvasGroup = &group;
    visual.shopCamera = stage.camera;
    BuildHeader(root.transform(), visual);
    visual.shopPreview = &BuildPreviewCard(root.transform(), stage);
    BuildTabsAndTitle(root.transform());
    BuildPages(root.transform(), visual);
    BuildPayment(root.transform(), visual);
    // The shop's root stays active while hidden, so the key passes on unless it shows.
    game::BackHandler::AttachPassing(root.gameObject(), [&visual] {
        if (!visual.IsVisible()) {
            return false;
        }
        visual.Close();
        return true;
    });
}

// Keeps the shop component on the button's own object, so the reference in the click handler lives
// as long as the button. The catalogue's structure and items are set before the click is wired, so
// an opening finds them in place.
void BuildShopButton(const screens::ScreenBuild& /*build*/, engine::Transform& menu) {
    engine::Button& button =
        AddIconButton(menu, "ShopButton", "🛍️",
                      {TOP_RIGHT, {-120.0f, -720.0f}, {170.0f, 170.0f}}, PURPLE, PURPLE_LIP);
    AddLabel(button.transform(), "Label", "SHOP", {BOTTOM, {0.0f, -40.0f}, {240.0f, 70.0f}}, 50.0f,
             WHITE);
    auto& shop = *button.gameObject().AddComponent<game::SkinShopbutton>();
    const ShopCatalogue& catalogue = Catalogue();
    shop.m_ShopStruct = catalogue.structure;
    shop.m_ItemsList = catalogue.items;
    button.onClick.Subscribe([&shop] { shop.OpenShop(); });
}

} // namespace content::shop
