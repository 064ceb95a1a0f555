#include "game/level/ObstacleSpawner.h"

#include "engine/core/Templates.h"
#include "engine/random/Random.h"
#include "game/core/AB.h"
#include "game/core/GCM.h"
#include "game/core/ListExtensions.h"
#include "game/level/LevelScript.h"
#include "game/level/ObstacleTuning.h"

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
    int count = GangLevel() ? GANG_SLOTS : engine::Random::Range(SLOTS_MIN, SLOTS_MAX + 1);
    plan.spacing = StageSpacing();
    plan.slots.assign(OBSTACLE_SLOT_CODES.begin(), OBSTACLE_SLOT_CODES.end());
    const int difficulty = GCM::currentDifficultyLevel();
    if (AB::AdaptiveDifficulty() && difficulty >= HARD_DIFFICULTY_FIRST) {
        const size_t step = static_cast<size_t>(std::min(
            difficulty - HARD_DIFFICULTY_FIRST, static_cast<int>(HARD_SPACING.size()) - 1));
        plan.spacing = HARD_SPACING[step];
        count = engine::Random::Range(HARD_SLOTS_MIN[step], HARD_SLOTS_MIN[step] + 3);
        if (static_cast<int>(plan.slots.size()) < count) {
            plan.slots.resize(static_cast<size_t>(count), SLOT_SAW);
        }
    }
    plan.boosterSlot = engine::Random::Range(0, count);
    ListExtensions::Shuffle(plan.slots);
    plan.slots.resize(static_cast<size_t>(count));

    const std::vector<int>& ramps = level_.rmpPlacement;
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
        if (static_cast<int>(i) == plan.boosterSlot && !boss) {
            PlaceBooster(level_.RandomXPos(), level_.z - BOOSTER_BEHIND_SLOT);
        }
    }
    level_.z -= SECTION_TAIL;
    if (boss && level_.z - startZ > BOSS_BOOSTER_SECTION) {
        PlaceBooster(level_.RandomXPos(), startZ + BOSS_BOOSTER_SPACINGS * plan.spacing);
    }
}

void ObstacleSpawner::PlaceBooster(const float x, const float z) const {
    if (!level_.boosterPrefab.empty()) {
        engine::Instantiate(level_.boosterPrefab, glm::vec3(x, 0.0f, z));
    }
}

} // namespace game
