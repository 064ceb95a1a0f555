#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/CrowdSpawner.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
}

namespace game {

class HideBox;
class LevelCreator;
class NewObstaclesGenerationScript;
class ObstacleSpawner;
class PedestrianScript;
class PedsGroupInitializer;
class PedsInitializer;

// The level builder and the level's registry. On its first frame it places the player and lays
// the whole level out along +z, then has the road, the finish and the surroundings built to
// the resulting length. During play it answers the revive and skip-level offers.
class LevelScript : public engine::Component {
public:
    inline static LevelScript* Instance = nullptr;

    static constexpr float RUN_UP = 18.0f;
    static constexpr float RUN_UP_EASY = 20.0f;
    static constexpr float BOSS_FIRST_HALF_EXTRA = 8.0f;
    static constexpr float CROWD_TO_OBSTACLES = 10.0f;
    static constexpr float RANDOM_X_SHARE = 0.7f;
    static constexpr float KEY_DELAY = 0.1f;
    static constexpr float SAW_DISABLE_AHEAD = 10.0f;
    static constexpr float MATERIAL_ALPHA_ON_QUIT = 0.52f;

    float length = 0.0f;
    float width = 0.0f;
    // Template names.
    std::string playerPrefab;
    std::string pedestrianPrefab;
    std::string finalpedestrianPrefab;
    std::string cutterPrefab;
    std::string springGlovePrefab;
    std::string rampPrefab;
    std::string hiddenBoxPrefab;
    std::string bulletPrefab;
    std::string copPrefab;
    std::string bicyclePrefab;
    std::string allyPrefab;
    std::string boosterPrefab;
    std::string sprintPSPrefab;
    std::string crownPrefab;
    std::string greenArrowPrefab;
    std::string packageBoxPrefab;
    std::string KeyPrefab;
    int finishType = 0;
    float z = 0.0f;
    std::shared_ptr<engine::Material> sprintTrailMat;
    std::shared_ptr<engine::Material> whiteSmokesMat;
    std::shared_ptr<engine::Material> bordUnlitMaterial;
    float finishZ = 0.0f;
    engine::Ref<LevelCreator> levelCreator;
    int totalPedCount = 0;
    int totalSlapCount = 0;
    engine::Ref<NewObstaclesGenerationScript> newObstaclesScript;
    int bigI = 0;
    std::vector<engine::Ref<PedestrianScript>> currentChasing;
    std::vector<int> rmpPlacement;
    engine::Ref<HideBox> _currentBox;
    int _boxTryIndex = 0;
    bool reviveOnce = false;
    std::vector<engine::Ref<PedestrianScript>> pedPack;
    bool instCrowd = false;

    LevelScript();
    ~LevelScript() override;

    void MakeLevel();
    void AddZ(float aug) { z += aug; }
    // Uniform across the road, pulled in to 70 % of its half width.
    float RandomXPos() const;
    static bool BossOrBonusAB();
    void AddChestRoomKey();
    void ReviveRequest();
    void ReviveResult(bool watched);
    void SkipLevelRequest();
    void SkipLevelResult(bool watched);
    void DestroyFallenPedestrians();

    // Crowd sections and their patterns.
    void MakePedestrians(bool makeSpree) { crowd_.MakePedestrians(makeSpree); }
    PedestrianScript* MakePed(glm::vec3 pos, float forward, int type, int specialType);
    PedestrianScript* MakeCop(glm::vec3 pos, float forward, int type);
    void InitializePed(PedsInitializer& initializer);
    void InitializePed(PedsGroupInitializer& group);
    CrowdSpawner& crowd() { return crowd_; }

    // Disables the saw holding a "cutter" object; the saws set it when they are made.
    inline static std::function<void(engine::GameObject& cutter)> disableSaw;

    void MakeObstacles();
    // The obstacle sections' builder: saws, gloves, ramps and hiding boxes.
    ObstacleSpawner& obstacles() { return *obstacles_; }

    // The two ramp slots of a level; empty when the level gets no ramps.
    static std::vector<int> RampSlots(bool rampFlag, int level, bool bossOrBonus);
    // Whether half 0 or 1 gets a double spree: both on even levels, the drawn one on odd.
    static bool MakesSpree(int level, int half, int drawnHalf) {
        return level % 2 == 0 || half == drawnHalf;
    }
    // The run-up before the first section.
    static float RunUp();
    // Athletes among the registered pedestrians of a boss level: n / 5 drawn indices.
    void MarkBossAthletes();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void BuildHalf(bool makeSpree);
    void DestroyFallenPedestrians(const std::vector<engine::Ref<PedestrianScript>>& keep);
    void PlaceBooster();
    PedestrianScript* Spawn(const std::string& prefab, glm::vec3 pos, float forward, int type,
                            int specialType);
    void Register(PedestrianScript& ped);
    engine::Routine AddChestRoomKeyLater();

    CrowdSpawner crowd_;
    std::unique_ptr<ObstacleSpawner> obstacles_;
};

} // namespace game
