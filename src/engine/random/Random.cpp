/*
 * Turns raw draws from one file-wide Mersenne Twister into integers, floats, points and rotations.
 * Integer ranges take whole 32-bit draws through Below, and the shapes are built on value() and
 * the float Range. Since the generator is shared, a seed repeats a sequence only while the calls
 * keep the same order and kind: one extra draw shifts what follows.
 */
#include "engine/random/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {

namespace {

std::uint32_t currentSeed = 5489u;
std::mt19937 generator(currentSeed);

// Uniform in [0, bound) without modulo bias.
std::uint32_t Below(std::uint32_t bound) {
    // The unsigned negation makes this 2^32 mod bound, the count of surplus draws to reject. For a
    // bound of 10 it is 6, so draws 0 to 5 are thrown away and the remaining 4294967290 split
    // evenly. The bound must not be 0.
    const std::uint32_t limit = static_cast<std::uint32_t>(-bound) % bound;
    for (;;) {
        const std::uint32_t draw = generator();
        if (draw >= limit) {
            return draw % bound;
        }
    }
}

} // namespace

void Random::InitState(std::uint32_t seed) {
    currentSeed = seed;
    generator.seed(seed);
}

std::uint32_t Random::seed() {
    return currentSeed;
}

std::uint32_t Random::NextBits() {
    return generator();
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // The 64-bit difference keeps wide ranges from overflowing int: from -2^31 to 2^31 - 1 the
    // span is 4294967295, which still fits 32 unsigned bits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + Below(span));
}

float Random::value() {
    // 24 bits over 2^24 - 1 so both 0 and 1 can come out.
    return static_cast<float>(generator() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float min, float max) {
    // Rounding in min + span * t can step one ulp past an end; the ends are part of the range.
    const float drawn = min + (max - min) * value();
    // Sorting the ends lets a reversed range work too, as clamp needs its lower bound first.
    return std::clamp(drawn, std::min(min, max), std::max(min, max));
}

glm::vec2 Random::insideUnitCircle() {
    const float angle = Range(0.0f, 6.2831853f);
    // Area grows with the square of the radius, so the root spreads points evenly: a value of 0.25
    // gives radius 0.5, the circle holding a quarter of the area.
    const float radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

glm::vec3 Random::onUnitSphere() {
    // Slices of equal height cut equal areas from a sphere, so an even z with an even angle does
    // not crowd the poles.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 6.2831853f);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

glm::vec3 Random::insideUnitSphere() {
    // Volume grows with the cube of the radius, hence the cube root.
    return onUnitSphere() * std::cbrt(value());
}

glm::quat Random::rotation() {
    const float u1 = value();
    const float u2 = Range(0.0f, 6.2831853f);
    const float u3 = Range(0.0f, 6.2831853f);
    // The squares of a and b sum to 1, so the quaternion is already of unit length and normalizing
    // only removes rounding.
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return glm::normalize(
        glm::quat(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)));
}

} // namespace engine
