#pragma once

#include <string>
#include <vector>

namespace game {

// One row of decoration templates along the road, placed by EnvScript::MakeEnv.
struct Environmental {
    // Candidates, one drawn at random per placement.
    std::vector<std::string> prefabs;
    // 0 alternates left and right, negative is left only, positive right only.
    int side = 0;
    float baseInterval = 10.0f;
    // Each step is baseInterval × (1 + uniform in [0, randomShiftMultX]).
    float randomShiftMultX = 0.0f;
    // Distance from the road's centre line.
    float minX = 0.0f;
    float maxX = 0.0f;
    float yPos = 0.0f;
    float randomShiftY = 0.0f;
    // Where the first placement stands.
    float z = 0.0f;
    // 0 unrotated; ±1 turned toward or away from the road; 2 a random quarter turn; 3 a random
    // whole degree below 180; anything else 0° or 180°.
    int rotationType = 0;
};

} // namespace game
