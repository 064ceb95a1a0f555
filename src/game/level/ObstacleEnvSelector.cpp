/*
 * Chooses in two steps, first an environment's list and then a variant in it, and activates at
 * most one object. Awake hides everything and Start makes the first choice; Randomize fixes both
 * steps for a level and chooses again.
 */
#include "game/level/ObstacleEnvSelector.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "game/environment/EnvScript.h"

#include <algorithm>

namespace game {

namespace {

constexpr int ENVIRONMENT_CYCLE = 5;

} // namespace

void ObstacleEnvSelector::Awake() {
    HideAll();
}

void ObstacleEnvSelector::Start() {
    Choose();
}

void ObstacleEnvSelector::HideAll() {
    for (const AvailableObstaclePerEnv& env : PrefabPerEnv) {
        for (const engine::Ref<engine::GameObject>& variant : env.Obstacles) {
            if (variant) {
                variant->SetActive(false);
            }
        }
    }
}

void ObstacleEnvSelector::Choose() {
    HideAll();
    if (PrefabPerEnv.empty()) {
        return;
    }
    int env = ForceIndex;
    if (env < 0) {
        env = EnvScript::Instance != nullptr ? EnvScript::Instance->envIndex : 0;
    }
    // Environments beyond the last list share that list: with three lists, environment 4 shows
    // list 2.
    env = std::clamp(env, 0, static_cast<int>(PrefabPerEnv.size()) - 1);
    const auto& variants = PrefabPerEnv[static_cast<size_t>(env)].Obstacles;
    if (variants.empty()) {
        return;
    }
    const int count = static_cast<int>(variants.size());
    const int pick =
        ForceElement >= 0 ? std::min(ForceElement, count - 1) : engine::Random::Range(0, count);
    // An empty reference leaves every variant hidden.
    if (const engine::Ref<engine::GameObject>& shown = variants[static_cast<size_t>(pick)]) {
        shown->SetActive(true);
    }
}

engine::GameObject* ObstacleEnvSelector::Shown() const {
    for (const AvailableObstaclePerEnv& env : PrefabPerEnv) {
        for (const engine::Ref<engine::GameObject>& variant : env.Obstacles) {
            if (variant && variant->activeSelf()) {
                return variant.Get();
            }
        }
    }
    return nullptr;
}

void ObstacleEnvSelector::Randomize(const int level) {
    const int lists = static_cast<int>(PrefabPerEnv.size());
    // The minimum can equal the number of lists, one past the end: level 7 gives 2, and with two
    // lists it stays 2. The clamp below turns that into 1, just as Choose does, so the variant is
    // drawn from the list that will be shown.
    ForceIndex = std::min(lists, level % ENVIRONMENT_CYCLE);
    const int clamped = std::clamp(ForceIndex, 0, std::max(lists - 1, 0));
    const int variants =
        lists > 0 ? static_cast<int>(PrefabPerEnv[static_cast<size_t>(clamped)].Obstacles.size())
                  : 0;
    // Both forced values stay set, so a later Choose, including the one in Start, repeats this
    // look.
    ForceElement = variants > 0 ? engine::Random::Range(0, variants) : -1;
    Choose();
}

} // namespace game
