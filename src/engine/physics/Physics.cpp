/*
 * Forwards static calls to the PhysicsWorld service of the current World. Queries, gravity, solver
 * and sync calls go through CurrentPhysics, which logs an error and gives null when there is no
 * world, so the caller gets an empty or default answer. Layer pairs take another path: they are
 * written to a project-wide matrix first, then to the current world's physics if it has any.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/LayerFilter.h"

#include <spdlog/spdlog.h>

namespace engine {

namespace {

// GetService returns a reference, so null here means exactly one thing: there is no current World.
PhysicsWorld* CurrentPhysics() {
    if (!World::HasCurrent()) {
        spdlog::error("physics query with no world");
        return nullptr;
    }
    return &World::Current().GetService<PhysicsWorld>();
}

// Settings need no world: with none, or none with physics yet, they wait in the project matrix.
PhysicsWorld* ExistingPhysics() {
    return World::HasCurrent() ? World::Current().FindService<PhysicsWorld>() : nullptr;
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < LayerMask::LayerCount;
}

} // namespace

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                      std::uint32_t layerMask, bool includeTriggers) {
    PhysicsWorld* physics = CurrentPhysics();
    return physics != nullptr &&
           physics->Raycast(origin, direction, maxDistance, layerMask, includeTriggers, nullptr);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                      std::uint32_t layerMask, RaycastHit& hit, bool includeTriggers) {
    // Cleared before anything can fail: the world writes the hit only on success, so a miss would
    // otherwise leave the caller's old result in place.
    hit = {};
    PhysicsWorld* physics = CurrentPhysics();
    return physics != nullptr &&
           physics->Raycast(origin, direction, maxDistance, layerMask, includeTriggers, &hit);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, bool includeTriggers) {
    // The float in third place selects the overload above, so this does not call itself.
    return Raycast(origin, direction, maxDistance, layerMask, hit, includeTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(glm::vec3 origin, glm::vec3 direction,
                                            float maxDistance, std::uint32_t layerMask,
                                            bool includeTriggers) {
    PhysicsWorld* physics = CurrentPhysics();
    return physics != nullptr
               ? physics->RaycastAll(origin, direction, maxDistance, layerMask, includeTriggers)
               : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius,
                                              std::uint32_t layerMask, bool includeTriggers) {
    PhysicsWorld* physics = CurrentPhysics();
    return physics != nullptr ? physics->OverlapSphere(center, radius, layerMask, includeTriggers)
                              : std::vector<Collider*>{};
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        spdlog::warn("no layers {} and {} to ignore each other", layerA, layerB);
        return;
    }
    // The matrix stores which layers collide, the opposite of the argument: ignoring layers 3 and
    // 5 stores false for that pair.
    detail::ProjectLayerMatrix().SetLayersCollide(layerA, layerB, !ignore);
    if (PhysicsWorld* physics = ExistingPhysics()) {
        physics->IgnoreLayerCollision(layerA, layerB, ignore);
    }
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    // The live world answers first, because its own matrix can be changed without touching the
    // project one.
    if (const PhysicsWorld* physics = ExistingPhysics()) {
        return physics->GetIgnoreLayerCollision(layerA, layerB);
    }
    return !detail::ProjectLayerMatrix().LayersCollide(layerA, layerB);
}

glm::vec3 Physics::gravity() {
    PhysicsWorld* physics = CurrentPhysics();
    return physics != nullptr ? physics->gravity() : glm::vec3(0.0f);
}

void Physics::SetGravity(glm::vec3 gravity) {
    if (PhysicsWorld* physics = CurrentPhysics()) {
        physics->SetGravity(gravity);
    }
}

int Physics::solverIterations() {
    PhysicsWorld* physics = CurrentPhysics();
    // With no world this reports 10, the default count, whereas gravity() reports zero.
    return physics != nullptr ? physics->solverIterations() : PhysicsWorld::DefaultSolverIterations;
}

void Physics::SetSolverIterations(int iterations) {
    if (PhysicsWorld* physics = CurrentPhysics()) {
        physics->SetSolverIterations(iterations);
    }
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* physics = CurrentPhysics()) {
        physics->SyncTransforms();
    }
}

} // namespace engine
