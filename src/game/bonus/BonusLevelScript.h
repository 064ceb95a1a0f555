#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/routine/Routine.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class PlayerScript;
class VaseScript;

// The bonus level's course: shuffled sections of crowd formations, jump ramps with a coin arc
// or a rail behind them, and raised rails lined with coins or vases. While the player rides a
// rail it is held to the rail's width and smashes the vases it passes.
//
// The rail template's root is stretched along z to the rail's length; its children 0 and 2
// are the end slopes, which keep their length, and child 1 is the top; all three are tagged
// "rail".
class BonusLevelScript : public engine::Component {
public:
    inline static BonusLevelScript* Instance = nullptr;
    // Stored bonus levels built so far.
    static constexpr const char* BONUS_CL_KEY = "bonusCl";

    // Template names.
    std::string coinPrefab;
    std::string vasePrefab;
    std::string bridgePrefab;
    float z = 0.0f;
    float mxDef = 0.0f;
    float halfDst = 0.9f;
    float railHeight = 3.0f;
    std::vector<engine::Ref<VaseScript>> vases;
    engine::RaycastHit railHit;
    bool onRail = false;
    // Vases smashed from the rails on this course.
    int vasesSmashed = 0;

    // Read on every use; a stored value the game could not have written reads as 0.
    static int bonusCl();
    static void SetBonusCl(int value);

    // Builds the course from startZ; outZ is where it ends, the level's finish.
    void MakeLevel(float startZ, float& outZ);
    // 2 × count positions in pairs along a curve of count × spacing from z on; moves z past it.
    // Type 0 zig-zags, 1 bends, 2 is an S.
    std::vector<glm::vec3> GetPlacementPositions(int count, int type, float spacing, float xCentre,
                                                 float shift);
    void MakePedestrians();
    void MakeRamp();
    void MakeRail(bool doubleVase);
    engine::Transform* CreateRail(glm::vec3 position, float length);
    // Copies along the quadratic curve A, B, C at t evenly from tFrom to tTo; vases are kept.
    std::vector<engine::GameObject*> InstantiateObjects(const std::string& prefab, glm::vec3 a,
                                                        glm::vec3 b, glm::vec3 c, int count,
                                                        float tFrom, float tTo);
    // Smashes the vase if the player is still beside it a moment after the swing.
    engine::Routine CheckAfter(engine::Ref<VaseScript> vase);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The kinds of the rails of one section: -1 bare, 0 coins, 1 vases, 2 two long vase lines.
    static std::vector<int> RailKinds(int rails, bool doubleVase);
    void MakeRailOfKind(float x, int kind);
    void LineUp(const std::string& prefab, glm::vec3 a, glm::vec3 c, int lines, int count,
                float tFrom, float tTo, bool dropLastOfSecondLine);
    void PlaceBarrier(float zPos);
    void SmashNextVase(PlayerScript& player);
    void TrackRail(PlayerScript& player);
    // The player walks the rail's slopes and top, and comes down to the street beside it.
    void RideSurface(PlayerScript& player, float surfaceY);
    bool Active() const;
};

} // namespace game
