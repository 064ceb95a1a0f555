/*
 * Chooses the level's environment and builds its surroundings. Awake settles the index and, under
 * the variety flag, swaps two entries of the base and look lists. Set then seeds the scenery
 * generator, places the base, adds the decoration layers, tints the road and applies the sky, fog
 * and light. It reads the level's length, width and finish, so those must be known before it is
 * called. LateUpdate applies the look once more after the camera's own setup.
 */
#include "game/environment/EnvScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/core/AB.h"
#include "game/core/GCM.h"
#include "game/core/GeneralScript.h"
#include "game/core/MF.h"
#include "game/environment/EnvTuning.h"
#include "game/hud/ZoneUIScript.h"
#include "game/level/LevelScript.h"
#include "game/level/RoadCreator.h"

#include <spdlog/spdlog.h>
#include <utility>

namespace game {

// With no valid registry index and 10 bases, level 12 gives 12 / 5 = 2, and level 52 gives 10,
// which loops back to 0.
int EnvScript::EnvironmentFor(const int registryIndex, const int level, const int baseCount) {
    if (baseCount <= 0) {
        return 0;
    }
    if (registryIndex >= 0 && registryIndex < baseCount) {
        return registryIndex;
    }
    return MF::LoopInteger(level / LEVELS_PER_ENVIRONMENT, baseCount);
}

void EnvScript::Awake() {
    Instance = this;
    if (!generalScript && GeneralScript::Instance != nullptr) {
        generalScript = GeneralScript::Instance;
    }
    // Without a general script, -1 is out of range and lets the level decide.
    const int registryIndex = generalScript ? generalScript->envIndex : -1;
    envIndex = EnvironmentFor(registryIndex, GCM::cl(), static_cast<int>(mainPrefabs.size()));
    if (AB::EnemyVariety2()) {
        SwapVarietyEnvironments();
    }
}

// The index itself stays the same and the entries behind it trade places; cases 1 and 4 of
// DressEnvironment trade their layers under the same flag to match. Only the B index is checked
// against the sizes, so A must stay below it.
void EnvScript::SwapVarietyEnvironments() {
    const auto a = static_cast<size_t>(SWAPPED_ENVIRONMENT_A);
    const auto b = static_cast<size_t>(SWAPPED_ENVIRONMENT_B);
    if (mainPrefabs.size() > b) {
        std::swap(mainPrefabs[a], mainPrefabs[b]);
    }
    if (looks.size() > b) {
        std::swap(looks[a], looks[b]);
    }
}

void EnvScript::Start() {
    // The zone bar is built after the level objects, so it is looked up once everything exists.
    if (!zoneScript && ZoneUIScript::Instance != nullptr) {
        zoneScript = ZoneUIScript::Instance;
    }
    // The zone icons follow the same swap as the bases and looks, or the bar would show the other
    // environment's icon.
    if (AB::EnemyVariety2() && zoneScript && zoneScript->sprites.size() > SWAPPED_ENVIRONMENT_B) {
        std::swap(zoneScript->sprites[SWAPPED_ENVIRONMENT_A],
                  zoneScript->sprites[SWAPPED_ENVIRONMENT_B]);
    }
}

void EnvScript::OnDestroy() {
    // An instance that has already been replaced must not clear its successor.
    if (Instance == this) {
        Instance = nullptr;
    }
}

// The same seed and level give the same scenery. All layers draw from this one generator in turn,
// so adding, removing or reordering a layer changes the placements of those after it.
void EnvScript::Set() {
    random_ =
        SceneryRandom(engine::Random::seed() * SEED_MIX + static_cast<std::uint32_t>(GCM::cl()));
    if (envIndex >= 0 && envIndex < static_cast<int>(mainPrefabs.size()) &&
        !mainPrefabs[static_cast<size_t>(envIndex)].empty()) {
        // The base comes before the dressing because MakeCityFence attaches its fences to the
        // first child.
        engine::Instantiate(mainPrefabs[static_cast<size_t>(envIndex)], glm::vec3(0.0f),
                            glm::quat(1, 0, 0, 0), &transform());
    }
    // DressEnvironment also picks the floor colour index, so TintRoad has to follow it.
    DressEnvironment();
    TintRoad();
    ApplyLook();
}

void EnvScript::DressEnvironment() {
    const bool variety = AB::EnemyVariety2();
    switch (envIndex) {
    case 0:
        MakeCityFence();
        MakeSkyscrapers();
        MakeEnv(boats);
        MakeEnv(lamps);
        MakeEnv(roadObjects);
        floorColIndx = 0;
        break;
    case 1:
        if (variety) {
            MakeEnv(rooftops);
        } else {
            MakeEnv(balloons);
            MakeEnv(clouds);
        }
        floorColIndx = variety ? 0 : 2;
        break;
    case 2:
        MakeEnv(modernHouses, 2.0f);
        // Garages are found by tag in the world, so this runs after the houses have been placed.
        MakeGarageCars();
        MakeSuburbTrees();
        floorColIndx = 1;
        break;
    case 3:
        MakeEnv(dock);
        MakeEnv(casualBoats);
        floorColIndx = 3;
        break;
    case 4:
        if (variety) {
            MakeEnv(balloons);
            MakeEnv(clouds);
        } else {
            MakeEnv(rooftops);
        }
        floorColIndx = variety ? 2 : 0;
        break;
    case 5:
        MakeEnv(forestTrees, 3.0f, 0.75f);
        MakeEnv(forestSmalls, 3.0f);
        floorColIndx = 1;
        break;
    case 6:
        MakeEnv(japanBigs, 2.0f);
        MakeEnv(japanSmalls, 2.0f);
        floorColIndx = 2;
        break;
    case 7:
        MakeEnv(winterTrees, 3.0f, 0.75f);
        MakeEnv(winterSmalls, 3.0f);
        floorColIndx = 3;
        break;
    case 8:
        MakeEnv(beachObjects, 3.0f);
        MakeEnv(beachTrees, 3.0f);
        floorColIndx = 0;
        break;
    case 9:
        MakeTraffic();
        MakeEnv(shops);
        // A layer with side 0 would alternate between the sides; two one-sided copies give each
        // side its own full row.
        for (const int side : {-1, 1}) {
            Environmental oneSide = lampsSimple;
            oneSide.side = side;
            MakeEnv(oneSide, 2.0f);
        }
        MakeEnv(roadObjectsSimple, 2.0f);
        floorColIndx = 1;
        break;
    // An environment beyond these cases gets no decoration and keeps the current floor colour
    // index.
    default:
        break;
    }
}

float EnvScript::SceneryEnd() const {
    const float length = LevelScript::Instance != nullptr ? LevelScript::Instance->length : 0.0f;
    return length + SCENERY_PAST_LENGTH;
}

namespace {

// Types 1 and -1 turn by side: type 1 gives +90 on the left (side -1) and -90 on the right, and
// type -1 the reverse. Type 2 picks a quarter turn, type 3 a whole degree below 180, and other
// values 0 or 180. Types 0, 1 and -1 use no random draw.
float YawFor(const int rotationType, const float side, SceneryRandom& random) {
    switch (rotationType) {
    case 0:
        return 0.0f;
    case 1:
    case -1:
        return side * static_cast<float>(-rotationType) * 90.0f;
    case 2:
        return static_cast<float>(random.Range(0, 4)) * 90.0f;
    case 3:
        return static_cast<float>(random.Range(0, 180));
    default:
        return random.Range(0, 2) == 0 ? 0.0f : 180.0f;
    }
}

glm::quat Yaw(const float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

} // namespace

// Only the outer distance is scaled: a maxX of 40 with 0.75 becomes 30, while minX stays as
// authored.
void EnvScript::MakeEnv(const Environmental& layer, const float intervalMult,
                        const float maxXMult) {
    if (layer.prefabs.empty()) {
        return;
    }
    const float interval = layer.baseInterval * intervalMult;
    // A zero or negative interval would keep z from advancing and pile the pieces up in one place
    // until the placement limit.
    if (interval <= 0.0f) {
        spdlog::warn("EnvScript: a layer of '{}' has no spacing; it is left out",
                     layer.prefabs.front());
        return;
    }
    const float maxX = layer.maxX * maxXMult;
    const float end = SceneryEnd();
    float z = layer.z;
    for (int k = 0; k < MAX_LAYER_PLACEMENTS && z < end; ++k) {
        // Side 0 alternates, starting on the left for k = 0; otherwise the sign picks one side for
        // the whole row.
        const float side =
            layer.side == 0 ? (MF::isEven(k) ? -1.0f : 1.0f) : (layer.side < 0 ? -1.0f : 1.0f);
        const glm::vec3 position{
            side * random_.Range(layer.minX, maxX),
            layer.yPos + random_.Range(-layer.randomShiftY, layer.randomShiftY), z};
        const glm::quat rotation = Yaw(YawFor(layer.rotationType, side, random_));
        const std::string& prefab = layer.prefabs[static_cast<size_t>(
            random_.Range(0, static_cast<int>(layer.prefabs.size())))];
        engine::Instantiate(prefab, position, rotation, &transform());
        // The random part only widens the gap when the multiplier is positive: an interval of 20
        // with 0.5 steps between 20 and 30.
        z += interval + random_.Range(0.0f, layer.randomShiftMultX) * interval;
    }
}

void EnvScript::MakeSkyscrapers() {
    // Works on a copy, so the authored layer keeps its own interval.
    Environmental towers = skyscrapers;
    towers.baseInterval = SKYSCRAPER_INTERVAL;
    MakeEnv(towers);
}

void EnvScript::MakeCityFence() {
    if (cityFence.empty() || transform().childCount() == 0) {
        return;
    }
    engine::Transform* const base = transform().GetChild(0);
    const float width = LevelScript::Instance != nullptr ? LevelScript::Instance->width : 0.0f;
    const float length = LevelScript::Instance != nullptr ? LevelScript::Instance->length : 0.0f;
    float z = FENCE_FIRST_Z;
    // Fences stop at the level's length instead of SceneryEnd, so without a level none are placed.
    for (int i = 0; i < MAX_FENCES && z < length; ++i, z += FENCE_STEP) {
        engine::Instantiate(cityFence, glm::vec3(-width / 2.0f, 0.0f, z), glm::quat(1, 0, 0, 0),
                            base);
    }
}

void EnvScript::MakeGarageCars() {
    if (carPrefabsPoly.empty()) {
        return;
    }
    const float finishZ = LevelScript::Instance != nullptr ? LevelScript::Instance->finishZ : 0.0f;
    for (engine::GameObject* garage : world().FindGameObjectsWithTag("garage")) {
        const engine::Transform& place = garage->transform();
        // A garage at or past the finish is skipped before the chance is drawn, so it uses up no
        // random number.
        if (place.position().z >= finishZ || !random_.Chance(GARAGE_CAR_CHANCE)) {
            continue;
        }
        const float yaw = random_.Range(0, 2) == 0 ? 90.0f : -90.0f;
        // The drop follows the garage's own up axis, and the yaw below is applied within its
        // rotation, so the car stays aligned with a turned garage.
        const glm::vec3 position = place.position() - place.up() * GARAGE_CAR_DROP;
        const std::string& prefab = carPrefabsPoly[static_cast<size_t>(
            random_.Range(0, static_cast<int>(carPrefabsPoly.size())))];
        engine::Instantiate(prefab, position, place.rotation() * Yaw(yaw), &transform());
    }
}

void EnvScript::MakeSuburbTrees() {
    // The rows differ only in their starting z; each then runs on at double spacing.
    for (const float first : SUBURB_TREE_ROWS) {
        Environmental row = treesSub;
        row.z = first;
        MakeEnv(row, 2.0f);
    }
}

void EnvScript::TintRoad() const {
    // An index without a colour leaves the road as it is.
    if (floorColIndx < 0 || floorColIndx >= static_cast<int>(floorCols.size())) {
        return;
    }
    if (RoadCreator* road = RoadCreator::Instance) {
        if (auto* renderer = road->GetComponent<engine::MeshRenderer>()) {
            renderer->material().color = floorCols[static_cast<size_t>(floorColIndx)];
        }
    }
}

void EnvScript::LateUpdate() {
    // The camera sets its own clear colour and fog on its first frame; the sky goes on after.
    if (!lookApplied_) {
        ApplyLook();
        lookApplied_ = true;
    }
}

void EnvScript::ApplyLook() const {
    // An environment without a look keeps the current render settings.
    if (envIndex < 0 || envIndex >= static_cast<int>(looks.size())) {
        return;
    }
    const EnvLook& look = looks[static_cast<size_t>(envIndex)];
    engine::RenderSettings::skyTopColor = look.skyTopColor;
    engine::RenderSettings::skyHorizonColor = look.skyHorizonColor;
    engine::RenderSettings::fogColor = look.fogColor;
    engine::RenderSettings::ambientLight = look.ambientLight;
    for (engine::Camera* camera : world().FindObjectsOfType<engine::Camera>()) {
        if (camera->gameObject().tag == "MainCamera") {
            camera->clearFlags = engine::CameraClearFlags::Skybox;
            // The background takes the fog colour, matching what distant things fade into.
            camera->backgroundColor = look.fogColor;
        }
    }
    // Every light found in the world takes the sun colour, whereas only cameras tagged MainCamera
    // are changed above.
    for (engine::Light* light : world().FindObjectsOfType<engine::Light>()) {
        light->color = look.sunColor;
    }
}

} // namespace game
