/*
 * Extracts a matrix's six clip planes once, at unit length so that plane distances are in world
 * units, then tests boxes against them.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const glm::mat4& viewProjection) {
    const glm::mat4 rows = glm::transpose(viewProjection);
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (glm::vec4& plane : planes_) {
        const float length = glm::length(glm::vec3(plane));
        if (length > 0.0f) {
            plane /= length;
        }
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const glm::vec4& plane : planes_) {
        const glm::vec3 normal(plane);
        const float reach = glm::dot(glm::abs(normal), box.extents);
        // The box reaches at most this far along the normal: with normal (1, 0, 0), extents.x 2
        // and centre distance -3, -3 < -2 rejects it.
        if (glm::dot(normal, box.center) + plane.w < -reach) {
            return false;
        }
    }
    return true;
}

} // namespace engine
