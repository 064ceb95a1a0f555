/*
 * Builds a section in two passes: PlanSection draws the slots, the spacing and the booster's slot,
 * then MakeObstacles walks the slots and moves the level's z cursor along as it fills them.
 * Objects created through Place are remembered, so that SettleOnRoad can correct their height once
 * the road exists.
 */
#include "game/level/ObstacleSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "game/core/AB.h"
#include "game/core/GCM.h"
#include "game/core/ListExtensions.h"
#include "game/level/LevelScript.h"
#include "game/level/NewObstaclesGenerationScript.h"
#include "game/level/ObstacleTuning.h"
#include "game/level/RoadCreator.h"

#include <algorithm>

namespace game {

namespace {

float StageSpacing() {
    if (GCM::LS0()) {
        return STAGE_SPACING[0];
    }
    if (GCM::LS1()) {
        return STAGE_SPACING[1];
    }
    if (GCM::LS2()) {
        return STAGE_SPACING[2];
    }
    if (GCM::LS3()) {
        return STAGE_SPACING[3];
    }
    return LATE_STAGE_SPACING;
}

} // namespace

bool ObstacleSpawner::BossLevel() {
    return GCM::Instance != nullptr && GCM::Instance->bossMode;
}

bool ObstacleSpawner::GangLevel() {
    return GCM::Instance != nullptr && GCM::Instance->gangMode;
}

ObstacleSectionPlan ObstacleSpawner::PlanSection() const {
    ObstacleSectionPlan plan;
    // The upper bound of Range is exclusive, hence the + 1.
    int count = GangLevel() ? GANG_SLOTS : engine::Random::Range(SLOTS_MIN, SLOTS_MAX + 1);
    plan.spacing = StageSpacing();
    plan.slots.assign(OBSTACLE_SLOT_CODES.begin(), OBSTACLE_SLOT_CODES.end());
    const int difficulty = GCM::currentDifficultyLevel();
    // The step counts up from the first hard difficulty and stays on the last table entry beyond
    // it, so HARD_SLOTS_MIN needs at least as many entries as HARD_SPACING. The new count also
    // replaces a gang level's.
    if (AB::AdaptiveDifficulty() && difficulty >= HARD_DIFFICULTY_FIRST) {
        const size_t step = static_cast<size_t>(std::min(
            difficulty - HARD_DIFFICULTY_FIRST, static_cast<int>(HARD_SPACING.size()) - 1));
        plan.spacing = HARD_SPACING[step];
        // A minimum of 4 gives 4, 5 or 6 slots.
        count = engine::Random::Range(HARD_SLOTS_MIN[step], HARD_SLOTS_MIN[step] + 3);
        // Saws make up the shortage. Otherwise the resize after the shuffle would fill the missing
        // slots with zeros.
        if (static_cast<int>(plan.slots.size()) < count) {
            plan.slots.resize(static_cast<size_t>(count), SLOT_SAW);
        }
    }
    // Counts in placing order, so the shuffle does not affect it. Boss levels ignore it and place
    // their booster by distance.
    plan.boosterSlot = engine::Random::Range(0, count);
    ListExtensions::Shuffle(plan.slots);
    plan.slots.resize(static_cast<size_t>(count));

    const std::vector<int>& ramps = level_.rmpPlacement;
    // The ramp goes in after the shuffle and the cut, so it is neither moved nor dropped. It
    // overwrites the first or last slot, which keeps the count unchanged. An empty ramp list or an
    // index outside it means no ramp.
    if (level_.bigI >= 0 && level_.bigI < static_cast<int>(ramps.size()) &&
        ramps[static_cast<size_t>(level_.bigI)] == 1) {
        const bool first = engine::Random::Range(0, 2) == 0;
        plan.slots[first ? 0 : plan.slots.size() - 1] = SLOT_RAMP;
    }
    return plan;
}

void ObstacleSpawner::MakeObstacles() {
    const ObstacleSectionPlan plan = PlanSection();
    const float startZ = level_.z;
    const bool boss = BossLevel();
    for (size_t i = 0; i < plan.slots.size(); ++i) {
        switch (plan.slots[i]) {
        case SLOT_SAW:
            MakeCutter();
            level_.z += plan.spacing;
            break;
        case SLOT_GLOVE:
            MakeSpringGlove(true);
            level_.z += plan.spacing;
            break;
        case SLOT_RAMP:
            MakeJumpRamp();
            break;
        default:
            break;
        }
        // The cursor has already passed a saw or glove slot here, so the booster is set back from
        // it.
        if (static_cast<int>(i) == plan.boosterSlot && !boss) {
            PlaceBooster(level_.RandomXPos(), level_.z - BOOSTER_BEHIND_SLOT);
        }
    }
    // Takes back part of the advance after the last slot; the boss check below measures the
    // section without it.
    level_.z -= SECTION_TAIL;
    if (boss && level_.z - startZ > BOSS_BOOSTER_SECTION) {
        PlaceBooster(level_.RandomXPos(), startZ + BOSS_BOOSTER_SPACINGS * plan.spacing);
    }
}

void ObstacleSpawner::PlaceBooster(const float x, const float z) {
    if (!level_.boosterPrefab.empty()) {
        Place(level_.boosterPrefab, glm::vec3(x, 0.0f, z), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

engine::GameObject* ObstacleSpawner::Place(const std::string& templateName,
                                           const glm::vec3 position, const glm::quat rotation) {
    engine::GameObject* placed = engine::Instantiate(templateName, position, rotation);
    if (placed != nullptr) {
        placed_.emplace_back(placed);
    }
    return placed;
}

// The rows must ascend in z for the binary search. Positions outside them take the height of the
// nearest end. Between rows at z 10 with height 1 and z 20 with height 3, z 15 gives 1 + 0.5 * 2 =
// 2.
float ObstacleSpawner::RoadHeightAt(const std::vector<glm::vec3>& rows, const float z) {
    if (rows.empty()) {
        return 0.0f;
    }
    const auto after = std::lower_bound(rows.begin(), rows.end(), z,
                                        [](const glm::vec3& row, float at) { return row.z < at; });
    if (after == rows.begin()) {
        return rows.front().y;
    }
    if (after == rows.end()) {
        return rows.back().y;
    }
    const glm::vec3& before = *(after - 1);
    const float span = after->z - before.z;
    return span > 0.0f ? glm::mix(before.y, after->y, (z - before.z) / span) : after->y;
}

void ObstacleSpawner::SettleOnRoad(const RoadCreator& road) {
    // Joins the barriers to a copy, so placed_ keeps only this spawner's own objects.
    std::vector<engine::Ref<engine::GameObject>> street = placed_;
    if (level_.newObstaclesScript) {
        const auto& barriers = level_.newObstaclesScript->placed;
        street.insert(street.end(), barriers.begin(), barriers.end());
    }
    for (const engine::Ref<engine::GameObject>& object : street) {
        // Objects that have gone since they were placed are skipped. For the others the height is
        // replaced, not added to, while x and z stay.
        if (!object) {
            continue;
        }
        glm::vec3 position = object->transform().position();
        position.y = RoadHeightAt(road.points, position.z);
        object->transform().SetPosition(position);
    }
}

} // namespace game
