/*
 * Lays out a mock level-complete screen and registers it as the "ui-demo" scene. Building the
 * scene creates one canvas, and a function for each section then adds its widgets below the canvas
 * root, from the background to the buttons. The texts, scores and fill levels are constants here
 * rather than values read from a game, so related numbers have to be kept in step by hand. Tweens
 * started during the build animate the fills, the arrow and the claim button.
 */
#include "content/uidemo/UiDemoScene.h"

#include "content/screens/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <array>
#include <string>

namespace content::uidemo {

// The demo is drawn with the same widgets as the game's screens.
using namespace content::screens;

namespace {

using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::TextAnchor;
using engine::Transform;

constexpr glm::vec4 SKY_TOP{0.27f, 0.56f, 1.0f, 1.0f};
constexpr glm::vec4 SKY_BOTTOM{0.55f, 0.28f, 0.96f, 1.0f};
constexpr glm::vec4 WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 GOLD{1.0f, 0.84f, 0.16f, 1.0f};
constexpr glm::vec4 DARK_GLASS{0.06f, 0.03f, 0.22f, 0.35f};
constexpr glm::vec4 LIGHT_GLASS{1.0f, 1.0f, 1.0f, 0.16f};
constexpr glm::vec4 GREEN{0.20f, 0.80f, 0.30f, 1.0f};
constexpr glm::vec4 GREEN_LIP{0.07f, 0.48f, 0.20f, 1.0f};
constexpr glm::vec4 FIRE{1.0f, 0.45f, 0.10f, 1.0f};
constexpr glm::vec4 FIRE_BOTTOM{1.0f, 0.16f, 0.32f, 1.0f};
constexpr glm::vec4 PLAYER_ROW{1.0f, 0.80f, 0.20f, 0.95f};

// Most sections hang from the top centre of the canvas, so their y offsets are negative and grow
// downwards.
constexpr glm::vec2 TOP{0.5f, 1.0f};
constexpr glm::vec2 CENTER{0.5f, 0.5f};

// The multiplier bar's zones, left to right, with their colours.
struct Zone {
    const char* label;
    glm::vec4 color;
};
// The zones mirror around the single x5 in the middle, which is where the arrow points and what
// the claim button offers.
constexpr std::array<Zone, 7> ZONES{{
    {"x2", {0.98f, 0.36f, 0.36f, 1.0f}},
    {"x3", {1.0f, 0.62f, 0.20f, 1.0f}},
    {"x4", {1.0f, 0.84f, 0.16f, 1.0f}},
    {"x5", {0.30f, 0.86f, 0.42f, 1.0f}},
    {"x4", {1.0f, 0.84f, 0.16f, 1.0f}},
    {"x3", {1.0f, 0.62f, 0.20f, 1.0f}},
    {"x2", {0.98f, 0.36f, 0.36f, 1.0f}},
}};

// Everything shown is ready-made text, so the score's thousands separator is typed in; the player
// flag only picks the row's colour.
struct Entry {
    const char* medal;
    const char* flag;
    const char* name;
    const char* score;
    bool player;
};
constexpr std::array<Entry, 3> LEADERS{{
    {"🥇", "🇯🇵", "Yuki", "1,204", false},
    {"🥈", "🇧🇷", "Lucas", "1,150", false},
    {"🥉", "🇩🇪", "You", "1,096", true},
}};

void BuildBackground(Transform& root) {
    Image& sky = AddShape(root, "Sky", {}, SKY_TOP);
    sky.rectTransform()->Stretch();
    sky.gradientBottom = SKY_BOTTOM;
    // Each bubble packs its x offset, y offset and diameter into one vector.
    const std::array<glm::vec3, 4> bubbles{{{-420.0f, -260.0f, 520.0f},
                                            {460.0f, -760.0f, 380.0f},
                                            {-380.0f, -1500.0f, 460.0f},
                                            {420.0f, -2050.0f, 600.0f}}};
    // The last argument is the corner radius. Passing the full diameter is more than the half a
    // circle needs, so the squares come out round.
    for (const glm::vec3& bubble : bubbles) {
        AddShape(root, "Bubble", {TOP, {bubble.x, bubble.y}, glm::vec2(bubble.z)},
                 {1.0f, 1.0f, 1.0f, 0.07f}, bubble.z);
    }
}

void BuildTopBar(Transform& root) {
    // A radius of 55 is half the panel's height of 110, which gives fully rounded ends; the coin
    // panel, zone bar and multiplier bar follow the same rule.
    RectTransform& keys =
        *AddShape(root, "Keys", {TOP, {-330.0f, -110.0f}, {330.0f, 110.0f}}, DARK_GLASS, 55.0f)
             .rectTransform();
    for (int i = 0; i < 3; ++i) {
        Image& key =
            AddEmoji(keys.transform(), "Key", "🔑",
                     {CENTER, {-95.0f + 95.0f * static_cast<float>(i), 0.0f}, {80.0f, 80.0f}});
        // Two keys are held and the third is faded to show an empty slot.
        key.color.w = i < 2 ? 1.0f : 0.3f;
    }
    RectTransform& coins =
        *AddShape(root, "Coins", {TOP, {300.0f, -110.0f}, {380.0f, 110.0f}}, DARK_GLASS, 55.0f)
             .rectTransform();
    // Anchored to the panel's left edge, while the balance is placed from its centre.
    AddEmoji(coins.transform(), "Coin", "🪙", {{0.0f, 0.5f}, {60.0f, 0.0f}, {96.0f, 96.0f}});
    AddLabel(coins.transform(), "Balance", "1,250", {CENTER, {40.0f, 0.0f}, {240.0f, 100.0f}},
             64.0f, WHITE);
}

// The lines mix Latin, Japanese and Cyrillic text with an emoji, so drawing them takes glyphs for
// all of these.
void BuildTitle(Transform& root) {
    AddLabel(root, "Level", "LEVEL 12", {TOP, {0.0f, -320.0f}, {1000.0f, 170.0f}}, 130.0f, WHITE);
    AddLabel(root, "Complete", "COMPLETE!", {TOP, {0.0f, -460.0f}, {1000.0f, 140.0f}}, 112.0f,
             GOLD);
    AddLabel(root, "Japanese", "ステージクリア！", {TOP, {0.0f, -580.0f}, {1000.0f, 90.0f}}, 64.0f,
             WHITE);
    AddLabel(root, "Russian", "Уровень пройден · 38 / 40 👋",
             {TOP, {0.0f, -665.0f}, {1000.0f, 70.0f}}, 46.0f, {0.9f, 0.95f, 1.0f, 1.0f});
}

void BuildStars(Transform& root) {
    // Packed as x, y and size; the middle star is larger and sits higher than its neighbours.
    const std::array<glm::vec3, 3> stars{
        {{-230.0f, -830.0f, 170.0f}, {0.0f, -800.0f, 220.0f}, {230.0f, -830.0f, 170.0f}}};
    for (size_t i = 0; i < stars.size(); ++i) {
        Image& star =
            AddEmoji(root, "Star", "⭐", {TOP, {stars[i].x, stars[i].y}, glm::vec2(stars[i].z)});
        // The last star gets a dim violet tint, so the result reads as two stars out of three.
        if (i == 2) {
            star.color = {0.35f, 0.3f, 0.55f, 0.55f};
        }
    }
}

void BuildZoneBar(Transform& root) {
    RectTransform& bar =
        *AddShape(root, "ZoneBar", {TOP, {0.0f, -1010.0f}, {700.0f, 44.0f}}, DARK_GLASS, 22.0f)
             .rectTransform();
    Image& fill = AddShape(bar.transform(), "Fill", {}, {0.55f, 1.0f, 0.35f, 1.0f}, 22.0f);
    // Stretched over the bar with a margin of 6 on each side, so the dark glass stays visible as a
    // rim.
    fill.rectTransform()->Stretch({6.0f, 6.0f}, {-6.0f, -6.0f});
    fill.gradientBottom = glm::vec4(0.16f, 0.74f, 0.28f, 1.0f);
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    // The fill starts at the first mark, 0.12, and grows to the fourth, 0.69. Both values repeat
    // entries of the marks below, so change them together.
    fill.SetFillAmount(0.12f);
    engine::Tween::FillAmount(fill, 0.69f, 0.4f)->SetEase(engine::Ease::OutCubic);
    // Fractions of the bar's width, used as anchors: 0.31 of 700 puts the second mark 217 from the
    // left edge.
    const std::array<float, 5> marks{0.12f, 0.31f, 0.5f, 0.69f, 0.88f};
    for (size_t i = 0; i < marks.size(); ++i) {
        // Indices 0 to 3 count as reached, matching the fill's final position at index 3; only the
        // last mark keeps the muted colours.
        const bool reached = i <= 3;
        Image& mark =
            AddShape(bar.transform(), "Mark", {{marks[i], 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f}},
                     reached ? WHITE : glm::vec4(0.55f, 0.5f, 0.8f, 1.0f), 32.0f);
        // The numbers run from 11 to 15, and a reached mark swaps to dark digits because its disc
        // is white.
        AddLabel(mark.transform(), "Number", std::to_string(i + 11),
                 {CENTER, {0.0f, 2.0f}, {64.0f, 64.0f}}, 34.0f,
                 reached ? glm::vec4(0.35f, 0.25f, 0.9f, 1.0f) : WHITE);
    }
    AddEmoji(bar.transform(), "Here", "🏙️", {{0.0f, 0.5f}, {-70.0f, 0.0f}, {96.0f, 96.0f}});
    AddEmoji(bar.transform(), "Next", "🏁", {{1.0f, 0.5f}, {70.0f, 0.0f}, {96.0f, 96.0f}});
}

void BuildGauge(Transform& root) {
    RectTransform& gauge = AddPanel(root, "Fever", {TOP, {-300.0f, -1270.0f}, {300.0f, 300.0f}});
    // Disc, track and ring are stacked on the same centre in this order, so the coloured ring
    // covers the pale track, which shows through only where the ring is not filled.
    Image& disc = AddShape(gauge.transform(), "Disc", {CENTER, {}, {300.0f, 300.0f}}, DARK_GLASS);
    disc.sprite = engine::Sprite::Circle();
    Image& track =
        AddShape(gauge.transform(), "Track", {CENTER, {}, {280.0f, 280.0f}}, LIGHT_GLASS);
    track.sprite = engine::Sprite::Ring(34.0f);
    Image& ring = AddShape(gauge.transform(), "Ring", {CENTER, {}, {280.0f, 280.0f}}, FIRE);
    // Size and thickness must equal the track's, or the two rings no longer line up.
    ring.sprite = engine::Sprite::Ring(34.0f);
    ring.gradientBottom = FIRE_BOTTOM;
    ring.type = Image::Type::Filled;
    ring.fillMethod = Image::FillMethod::Radial360;
    // The sweep starts at the top of the circle.
    ring.fillOrigin = Image::RadialTop;
    ring.SetFillAmount(0.0f);
    // The label below is fixed text, so a new target here needs a new percentage there.
    engine::Tween::FillAmount(ring, 0.72f, 0.45f)->SetEase(engine::Ease::OutCubic);
    AddEmoji(gauge.transform(), "Fire", "🔥", {CENTER, {0.0f, 22.0f}, {120.0f, 120.0f}});
    AddLabel(gauge.transform(), "Percent", "72%", {CENTER, {0.0f, -66.0f}, {200.0f, 60.0f}}, 46.0f,
             WHITE);
}

void BuildLeaderboard(Transform& root) {
    RectTransform& panel = *AddShape(root, "Leaderboard",
                                     {TOP, {160.0f, -1270.0f}, {600.0f, 330.0f}}, DARK_GLASS, 40.0f)
                                .rectTransform();
    // The layout group sizes the rows, which is why they are created with an empty placement. From
    // the height of 330, padding takes 28 and two gaps take 20, leaving 94 for each of the three
    // rows.
    auto* column = panel.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column->padding = {14.0f, 14.0f, 14.0f, 14.0f};
    column->spacing = 10.0f;
    column->childControlWidth = true;
    column->childForceExpandWidth = true;
    column->childControlHeight = true;
    column->childForceExpandHeight = true;
    for (const Entry& entry : LEADERS) {
        Image& row =
            AddShape(panel.transform(), "Row", {}, entry.player ? PLAYER_ROW : LIGHT_GLASS, 30.0f);
        // The rows have no layout group of their own: medal, flag and name are anchored to the
        // left edge and the score to the right, so the columns line up from row to row.
        AddEmoji(row.transform(), "Medal", entry.medal,
                 {{0.0f, 0.5f}, {48.0f, 0.0f}, {74.0f, 74.0f}});
        AddEmoji(row.transform(), "Flag", entry.flag,
                 {{0.0f, 0.5f}, {126.0f, 0.0f}, {64.0f, 64.0f}});
        AddLabel(row.transform(), "Name", entry.name,
                 {{0.0f, 0.5f}, {290.0f, 0.0f}, {200.0f, 80.0f}}, 44.0f, WHITE,
                 TextAnchor::MiddleLeft);
        AddLabel(row.transform(), "Score", entry.score,
                 {{1.0f, 0.5f}, {-100.0f, 0.0f}, {170.0f, 80.0f}}, 44.0f, WHITE,
                 TextAnchor::MiddleRight);
    }
}

void BuildMultiplier(Transform& root) {
    RectTransform& bar =
        *AddShape(root, "Multiplier", {TOP, {0.0f, -1660.0f}, {940.0f, 120.0f}}, DARK_GLASS, 60.0f)
             .rectTransform();
    // Shares the width equally: 940 less 24 of padding and 48 of gaps leaves 868, or 124 for each
    // of the seven zones, just wider than the 120 label.
    auto* row = bar.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row->padding = {12.0f, 12.0f, 12.0f, 12.0f};
    row->spacing = 8.0f;
    row->childControlWidth = true;
    row->childForceExpandWidth = true;
    row->childControlHeight = true;
    row->childForceExpandHeight = true;
    for (const Zone& zone : ZONES) {
        Image& cell = AddShape(bar.transform(), "Zone", {}, zone.color, 40.0f);
        // Darkens the colour to 80 percent at the bottom and leaves alpha alone; the x3 orange
        // goes from (1.0, 0.62, 0.20) to about (0.80, 0.50, 0.16).
        cell.gradientBottom = zone.color * glm::vec4(0.8f, 0.8f, 0.8f, 1.0f);
        AddLabel(cell.transform(), "Label", zone.label, {CENTER, {0.0f, 2.0f}, {120.0f, 96.0f}},
                 50.0f, WHITE);
    }
    // A child of the root, not of the bar, whose layout group would otherwise place it as an
    // eighth cell. It bobs 18 units between its start at -1548 and -1530.
    engine::Image& arrow = AddEmoji(root, "Arrow", "👇", {TOP, {0.0f, -1548.0f}, {100.0f, 100.0f}});
    engine::Tween::AnchorPosY(*arrow.rectTransform(), -1530.0f, 0.5f)
        ->SetEase(engine::Ease::InOutSine)
        ->SetLoops(-1, engine::LoopType::Yoyo);
}

void BuildButtons(Transform& root) {
    engine::Button& claim = AddButton(root, "Claim", "🪙 CLAIM x5",
                                      {TOP, {0.0f, -1880.0f}, {740.0f, 190.0f}}, GREEN, GREEN_LIP);
    // Breathes between normal size and 105 percent for as long as the button lives.
    engine::Tween::Scale(claim.transform(), 1.05f, 0.6f)
        ->SetEase(engine::Ease::InOutSine)
        ->SetLoops(-1, engine::LoopType::Yoyo);
    Text& skip = AddLabel(root, "Skip", "No thanks", {TOP, {0.0f, -2070.0f}, {500.0f, 90.0f}},
                          52.0f, {1.0f, 1.0f, 1.0f, 0.85f});
    // No outline and slightly transparent, so skipping looks quieter than claiming.
    skip.outlineWidth = 0.0f;
}

// The event system is ensured first because the claim button depends on it for input. The
// background must be the first section, since later siblings are drawn over earlier ones.
void BuildScene(engine::World& world) {
    engine::EnsureEventSystem(world);
    engine::Canvas& canvas = engine::CreateCanvas(world, "Canvas");
    Transform& root = canvas.transform();
    BuildBackground(root);
    BuildTopBar(root);
    BuildTitle(root);
    BuildStars(root);
    BuildZoneBar(root);
    BuildGauge(root);
    BuildLeaderboard(root);
    BuildMultiplier(root);
    BuildButtons(root);
}

} // namespace

// Only stores the builder under its name; no canvas exists until the scene is loaded.
void RegisterUiDemoScene() {
    engine::SceneManager::Register("ui-demo", BuildScene);
}

} // namespace content::uidemo
