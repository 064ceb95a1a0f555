#pragma once

#include "content/characters/BodyPose.h"
#include "content/characters/PoseClip.h"

#include <string>

namespace content::characters {

// How a character walks or runs. One cycle is a left and a right step; the left foot lands
// at its start. Angles are degrees, lengths world units.
struct GaitStyle {
    std::string name;
    float cycle = 1.1f;     // seconds per cycle
    float stride = 24.0f;   // thigh swing each way
    float kneeLift = 40.0f; // extra knee bend while a leg swings through
    float kneeBase = 4.0f;  // knee bend held all the time
    float footRoll = 14.0f; // heel strike and toe push
    float armSwing = 18.0f; // upper-arm swing each way
    float elbowBend = 12.0f;
    float armsOut = 6.0f;
    float lean = 3.0f;    // trunk leans forward
    float hipSway = 3.0f; // pelvis rolls side to side
    float twist = 5.0f;   // pelvis turns with the stride; the chest turns against it
    float flight = 0.0f;  // hips lift after each push-off: a run leaves the ground
    float headBob = 2.0f;
    float leftArmSwing = 1.0f; // how much of the swing each arm keeps (0 for a carrying arm)
    float rightArmSwing = 1.0f;
    BodyPose hold; // added to every key: a carried box, a raised pistol, a crouch
};

ClipPointer MakeGaitClip(const GaitStyle& style);

} // namespace content::characters
