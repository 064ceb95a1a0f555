#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class PedestrianScript;
class PlayerScript;

// A pedestrian that is a cop: once a chase brings it within range it draws its pistol and
// fires every few seconds; a running cop of a police line charges the player head-on and leaps.
class CopScript : public engine::Component {
public:
    static constexpr float SHOT_INTERVAL = 3.0f;
    static constexpr float PASSED_BEHIND = 3.0f;
    static constexpr float REMOVE_DELAY = 2.0f;
    static constexpr float LEAP_DISTANCE = 8.0f;
    static constexpr float LEAP_KILL_WIDTH = 1.0f;
    // A leap whose animation never shows ends after this long.
    static constexpr float LEAP_TIMEOUT = 3.0f;

    engine::Ref<engine::Transform> aim;
    // The muzzle flash; bullets appear at its position.
    engine::Ref<engine::GameObject> shootPS;
    engine::Ref<PedestrianScript> pedestrian;
    float minDst = 5.0f;
    // 1 a policewoman, 0 a policeman, below 0 left to the street's diversity.
    int gender = -1;
    bool runningCop = false;
    float startRunningDst = 50.0f;
    bool running = false;
    float runSpeed = 5.0f;
    glm::vec3 dest{0.0f};

    // The shooting range of the current level stage.
    static float StageRange();

    // Starts the gun routine unless it already runs; StopGetGun ends it and hides the aim.
    void StartGetGun();
    void StopGetGun();
    // Fires one bullet from the muzzle along the cop's facing.
    void Shoot();
    // Makes this cop one of a police line: it waits for the player, then charges.
    void SetRunningCop();

    void Awake() override;
    void Start() override;

private:
    engine::Routine GetGun();
    engine::Routine StartRunning();
    // Dives along the cop's facing, may take the player down, and ends with the cop dead.
    engine::Routine Leap();
    void ShowAim(bool show);
    void HitThePlayerIfUnder(PlayerScript& player);

    engine::RoutineHandle gunRoutine_;
    bool approached_ = false;
};

} // namespace game
