#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

#include <array>
#include <vector>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace game {

// The menu's zone bar: levels come in zones of five; the bar shows the current and next
// zone's icons, five level marks and a fill of how far into the zone the player is, and after
// a win stamps the mark of the level just completed.
//
// Children of the bar's object: 0 the current zone's icon, 1 the next zone's icon, 2 to 6 the
// five marks (each with its reached element as child 0 and its completed image as child 2);
// later children (the track with `fill` and `point`) are shown and hidden with the rest.
class ZoneUIScript : public engine::Component {
public:
    inline static ZoneUIScript* Instance = nullptr;
    // Set when a level is completed, before the level index advances; read and cleared by the
    // next bar.
    inline static bool WonLastGame = false;

    static constexpr int FIRST_MARK_CHILD = 2;
    static constexpr float ANIMATION_SECONDS = 1.0f;
    static constexpr float COMPLETED_START_SCALE = 4.0f;
    static constexpr float POINT_MIN_X = -270.0f;
    static constexpr float POINT_MAX_X = 270.0f;

    std::vector<engine::Sprite> sprites;
    int currentZone = 0;
    int divisionCount = 5;
    int insideZone = 0;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::RectTransform> point;
    std::array<float, 6> fillThresholds{0.12f, 0.31f, 0.5f, 0.69f, 0.88f, 1.0f};

    // Shows or hides every child of the bar.
    void Enable(bool shown);
    // The bar's fill and the marker riding on its end.
    void SetFill(float amount);
    // The level the bar shows: the one just won, or the one about to be played.
    static int ShownLevel();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Transform* Mark(int index) const;
    void ShowIcons(int zone);
    void ShowMarks();
    engine::Routine StampCompletedMark();
};

} // namespace game
