#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace content::street {

// The tag on a bullet's trigger.
inline constexpr const char* BULLET_TAG = "bullet";
// Where a cop's muzzle sits in its own space: the height and reach of a raised right arm.
inline constexpr float MUZZLE_RIGHT = 0.3f;
inline constexpr float MUZZLE_HEIGHT = 1.35f;
inline constexpr float MUZZLE_FORWARD = 0.6f;

// A small slug flying along its own +z: a trigger box tagged "bullet" on a kinematic body.
void BuildBullet(engine::GameObject& root);

// What a cop shows while it aims and shoots.
struct CopGear {
    // A red ring at the cop's feet, hidden until it is within range.
    engine::Ref<engine::Transform> aim;
    // Inactive; plays its flash each time it is enabled. Bullets start at its position.
    engine::Ref<engine::GameObject> muzzleFlash;
};

CopGear BuildCopGear(engine::GameObject& cop);

} // namespace content::street
