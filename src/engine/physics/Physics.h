#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <vector>

namespace engine {

class Collider;

// Queries and settings of the current World's physics. Queries see every Transform as it is
// at the moment of the call. A ray never hits a collider it starts inside.
class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = Infinity,
                        std::uint32_t layerMask = LayerMask::DefaultRaycastLayers,
                        bool includeTriggers = true);
    // The nearest hit.
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                        std::uint32_t layerMask, RaycastHit& hit, bool includeTriggers = true);
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit,
                        float maxDistance = Infinity,
                        std::uint32_t layerMask = LayerMask::DefaultRaycastLayers,
                        bool includeTriggers = true);
    // Every hit, nearest first.
    static std::vector<RaycastHit>
    RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = Infinity,
               std::uint32_t layerMask = LayerMask::DefaultRaycastLayers,
               bool includeTriggers = true);
    // Every collider touching or inside the sphere, in the order they joined the world.
    static std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius,
                                                std::uint32_t layerMask = LayerMask::Everything,
                                                bool includeTriggers = true);

    // Layers that ignore each other never collide or report contacts. The setting belongs to
    // the game, not to one world: it may be made before any world exists and holds for every
    // world made after it, as well as the current one.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    static glm::vec3 gravity();
    static void SetGravity(glm::vec3 gravity);
    // See PhysicsWorld::SetSolverIterations.
    static int solverIterations();
    static void SetSolverIterations(int iterations);

    // Pushes moved Transforms into the world now instead of at the next query or step.
    static void SyncTransforms();
};

} // namespace engine
