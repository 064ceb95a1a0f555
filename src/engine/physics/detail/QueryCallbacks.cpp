/*
 * Turns what Bullet's ray and contact tests report into the colliders behind it. Filtering happens
 * twice: needsCollision drops objects before the detailed shape test, then addSingleResult works
 * out which part was hit and puts that part to the same filter. Results gather in the collector
 * while Bullet runs the query, so they are read once the query has returned.
 */
#include "engine/physics/detail/QueryCallbacks.h"

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/detail/Bindings.h"
#include "engine/physics/detail/BulletMath.h"

#include <algorithm>

namespace engine::detail {

namespace {

// Both conditions must hold. A zero layerMask, the default in QueryFilter, lets nothing through.
bool Passes(const ColliderBinding& binding, const QueryFilter& filter) {
    const Collider& collider = *binding.collider;
    return (filter.layerMask & LayerMask::Bit(collider.gameObject().layer)) != 0 &&
           (filter.includeTriggers || !collider.isTrigger());
}

// A body is let through whole; its parts are filtered one by one as they are hit.
bool MayPass(const btBroadphaseProxy* proxy, const QueryFilter& filter) {
    const ObjectInfo* info = InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (info == nullptr) {
        return false;
    }
    return info->isBody || (info->collider != nullptr && Passes(*info->collider, filter));
}

// Null covers three cases the callers treat alike: an object without info, an index that leads to
// no part, and a part the filter refuses.
ColliderBinding* FilteredPart(const btCollisionObject* object, int childIndex,
                              const QueryFilter& filter) {
    const ObjectInfo* info = InfoOf(object);
    if (info == nullptr) {
        return nullptr;
    }
    ColliderBinding* part = PartOf(*info, childIndex);
    return part != nullptr && Passes(*part, filter) ? part : nullptr;
}

} // namespace

RayCollector::RayCollector(const btVector3& from, const btVector3& to, QueryFilter filter,
                           bool collectAll)
    : from_(from), to_(to), filter_(filter), collectAll_(collectAll) {}

bool RayCollector::needsCollision(btBroadphaseProxy* proxy) const {
    return MayPass(proxy, filter_);
}

btScalar RayCollector::addSingleResult(btCollisionWorld::LocalRayResult& result,
                                       bool normalInWorldSpace) {
    // Bullet gives no local shape info when the shape hit has no sub-parts; -1 then stands for "no
    // child".
    const int childIndex =
        result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderBinding* part = FilteredPart(result.m_collisionObject, childIndex, filter_);
    // A refused part leaves the fraction alone, so the ray goes on to whatever lies behind it. On
    // a tie the earlier hit stays.
    if (part == nullptr || (!collectAll_ && result.m_hitFraction >= m_closestHitFraction)) {
        return m_closestHitFraction;
    }
    // Bullet may hand over the normal in the object's own frame; the object's rotation then brings
    // it into world space.
    const btVector3 normal =
        normalInWorldSpace
            ? result.m_hitNormalLocal
            : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    RaycastHit hit;
    hit.point = ToGlm(from_.lerp(to_, result.m_hitFraction));
    hit.normal = glm::normalize(ToGlm(normal));
    // The fraction runs from 0 to 1 along the ray: a ray 10 long hit at 0.25 gives a distance of
    // 2.5.
    hit.distance = (to_ - from_).length() * result.m_hitFraction;
    hit.collider = part->collider;
    // Leaving the closest fraction untouched keeps Bullet from cutting the ray short, so farther
    // hits are still reported. They are stored as they arrive, not sorted by distance.
    if (collectAll_) {
        hits_.push_back(hit);
        hitIds_.push_back(part->id);
        return m_closestHitFraction;
    }
    hits_.assign(1, hit);
    hitIds_.assign(1, part->id);
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    return m_closestHitFraction;
}

OverlapCollector::OverlapCollector(const btCollisionObject& probe, QueryFilter filter)
    : probe_(probe), filter_(filter) {}

bool OverlapCollector::needsCollision(btBroadphaseProxy* proxy) const {
    return MayPass(proxy, filter_);
}

btScalar OverlapCollector::addSingleResult(btManifoldPoint& point,
                                           const btCollisionObjectWrapper* first, int,
                                           int firstIndex, const btCollisionObjectWrapper* second,
                                           int, int secondIndex) {
    // Bullet also reports points that are near but still apart; a positive distance is such a gap
    // and does not count as an overlap.
    if (point.getDistance() > 0.0f) {
        return 0.0f;
    }
    // The probe can come in on either side, so the object and the child index must be taken from
    // the same, opposite side.
    const bool probeFirst = first->getCollisionObject() == &probe_;
    const btCollisionObjectWrapper* other = probeFirst ? second : first;
    const int index = probeFirst ? secondIndex : firstIndex;
    if (ColliderBinding* part = FilteredPart(other->getCollisionObject(), index, filter_)) {
        found_.push_back(part);
    }
    return 0.0f;
}

std::vector<ColliderBinding*> OverlapCollector::Found() const {
    std::vector<ColliderBinding*> unique = found_;
    // Several contact points can add one collider repeatedly. Sorting by id puts the repeats side
    // by side, which std::unique needs: ids 7, 3, 7 become 3, 7.
    std::sort(unique.begin(), unique.end(),
              [](const ColliderBinding* a, const ColliderBinding* b) { return a->id < b->id; });
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    return unique;
}

} // namespace engine::detail
