#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/environment/EnvLook.h"
#include "game/environment/Environmental.h"
#include "game/environment/SceneryRandom.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class GeneralScript;
class ZoneUIScript;

// Dresses the street's surroundings for the environment of the level: one base, then rows of
// decoration along both sides, the road's tint and the sky. The environment index also picks
// the curbs and the obstacle variants.
class EnvScript : public engine::Component {
public:
    inline static EnvScript* Instance = nullptr;

    // Base templates, indexed by environment, and each one's sky and fog.
    std::vector<std::string> mainPrefabs;
    std::vector<EnvLook> looks;
    std::string cityFence;
    Environmental skyscrapers, boats, lamps, roadObjects, beachObjects, beachTrees, japanSmalls,
        japanBigs, balloons, clouds, rooftops, modernHouses, grasses, treesSub, forestTrees,
        forestSmalls, winterTrees, winterSmalls, shops, lampsSimple, roadObjectsSimple, dock,
        casualBoats;
    std::vector<std::string> carPrefabs;
    std::vector<std::string> carPrefabsPoly;
    int envIndex = 0;
    std::vector<glm::vec4> floorCols;
    int floorColIndx = 0;
    engine::Ref<GeneralScript> generalScript;
    engine::Ref<ZoneUIScript> zoneScript;
    std::vector<engine::Ref<engine::Transform>> leftLaneCars;
    std::vector<engine::Ref<engine::Transform>> rightLaneCars;

    // The environment of a level: a valid registry index fixes it, otherwise it follows the
    // level index, five levels each, cycling through `baseCount` bases.
    static int EnvironmentFor(int registryIndex, int level, int baseCount);

    // Builds the surroundings to the level's length, once it is known.
    void Set();
    // Places one layer; its interval and outer distance scaled as the environment asks.
    void MakeEnv(const Environmental& layer, float intervalMult = 1.0f, float maxXMult = 1.0f);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SwapVarietyEnvironments();
    void DressEnvironment();
    void MakeSkyscrapers();
    void MakeCityFence();
    void MakeGarageCars();
    void MakeSuburbTrees();
    void MakeTraffic();
    void MakeLane(float x, float yaw, std::vector<engine::Ref<engine::Transform>>& lane);
    engine::Routine MoveTraffic();
    void TintRoad() const;
    void ApplyLook() const;
    float SceneryEnd() const;

    bool lookApplied_ = false;
    SceneryRandom random_;
};

} // namespace game
