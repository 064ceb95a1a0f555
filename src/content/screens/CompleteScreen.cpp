/*
 * Builds the level-complete panel and stores its changing parts in the CanvasScript, which can
 * then fill in texts, stars and the slap bar. Two alternative endings are built, one with the
 * multiplier bar and one with a plain button; each has its own full-size container, so one can be
 * shown without the other. Siblings draw in the order they are added, so the backdrop comes first.
 */
#include "content/screens/MultiplierBar.h"
#include "content/screens/ScreenBuild.h"
#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CanvasScript.h"

#include <array>

namespace content::screens {

namespace {

constexpr glm::vec4 SLAP_BAR{1.0f, 0.85f, 0.2f, 1.0f};

// Each entry packs a position and a size: x and y are the offset from the top centre, and z is the
// side of the square.
void AddStars(const ScreenBuild& build, engine::Transform& panel) {
    // The middle star is larger and higher, as on a podium.
    const std::array<glm::vec3, 3> stars{
        {{-250.0f, -720.0f, 190.0f}, {0.0f, -680.0f, 250.0f}, {250.0f, -720.0f, 190.0f}}};
    for (size_t i = 0; i < stars.size(); ++i) {
        const glm::vec2 at{stars[i].x, stars[i].y};
        const glm::vec2 size{stars[i].z};
        // The dimmed slot and the bright star share position and size. The star is added second,
        // so it covers the slot, which shows through wherever the star is hidden or scaled down.
        engine::Image& slot = AddEmoji(panel, "StarSlot", "⭐", {TOP, at, size});
        slot.color = {0.25f, 0.2f, 0.45f, 0.55f};
        engine::Image& star = AddEmoji(panel, "Star", "⭐", {TOP, at, size});
        // Stored from left to right, so index 1 is the large middle star.
        build.canvas.StarAnims[i] = &star.transform();
    }
}

void AddSlapRate(const ScreenBuild& build, engine::Transform& panel) {
    engine::Image& card =
        AddShape(panel, "SlapRate", {TOP, {0.0f, -1000.0f}, {820.0f, 250.0f}}, DARK_GLASS, 50.0f);
    AddEmoji(card.transform(), "Hand", "👋", {{0.0f, 0.5f}, {100.0f, 20.0f}, {130.0f, 130.0f}});
    engine::Text& title =
        AddLabel(card.transform(), "Title", "SLAPPED", {TOP, {40.0f, -60.0f}, {520.0f, 80.0f}},
                 60.0f, WHITE, engine::TextAnchor::MiddleLeft);
    build.Translate("completeScreen", title);
    engine::Text& count =
        AddLabel(card.transform(), "Count", "0 / 0", {TOP, {250.0f, -60.0f}, {260.0f, 80.0f}},
                 60.0f, GOLD, engine::TextAnchor::MiddleRight);
    build.canvas.slapPctText = &count;
    // The second colour is the bar's own at 80% brightness with alpha untouched: (1.0, 0.85, 0.2)
    // becomes (0.8, 0.68, 0.16).
    engine::Image& bar = AddBar(card.transform(), "Bar", {TOP, {60.0f, -170.0f}, {620.0f, 56.0f}},
                                SLAP_BAR, SLAP_BAR * glm::vec4(0.8f, 0.8f, 0.8f, 1.0f));
    build.canvas.slapFill = &bar;
}

// Hands the new amount label back through the pointer reference, so the caller's pointer is set
// once this returns. The two endings pass the same y, which keeps the coins in one place whichever
// is shown.
void AddCoinLine(engine::Transform& parent, engine::Text*& amount, const float y) {
    engine::Image& pill =
        AddShape(parent, "Earned", {TOP, {0.0f, y}, {560.0f, 150.0f}}, DARK_GLASS, 75.0f);
    // Anchored to the pill's left edge: on a width of 560 that edge is at -280, so the coin's
    // centre lies at -190, left of the amount.
    AddEmoji(pill.transform(), "Coin", "🪙", {{0.0f, 0.5f}, {90.0f, 0.0f}, {130.0f, 130.0f}});
    amount = &AddLabel(pill.transform(), "Amount", "0", {CENTER, {50.0f, 0.0f}, {380.0f, 130.0f}},
                       100.0f, GOLD);
}

void AddMultiplierEnding(const ScreenBuild& build, engine::Transform& panel) {
    game::CanvasScript& flow = build.canvas;
    engine::RectTransform& ending = AddFullPanel(panel, "MultiplierEnding");
    flow.multiplierEnding = &ending.gameObject();
    engine::Text* reward = nullptr;
    AddCoinLine(ending.transform(), reward, -1260.0f);
    // AddCoinLine has set reward by now; calling this earlier would dereference a null pointer.
    BuildMultiplierBar(build, ending.transform(), *reward);
}

void AddRegularEnding(const ScreenBuild& build, engine::Transform& panel) {
    game::CanvasScript& flow = build.canvas;
    engine::RectTransform& ending = AddFullPanel(panel, "RegularEnding");
    flow.regularEnding = &ending.gameObject();
    engine::Text* amount = nullptr;
    AddCoinLine(ending.transform(), amount, -1260.0f);
    flow.earnedRegular = amount;
    engine::Button& next = AddButton(ending.transform(), "Next", "NEXT",
                                     {BOTTOM, {0.0f, 380.0f}, {620.0f, 190.0f}}, GREEN, GREEN_LIP);
    // Captures the CanvasScript itself and not the build struct, so the handler does not depend on
    // build outliving this call.
    next.onClick.Subscribe([&flow] { flow.ReloadMode(true); });
    build.Translate("completeScreen", ButtonLabel(next));
}

} // namespace

void BuildCompleteScreen(const ScreenBuild& build) {
    engine::RectTransform& panel = AddFullPanel(build.root, "Complete");
    build.canvas.Complete = &panel.gameObject();
    AddBackdrop(panel.transform(), DIM);
    engine::Text& level = AddLabel(panel.transform(), "LevelTitle", "Level 1",
                                   {TOP, {0.0f, -330.0f}, {1000.0f, 140.0f}}, 120.0f, WHITE);
    // Appended rather than assigned, as several screens show the level and share this list.
    build.canvas.levelTexts.emplace_back(&level);
    engine::Text& title = AddLabel(panel.transform(), "Title", "LEVEL COMPLETE!",
                                   {TOP, {0.0f, -460.0f}, {1000.0f, 130.0f}}, 110.0f, GOLD);
    build.Translate("completeScreen", title);
    AddStars(build, panel.transform());
    AddSlapRate(build, panel.transform());
    AddMultiplierEnding(build, panel.transform());
    AddRegularEnding(build, panel.transform());
}

} // namespace content::screens
