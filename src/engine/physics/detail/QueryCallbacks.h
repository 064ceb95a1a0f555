#pragma once

#include "engine/physics/RaycastHit.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <cstdint>
#include <vector>

namespace engine {

struct ColliderBinding;

namespace detail {

struct QueryFilter {
    std::uint32_t layerMask = 0;
    bool includeTriggers = true;
};

// Collects ray hits that pass the filter: the nearest one, or all of them.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const btVector3& from, const btVector3& to, QueryFilter filter, bool collectAll);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override;

    const std::vector<RaycastHit>& hits() const { return hits_; }
    const std::vector<std::uint32_t>& hitIds() const { return hitIds_; }

private:
    btVector3 from_;
    btVector3 to_;
    QueryFilter filter_;
    bool collectAll_;
    std::vector<RaycastHit> hits_;
    std::vector<std::uint32_t> hitIds_;
};

// Collects the colliders a probe shape touches or holds.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject& probe, QueryFilter filter);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first,
                             int firstPart, int firstIndex, const btCollisionObjectWrapper* second,
                             int secondPart, int secondIndex) override;

    // Each collider once, in the order they joined the world.
    std::vector<ColliderBinding*> Found() const;

private:
    const btCollisionObject& probe_;
    QueryFilter filter_;
    std::vector<ColliderBinding*> found_;
};

} // namespace detail
} // namespace engine
