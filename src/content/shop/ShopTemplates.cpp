/*
 * Describes the shop's repeated pieces as builder functions registered under template names. A
 * category names the page template and a page names the item template, so the pieces are linked by
 * name and not by pointer. Each builder adds its components to an empty root and gives the main
 * one references to the children it has to change later.
 */
#include "content/shop/ShopTemplates.h"

#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "content/shop/ShopModels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/shop/ui/CategoryButton.h"
#include "game/shop/ui/CategoryVisual.h"
#include "game/shop/ui/DynamicGridLayoutGroupCanvas.h"
#include "game/shop/ui/ItemVisual.h"
#include "game/shop/ui/PageVisual.h"

namespace content::shop {

namespace {

using namespace screens;
namespace ui = game::Palvex::Shop::UI;

constexpr float GRID_MARGIN = 24.0f;
constexpr float GRID_SPACING = 26.0f;
constexpr glm::vec4 TILE{0.93f, 0.91f, 1.0f, 1.0f};
constexpr glm::vec4 TILE_LOCKED{0.36f, 0.30f, 0.62f, 1.0f};
constexpr glm::vec4 TILE_SELECTED{1.0f, 0.84f, 0.16f, 1.0f};
constexpr glm::vec4 TAB_FACE{0.98f, 0.45f, 0.6f, 1.0f};
constexpr glm::vec4 TAB_LIP{0.66f, 0.16f, 0.36f, 1.0f};

void BuildCategory(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<ui::CategoryVisual>()->pagePrefab = PAGE_TEMPLATE;
}

// The grid and its sizer sit on the same child, and the sizer measures that child's own rectangle.
// The page keeps only the sizer, which leads to the grid.
void BuildPage(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto& page = *root.AddComponent<ui::PageVisual>();
    page.itemPrefab = ITEM_TEMPLATE;
    engine::RectTransform& cells = AddFullPanel(root.transform(), "Grid");
    auto& grid = *cells.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid.padding = {GRID_MARGIN, GRID_MARGIN, GRID_MARGIN, GRID_MARGIN};
    grid.spacing = glm::vec2(GRID_SPACING);
    grid.childAlignment = engine::TextAnchor::MiddleCenter;
    auto& sizer = *cells.gameObject().AddComponent<ui::DynamicGridLayoutGroupCanvas>();
    sizer.gridLayoutGroup = &grid;
    sizer.containerRectTransform = &cells;
    page.dynamicGridLayoutGroupCanvas = &sizer;
}

// Children are added from back to front: ring, background, icon, padlock, count, sparkle. Changing
// that order changes what covers what.
void BuildItem(engine::GameObject& root) {
    auto& rect = *root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({240.0f, 240.0f});
    auto& tile = *root.AddComponent<ui::ItemVisual>();
    // The selection ring shows through the tile's edge when its toggle is on.
    engine::Image& ring = AddShape(root.transform(), "Selected", {}, TILE_SELECTED, 44.0f);
    // Reaches 10 units past the tile on each side, 260 across for a tile of 240, so a rim is left
    // visible around the background.
    ring.rectTransform()->Stretch({-10.0f, -10.0f}, {10.0f, 10.0f});
    ring.raycastTarget = false;
    engine::Image& background = AddShape(root.transform(), "Background", {}, TILE, 36.0f);
    background.rectTransform()->Stretch();
    background.gradientBottom = glm::vec4(0.80f, 0.76f, 0.98f, 1.0f);
    tile.backgroundImage = &background;
    // Has to match the background's top colour above, as the component holds its own record of the
    // tile's normal colour.
    tile.color = TILE;
    engine::Image& icon =
        AddEmoji(root.transform(), "Icon", "🔒", {CENTER, {0.0f, 6.0f}, {150.0f, 150.0f}});
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    // Replaces the fixed 150-unit placement with margins, so the icon grows with the tile. At 240
    // units it is 172 wide and 180 high, and sits slightly above the middle.
    icon.rectTransform()->Stretch({34.0f, 34.0f}, {-34.0f, -26.0f});
    tile.collectibleIcon = &icon;
    tile.defaultSprite = engine::Sprite::Emoji("❔");
    // Locked items show what they are, under a padlock, so the page is worth browsing.
    tile.alwaysDisplayCollectibleIcon = true;
    tile.rouletteColor = TILE_SELECTED;
    engine::Image& lock =
        AddEmoji(root.transform(), "Lock", "🔒", {TOP_LEFT, {44.0f, -44.0f}, {70.0f, 70.0f}});
    lock.raycastTarget = false;
    tile.lockedImage = &lock.gameObject();
    // The background is what the toggle tints and the ring is what it shows when on, so a locked
    // look comes from disabling the toggle. Ring, icon, padlock and sparkle ignore the pointer,
    // which leaves the press to the background.
    auto& toggle = *root.AddComponent<engine::Toggle>();
    toggle.targetGraphic = &background;
    toggle.graphic = &ring;
    toggle.colors.disabled = TILE_LOCKED;
    tile.toggle = &toggle;
    engine::Image& pill = AddShape(root.transform(), "Count",
                                   {BOTTOM, {0.0f, 26.0f}, {120.0f, 52.0f}}, DARK_GLASS, 26.0f);
    tile.quantity =
        &AddLabel(pill.transform(), "Label", "0/1", {CENTER, {}, {120.0f, 52.0f}}, 36.0f, WHITE);
    // Hides the label along with the pill it sits in, so showing the count takes activating the
    // pill.
    pill.gameObject().SetActive(false);
    // Hidden by a scale of zero and not by deactivation, so the object stays active and an
    // animation only has to raise its scale.
    engine::Image& sparkle =
        AddEmoji(root.transform(), "Shard", "✨", {TOP_RIGHT, {-30.0f, -30.0f}, {64.0f, 64.0f}});
    sparkle.raycastTarget = false;
    // Unseen until a partial unlock punches it up.
    sparkle.transform().SetLocalScale(glm::vec3(0.0f));
    tile.shardAnimation = &sparkle.gameObject();
}

void BuildTab(engine::GameObject& root) {
    auto& rect = *root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({400.0f, 130.0f});
    engine::Button& button = AddButton(root.transform(), "Button", "",
                                       {CENTER, {}, {400.0f, 130.0f}}, TAB_FACE, TAB_LIP);
    // White as the disabled tint leaves a disabled tab in its full colours, unlike the item tiles,
    // which turn dark.
    button.colors.disabled = glm::vec4(1.0f);
    auto& tab = *root.AddComponent<ui::CategoryButton>();
    tab.button = &button;
    engine::Text& title = ButtonLabel(button);
    // Centred 40 units to the right, the title spans -100 to 180 across the tab, just beside the
    // icon, which ends at -98.
    title.rectTransform()->SetAnchoredPosition({40.0f, 4.0f});
    title.rectTransform()->SetSizeDelta({280.0f, 100.0f});
    title.fontSize = 56.0f;
    tab.title = &title;
    tab.icon = &AddEmoji(button.targetGraphic->transform(), "Icon", "🎩",
                         {CENTER, {-140.0f, 4.0f}, {84.0f, 84.0f}});
}

} // namespace

// Stores only names and builders; no widget is made here. It has to run before anything asks for
// one of these names, and that includes the worn models and preview runners.
void RegisterShopTemplates() {
    engine::Templates::Register({CATEGORY_TEMPLATE, BuildCategory});
    engine::Templates::Register({PAGE_TEMPLATE, BuildPage});
    engine::Templates::Register({ITEM_TEMPLATE, BuildItem});
    engine::Templates::Register({TAB_TEMPLATE, BuildTab});
    RegisterShopModels();
}

} // namespace content::shop
