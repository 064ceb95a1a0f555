/*
 * Shows how far the player has come in the current zone. Start turns the level index into a zone
 * and a place inside it, and from these two it sets the icons, the marks and the fill. After a win
 * the bar is first drawn for the level just completed, then a routine stamps that level's mark and
 * moves the fill on to the next threshold. The static WonLastGame carries the win into the next
 * bar, so it may be cleared only after Start has used it.
 */
#include "game/hud/ZoneUIScript.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GCM.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace game {

namespace {

constexpr int MARK_COUNT = 5;
constexpr int REACHED_CHILD = 0;
constexpr int COMPLETED_CHILD = 2;
// Per-frame approach of the stamped mark at 60 frames per second.
constexpr float STAMP_APPROACH = 0.125f;

engine::GameObject* Child(const engine::Transform* parent, const int index) {
    if (parent == nullptr) {
        return nullptr;
    }
    engine::Transform* child = parent->GetChild(index);
    return child != nullptr ? &child->gameObject() : nullptr;
}

void SetChildActive(const engine::Transform* parent, const int index, const bool active) {
    if (engine::GameObject* child = Child(parent, index)) {
        child->SetActive(active);
    }
}

} // namespace

void ZoneUIScript::Enable(const bool shown) {
    const engine::Transform& bar = transform();
    for (int i = 0; i < bar.childCount(); ++i) {
        SetChildActive(&bar, i, shown);
    }
}

void ZoneUIScript::SetFill(const float amount) {
    if (engine::Image* image = fill.Get()) {
        image->SetFillAmount(amount);
    }
    if (engine::RectTransform* marker = point.Get()) {
        const glm::vec2 at = marker->anchoredPosition();
        // The marker runs linearly between its two limits and keeps its own height: an amount of
        // 0.5 puts it at x 0, halfway between -270 and 270.
        marker->SetAnchoredPosition({std::lerp(POINT_MIN_X, POINT_MAX_X, amount), at.y});
    }
}

int ZoneUIScript::ShownLevel() {
    return WonLastGame ? GCM::cl() - 1 : GCM::cl();
}

void ZoneUIScript::Awake() {
    Instance = this;
}

void ZoneUIScript::Start() {
    if (divisionCount <= 0) {
        spdlog::error("zone bar: {} levels per zone; using 5", divisionCount);
        divisionCount = MARK_COUNT;
    }
    Enable(true);
    // After a win that moved the level index to 7, the shown level is 6: zone 1, place 1. Marks 0
    // and 1 are then reached, mark 0 is completed, and the fill starts at 0.31.
    const int shown = std::max(0, ShownLevel());
    const int zone = shown / divisionCount;
    ShowIcons(zone);
    // The clamp keeps the place within the five marks even when divisionCount is larger, and it
    // keeps insideZone + 1 a valid index into the six thresholds.
    insideZone = std::clamp(shown - zone * divisionCount, 0, MARK_COUNT - 1);
    ShowMarks();
    SetFill(fillThresholds[static_cast<size_t>(insideZone)]);
    if (WonLastGame) {
        StartRoutine(StampCompletedMark());
    }
    WonLastGame = false;
}

void ZoneUIScript::OnDestroy() {
    // A newer bar may already have taken Instance over, and its pointer must survive the end of
    // this one.
    if (Instance == this) {
        Instance = nullptr;
    }
}

engine::Transform* ZoneUIScript::Mark(const int index) const {
    return transform().GetChild(FIRST_MARK_CHILD + index);
}

void ZoneUIScript::ShowIcons(const int zone) {
    // Leaving early here also keeps the modulo below from dividing by zero.
    if (sprites.empty()) {
        currentZone = 0;
        return;
    }
    const int count = static_cast<int>(sprites.size());
    currentZone = zone % count;
    // The icons wrap round at the end of the list: with three sprites, zone 2 shows sprite 2 and
    // then sprite 0.
    const std::array<int, 2> icons{currentZone, (zone + 1) % count};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* icon = Child(&transform(), i);
        engine::Image* image = icon != nullptr ? icon->GetComponent<engine::Image>() : nullptr;
        if (image != nullptr) {
            image->sprite = sprites[static_cast<size_t>(icons[static_cast<size_t>(i)])];
        }
    }
}

void ZoneUIScript::ShowMarks() {
    for (int i = 0; i < MARK_COUNT; ++i) {
        const engine::Transform* mark = Mark(i);
        SetChildActive(mark, REACHED_CHILD, insideZone >= i);
        SetChildActive(mark, COMPLETED_CHILD, i < insideZone);
    }
}

engine::Routine ZoneUIScript::StampCompletedMark() {
    Enable(true);
    transform().SetLocalScale(glm::vec3(1.0f));
    engine::GameObject* completed = Child(Mark(insideZone), COMPLETED_CHILD);
    if (completed == nullptr) {
        co_return;
    }
    // The routine runs over many frames, so the mark is held through a Ref that is tested again
    // after each wait.
    const engine::Ref<engine::GameObject> stamp(completed);
    completed->SetActive(true);
    completed->transform().SetLocalScale(glm::vec3(COMPLETED_START_SCALE));
    if (insideZone <= MARK_COUNT - 2) {
        SetChildActive(Mark(insideZone + 1), REACHED_CHILD, true);
    }
    const float from = fillThresholds[static_cast<size_t>(insideZone)];
    const float to = fillThresholds[static_cast<size_t>(insideZone + 1)];
    float elapsed = 0.0f;
    while (elapsed < ANIMATION_SECONDS && stamp) {
        const float step = STAMP_APPROACH * GCM::sfm;
        engine::Transform& mark = stamp->transform();
        // Each frame covers a share of the remaining distance: with sfm at 1, the scale goes from
        // 4 to 3.625 in the first step. It nears 1 without landing on it, so the end values are
        // set after the loop.
        mark.SetLocalScale(glm::vec3(std::lerp(mark.localScale().x, 1.0f, step)));
        if (auto* image = stamp->GetComponent<engine::Image>()) {
            image->color.w = std::lerp(image->color.w, 1.0f, step);
        }
        SetFill(std::lerp(from, to, elapsed / ANIMATION_SECONDS));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    if (stamp) {
        stamp->transform().SetLocalScale(glm::vec3(1.0f));
        if (auto* image = stamp->GetComponent<engine::Image>()) {
            image->color.w = 1.0f;
        }
    }
    SetFill(to);
}

} // namespace game
