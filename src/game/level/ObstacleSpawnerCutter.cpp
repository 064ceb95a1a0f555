/*
 * Fills one saw slot at the level's z cursor. MakeCutter draws a static saw, a moving one or a
 * pair, while gang levels use layouts of their own; all of them place their saws through PlaceSaw.
 * Outside gang levels a hiding box may follow, which pushes the cursor on, so the slots after it
 * shift too.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "game/core/AB.h"
#include "game/core/GCM.h"
#include "game/core/MF.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/level/LevelScript.h"
#include "game/level/ObstacleSpawner.h"
#include "game/level/ObstacleTuning.h"
#include "game/player/HideBox.h"
#include "game/street/CutterScript.h"

#include <glm/gtc/quaternion.hpp>

// The saws of an obstacle slot and the hiding box that may stand behind one.
namespace game {

namespace {

float RandomSide() {
    return engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
}

// The comparison is strict: a difficulty equal to the threshold still gets the normal sizes.
bool HardSaws() {
    return AB::AdaptiveDifficulty() && GCM::currentDifficultyLevel() > HARD_SAW_DIFFICULTY;
}

float MovingSawSize() {
    return HardSaws() ? MF::RangeF(MOVING_SAW_HARD_MIN, MOVING_SAW_HARD_MAX)
                      : MF::RangeF(MOVING_SAW_MIN, MOVING_SAW_MAX);
}

// Half of the draws give exactly 1, the others a value from the span range.
float SawSpan() {
    return engine::Random::Range(0, 2) == 0 ? 1.0f : MF::RangeF(SPAN_MIN, SPAN_MAX);
}

} // namespace

engine::GameObject* ObstacleSpawner::PlaceSaw(const float x, const float z, const bool moving,
                                              const float scale, const float startDir,
                                              const float spanMult, const float speed) {
    if (level_.cutterPrefab.empty()) {
        return nullptr;
    }
    const glm::quat yaw = glm::angleAxis(glm::radians(SAW_YAW), glm::vec3(0.0f, 1.0f, 0.0f));
    engine::GameObject* saw = Place(level_.cutterPrefab, glm::vec3(0.0f, 0.0f, z), yaw);
    if (saw == nullptr) {
        return nullptr;
    }
    if (auto* cutter = saw->GetComponent<CutterScript>()) {
        cutter->Set(moving, scale, startDir, spanMult, speed);
    }
    // Read back after Set, so that just x is replaced and y and z stay as they are by then.
    // Callers without a speed of their own pass -1.
    glm::vec3 position = saw->transform().position();
    position.x = x;
    saw->transform().SetPosition(position);
    return saw;
}

void ObstacleSpawner::MakeCutter() {
    // The shape is drawn first, whatever the level makes of it.
    const int shape = engine::Random::Range(0, 3);
    // Returns before the box step, so gang levels get no hiding box.
    if (GangLevel()) {
        MakeGangCutters();
        return;
    }
    // Stays 0 for moving saws, which puts their box in the middle of the road; a static saw's box
    // stands at the saw's own x.
    float lastX = 0.0f;
    if (shape == 1) {
        const float size = MovingSawSize();
        const float direction = RandomSide();
        const float span = SawSpan();
        PlaceSaw(0.0f, level_.z, true, size, direction, span, -1.0f);
    } else if (shape == 2) {
        MakeSawPair();
    } else {
        lastX = MakeStaticSaw();
    }
    MakeHiddenBox(lastX);
}

float ObstacleSpawner::MakeStaticSaw() {
    // The boss bonus is added to the normal sizes only, not to the hard ones.
    const float size = HardSaws() ? MF::RangeF(STATIC_SAW_HARD_MIN, STATIC_SAW_HARD_MAX)
                                  : MF::RangeF(STATIC_SAW_MIN, STATIC_SAW_MAX) +
                                        (BossLevel() ? BOSS_SAW_BONUS : 0.0f);
    // Keeps the whole saw within the road: width 6 and size 2 give a reach of 2, so the outer edge
    // lies at 3, half the width. Half of the draws leave the saw in the centre.
    const float reach = (level_.width - size) / 2.0f;
    const float x = engine::Random::Range(0, 2) == 0 ? MF::RangeF(-reach, reach) : 0.0f;
    PlaceSaw(x, level_.z, false, size, 1.0f, 1.0f, -1.0f);
    return x;
}

// The two saws share size, span and speed but start in opposite directions. The cursor does not
// move, so the gap between them is part of the spacing that MakeObstacles adds afterwards.
void ObstacleSpawner::MakeSawPair() {
    const float size = MovingSawSize();
    const float span = SawSpan();
    const float speed = MF::randomChance(PAIR_OWN_SPEED_PERCENT)
                            ? MF::RangeF(PAIR_SPEED_MIN, PAIR_SPEED_MAX)
                            : -1.0f;
    const float side = RandomSide();
    PlaceSaw(0.0f, level_.z, true, size, -side, span, speed);
    PlaceSaw(0.0f, level_.z + SAW_PAIR_GAP, true, size, side, span, speed);
}

void ObstacleSpawner::MakeGangCutters() {
    const int variant = engine::Random::Range(1, 3);
    // Range gives 1 or 2 here. Variant 2 sets two saws at opposite edges, one after the other:
    // width 6, size 2 and side 1 put them at x -2 and 2. It moves the cursor by two gaps on top of
    // the slot's spacing, whereas the single saw below leaves it in place.
    if (variant == 2) {
        const float size = MF::RangeF(GANG_SAW_MIN, GANG_SAW_MAX);
        const float side = RandomSide();
        const float edge = (level_.width - size) / 2.0f;
        PlaceSaw(-side * edge, level_.z, false, size, 1.0f, 1.0f, -1.0f);
        level_.z += GANG_SAW_GAP;
        PlaceSaw(side * edge, level_.z, false, size, 1.0f, 1.0f, -1.0f);
        level_.z += GANG_SAW_GAP;
        return;
    }
    const float edge = (level_.width - GANG_SINGLE_SAW) / 2.0f;
    const int lane = engine::Random::Range(0, 3);
    const float x = lane == 0 ? -edge : lane == 1 ? 0.0f : edge;
    PlaceSaw(x, level_.z, false, GANG_SINGLE_SAW, 1.0f, 1.0f, -1.0f);
}

void ObstacleSpawner::MakeHiddenBox(const float posiX) {
    const int level = GCM::cl();
    // One box at a time: while the level holds one, no further tries are made. The boss cycle
    // rules a level out only if BossOrBonusAB is on as well.
    if (!RemoteConfigsLoader::ABTestRemoteConfig.Cardboard ||
        level % BOX_LEVEL_CYCLE != BOX_LEVEL_IN_CYCLE || level_._currentBox ||
        (LevelScript::BossOrBonusAB() && level % BOSS_CYCLE == 0) ||
        level_.hiddenBoxPrefab.empty()) {
        return;
    }
    // The counter rises with each try, so the chance grows from saw to saw: a step of 10 would
    // give 10, then 20, then 30 percent.
    const int attempt = level_._boxTryIndex++;
    if (!MF::randomChance(BOX_CHANCE_STEP * attempt + BOX_CHANCE_STEP)) {
        return;
    }
    // Moves the shared cursor itself, so the next slot keeps its distance from the box and not
    // just from the saw.
    level_.z += BOX_BEHIND_SAW;
    const float yaw = static_cast<float>(engine::Random::Range(BOX_YAW_MIN, BOX_YAW_END));
    engine::GameObject* box = Place(level_.hiddenBoxPrefab, glm::vec3(posiX, 0.0f, level_.z),
                                    glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
    if (box != nullptr) {
        level_._currentBox = engine::Ref<HideBox>(box->GetComponent<HideBox>());
    }
}

} // namespace game
