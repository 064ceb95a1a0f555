#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// The one global generator. Integer ranges exclude max; float ranges include both ends.
class Random {
public:
    static void InitState(std::uint32_t seed);
    static std::uint32_t seed();
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float value();
    static glm::vec2 insideUnitCircle();
    static glm::vec3 insideUnitSphere();
    static glm::vec3 onUnitSphere();
    static glm::quat rotation();
    static std::uint32_t NextBits();
};

} // namespace engine
