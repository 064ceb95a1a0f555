#pragma once

#include "content/characters/BodyPose.h"
#include "content/characters/PoseClip.h"

#include <string>

namespace content::characters {

// How a character stands about: a held stance, breathing, shifting its weight, looking
// round, and a gesture that comes and goes once a cycle.
struct IdleStyle {
    std::string name;
    float cycle = 3.2f; // seconds before it repeats
    BodyPose stance;
    float breathe = 2.0f;      // chest lift, degrees
    float weightShift = 0.02f; // hips side to side, units
    float look = 0.0f;         // head turn each way, degrees
    float nod = 0.0f;          // head nod, degrees
    BodyPose gesture;          // added at its peak, half-way through its window
    float gestureFrom = 0.3f;  // the gesture's window in the cycle, 0..1
    float gestureTo = 0.7f;
    int gestureBeats = 1; // repeats of the gesture inside its window (a wave goes to and fro)
    float bob = 0.0f;     // knee bob depth for a dance, degrees
    int beats = 4;        // bobs per cycle
};

ClipPointer MakeIdleClip(const IdleStyle& style);

// The stance most idles start from: feet a little apart, arms loose.
BodyPose RelaxedStance();

} // namespace content::characters
