#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

// A box cut out of the navmesh while enabled, so agents path around it; disabling it opens
// the way again. The cut follows the Transform (position, yaw, scale) when it moves farther
// than `moveThreshold`. The box is widened by the agent radius, so walkers keep clear of it.
class NavMeshObstacle : public Component {
public:
    NavMeshObstacle() = default;
    NavMeshObstacle(glm::vec3 center, glm::vec3 size) : center_(center), size_(size) {}

    glm::vec3 center() const { return center_; }
    glm::vec3 size() const { return size_; }
    void SetCenter(glm::vec3 center);
    void SetSize(glm::vec3 size);

    float moveThreshold = 0.1f;

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class NavMeshWorld;

    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
    // The carved pieces' handles in the tile cache; a big box is cut in tile-sized pieces.
    std::vector<unsigned> carvedReferences_;
    bool pending_ = false;
    glm::vec3 carvedCenter_{0.0f};
    float carvedYaw_ = 0.0f;
};

} // namespace engine
