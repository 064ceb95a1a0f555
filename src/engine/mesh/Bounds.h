/*
 * Holds a box as a centre and half sizes and derives its corners on demand; growing it goes
 * through the corners and back by FromMinMax.
 */
#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box.
struct Bounds {
    glm::vec3 center{0.0f};
    // Half the size on each axis: corners at x 2 and 6 give center 4 and extents 2.
    glm::vec3 extents{0.0f};

    static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.0f; }
    // A default box is a point at the origin, which stays inside as the box grows.
    void Encapsulate(glm::vec3 point) {
        *this = FromMinMax(glm::min(min(), point), glm::max(max(), point));
    }
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
    }
    bool Contains(glm::vec3 point) const {
        return glm::all(glm::greaterThanEqual(point, min())) &&
               glm::all(glm::lessThanEqual(point, max()));
    }
    bool Intersects(const Bounds& other) const {
        // Boxes that merely touch also count as intersecting.
        return glm::all(glm::lessThanEqual(min(), other.max())) &&
               glm::all(glm::greaterThanEqual(max(), other.min()));
    }
};

// The world box around a local box after a transform matrix.
Bounds TransformBounds(const Bounds& local, const glm::mat4& localToWorld);

} // namespace engine
