/*
 * Works out which trigger overlaps started and stopped by comparing the dispatcher's contacts with
 * the set kept from the previous Update. Contact points become pairs of collider ids, sorted and
 * without repeats, and two set differences give the changes. Update has to run after the collision
 * pass whose contacts it should report.
 */
#include "engine/physics/detail/TriggerContacts.h"

#include "engine/physics/Collider.h"
#include "engine/physics/detail/Bindings.h"

#include <algorithm>

namespace engine::detail {

namespace {

// Orders by first id, then second: (1, 5), (2, 3), (2, 4). The set differences in Update need both
// lists sorted by this same rule.
bool Before(const TriggerPair& a, const TriggerPair& b) {
    return a.firstId != b.firstId ? a.firstId < b.firstId : a.secondId < b.secondId;
}

bool Same(const TriggerPair& a, const TriggerPair& b) {
    return a.firstId == b.firstId && a.secondId == b.secondId;
}

// Putting the lower id first makes 7 touching 3 and 3 touching 7 the same pair.
void AddOverlap(const ColliderBinding* a, const ColliderBinding* b,
                std::vector<TriggerPair>& into) {
    if (a == nullptr || b == nullptr || a == b) {
        return;
    }
    if (a->id > b->id) {
        std::swap(a, b);
    }
    into.push_back({a->id, b->id, Ref<Collider>(a->collider), Ref<Collider>(b->collider)});
}

void CollectOverlaps(btCollisionDispatcher& dispatcher, std::vector<TriggerPair>& into) {
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const ObjectInfo* a = InfoOf(manifold->getBody0());
        const ObjectInfo* b = InfoOf(manifold->getBody1());
        if (a == nullptr || b == nullptr || !(a->isTrigger || b->isTrigger)) {
            continue;
        }
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // A manifold can hold points that are still apart, so its existence alone does not
            // prove an overlap.
            if (point.getDistance() > 0.0f) {
                continue;
            }
            AddOverlap(PartOf(*a, point.m_index0), PartOf(*b, point.m_index1), into);
        }
    }
    // Two parts touching at four points yield four equal pairs; sorting makes them neighbours so
    // one remains.
    std::sort(into.begin(), into.end(), Before);
    into.erase(std::unique(into.begin(), into.end(), Same), into.end());
}

} // namespace

void TriggerContacts::Update(btCollisionDispatcher& dispatcher, std::vector<TriggerPair>& began,
                             std::vector<TriggerPair>& ended) {
    std::vector<TriggerPair> now;
    CollectOverlaps(dispatcher, now);
    // With (1, 2) and (2, 3) before and (2, 3) and (2, 4) now, (2, 4) began and (1, 2) ended.
    // Results are appended, so anything already in the output lists stays.
    std::set_difference(now.begin(), now.end(), current_.begin(), current_.end(),
                        std::back_inserter(began), Before);
    std::set_difference(current_.begin(), current_.end(), now.begin(), now.end(),
                        std::back_inserter(ended), Before);
    // Must come last, since both comparisons need the old set.
    current_ = std::move(now);
}

void TriggerContacts::Forget(std::uint32_t colliderId) {
    // Erasing keeps the order of the remaining pairs, so the list stays sorted for the next
    // Update.
    std::erase_if(current_, [colliderId](const TriggerPair& pair) {
        return pair.firstId == colliderId || pair.secondId == colliderId;
    });
}

} // namespace engine::detail
