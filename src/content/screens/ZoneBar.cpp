#include "content/screens/ScreenBuild.h"
#include "content/screens/ScreenPalette.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/ZoneUIScript.h"

#include <array>

namespace content::screens {

namespace {

// The zones' icons, in the order the zones come; they repeat after the last.
// One per environment, in the environments' order: the bar shows where the run is and where the
// next five levels go.
constexpr std::array<const char*, 10> ZONE_ICONS{"🏙️", "🏔️", "🏡", "⚓", "🏢",
                                                 "🌲", "⛩️", "❄️", "🏖️", "🚗"};
// The marker rides from -270 to 270 across the fill.
constexpr float TRACK_WIDTH = 540.0f;
constexpr float MARK_SIZE = 62.0f;
// The marks sit in a row under the track, each below the fill amount of its level.
constexpr float TRACK_Y = 32.0f;
constexpr float MARKS_Y = -42.0f;
constexpr glm::vec4 MARK_EMPTY{0.36f, 0.30f, 0.62f, 1.0f};
constexpr glm::vec4 MARK_REACHED{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 MARK_DONE{0.20f, 0.80f, 0.30f, 1.0f};

// Child 0 the reached dot, child 1 the empty ring, child 2 the completed stamp.
void AddMark(engine::Transform& bar, const int index, const float fill) {
    const float x = (fill - 0.5f) * TRACK_WIDTH;
    engine::RectTransform& mark = AddPanel(bar, "Mark" + std::to_string(index + 1),
                                           {CENTER, {x, MARKS_Y}, glm::vec2(MARK_SIZE)});
    AddShape(mark.transform(), "Reached", {CENTER, {}, glm::vec2(MARK_SIZE)}, MARK_REACHED,
             MARK_SIZE * 0.5f);
    engine::Image& ring =
        AddShape(mark.transform(), "Ring", {CENTER, {}, glm::vec2(MARK_SIZE * 0.55f)}, MARK_EMPTY,
                 MARK_SIZE * 0.3f);
    ring.sprite = engine::Sprite::Ring(8.0f);
    engine::Image& done = AddShape(mark.transform(), "Completed",
                                   {CENTER, {}, glm::vec2(MARK_SIZE)}, MARK_DONE, MARK_SIZE * 0.5f);
    AddEmoji(done.transform(), "Check", "✔️", {CENTER, {}, glm::vec2(MARK_SIZE * 0.62f)});
}

} // namespace

void BuildZoneBar(engine::Transform& parent) {
    engine::RectTransform& bar =
        AddPanel(parent, "ZoneBar", {TOP, {0.0f, -540.0f}, {TRACK_WIDTH + 260.0f, 130.0f}});
    auto* zone = bar.gameObject().AddComponent<game::ZoneUIScript>();
    for (const char* icon : ZONE_ICONS) {
        zone->sprites.push_back(engine::Sprite::Emoji(icon));
    }
    AddEmoji(bar.transform(), "CurrentZone", ZONE_ICONS[0],
             {CENTER, {-(TRACK_WIDTH * 0.5f + 80.0f), 0.0f}, {120.0f, 120.0f}});
    AddEmoji(bar.transform(), "NextZone", ZONE_ICONS[1],
             {CENTER, {TRACK_WIDTH * 0.5f + 80.0f, 0.0f}, {120.0f, 120.0f}});
    for (int i = 0; i < 5; ++i) {
        AddMark(bar.transform(), i, zone->fillThresholds[static_cast<size_t>(i)]);
    }
    engine::RectTransform& track =
        AddPanel(bar.transform(), "Track", {CENTER, {0.0f, TRACK_Y}, {TRACK_WIDTH, 44.0f}});
    engine::Image& fill =
        AddBar(track.transform(), "Bar", {CENTER, {}, {TRACK_WIDTH, 44.0f}}, LIME, LIME_BOTTOM);
    engine::Image& point =
        AddShape(track.transform(), "Point", {CENTER, {}, {30.0f, 76.0f}}, GOLD, 15.0f);
    zone->fill = &fill;
    zone->point = point.rectTransform();
}

} // namespace content::screens
