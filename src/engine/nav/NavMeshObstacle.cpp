/*
 * Registers the box with NavMeshWorld while enabled and reports changes to it; the cutting happens
 * later, when NavMeshWorld updates its obstacles.
 */
#include "engine/nav/NavMeshObstacle.h"

#include "engine/core/World.h"
#include "engine/nav/NavMeshWorld.h"

namespace engine {

void NavMeshObstacle::SetCenter(glm::vec3 center) {
    center_ = center;
    // A disabled obstacle just stores the value, as AddObstacle marks it pending on enabling.
    if (isActiveAndEnabled()) {
        world().GetService<NavMeshWorld>().ObstacleChanged(*this);
    }
}

void NavMeshObstacle::SetSize(glm::vec3 size) {
    size_ = size;
    if (isActiveAndEnabled()) {
        world().GetService<NavMeshWorld>().ObstacleChanged(*this);
    }
}

void NavMeshObstacle::OnEnable() {
    world().GetService<NavMeshWorld>().AddObstacle(*this);
}

void NavMeshObstacle::OnDisable() {
    if (auto* navigation = world().FindService<NavMeshWorld>()) {
        navigation->RemoveObstacle(*this);
    }
}

} // namespace engine
