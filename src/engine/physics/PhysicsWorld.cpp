/*
 * Runs a Bullet dynamics world in fixed steps and answers ray and sphere queries against it.
 * OnFrame turns frame time into steps; each Step syncs Transforms into Bullet, simulates, writes
 * the results back and then delivers trigger calls. Queries sync first as well, so they do not
 * depend on a step having run. Components hold a binding pointer to their record here, null while
 * they are not in the world. Collider and joint changes only mark that record dirty, while body
 * settings are applied at once.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/ComponentHook.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"
#include "engine/physics/detail/QueryCallbacks.h"
#include "engine/time/Time.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Rays longer than this are cut short: far enough for any level, short enough to stay exact.
constexpr float MAX_RAY_LENGTH = 100000.0f;
constexpr float MIN_FIXED_STEP = 0.001f;
constexpr float MAX_FIXED_STEP = 1.0f;
// Frame times are floats; a step due within this much of now is taken now.
constexpr double STEP_TOLERANCE = 1e-6;
constexpr int MIN_SOLVER_ITERATIONS = 1;
constexpr int MAX_SOLVER_ITERATIONS = 100;

using detail::ToBullet;
using detail::ToGlm;

bool ValidLayer(int layer) {
    return layer >= 0 && layer < LayerMask::LayerCount;
}

void SendTo(GameObject& object, Collider& other, bool entered) {
    // A handler may add or remove components; walk a copy of weak handles.
    std::vector<Ref<Component>> receivers;
    receivers.reserve(object.components().size());
    for (const auto& component : object.components()) {
        receivers.emplace_back(component.get());
    }
    for (const Ref<Component>& receiver : receivers) {
        // Looked up just before each call, because an earlier handler may have destroyed this
        // component. One whose hook has failed gets no more calls.
        if (Component* component = receiver.Get();
            component != nullptr && !component->hookFailed()) {
            if (entered) {
                CallHook(*component, "OnTriggerEnter",
                         [component, &other] { component->OnTriggerEnter(other); });
            } else {
                CallHook(*component, "OnTriggerExit",
                         [component, &other] { component->OnTriggerExit(other); });
            }
        }
    }
}

// The collider's own object hears of the contact, and so does its Rigidbody's object.
void Notify(Collider& self, Collider& other, bool entered) {
    // Both objects are found before the first handler runs, since a handler may destroy self or
    // its body. After that the body's object is reached through the weak handle, and own is only
    // compared by address.
    GameObject& own = self.gameObject();
    Rigidbody* body = self.attachedRigidbody();
    const Ref<GameObject> bodyObject = body != nullptr ? &body->gameObject() : nullptr;
    SendTo(own, other, entered);
    // When the collider and its Rigidbody share one object, that object is told once, not twice.
    if (GameObject* holder = bodyObject.Get(); holder != nullptr && holder != &own) {
        SendTo(*holder, other, entered);
    }
}

} // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Components may outlive this world, so every registered one gets a null binding instead of
    // keeping a pointer to a record that is going away.
    for (auto& collider : impl_->colliders) {
        BindingOf(*collider->collider) = nullptr;
    }
    for (auto& body : impl_->bodies) {
        BindingOf(*body->body) = nullptr;
    }
    for (auto& joint : impl_->joints) {
        BindingOf(*joint->joint) = nullptr;
    }
}

void PhysicsWorld::SetFixedTimeStep(float seconds) {
    // NaN passes through a clamp unchanged, so non-finite values are swapped for the default of
    // 0.02 first.
    const float clamped = std::clamp(std::isfinite(seconds) ? seconds : DefaultFixedTimeStep,
                                     MIN_FIXED_STEP, MAX_FIXED_STEP);
    // Also true for NaN, which equals nothing, so a replaced NaN is logged like a clamped value.
    if (clamped != seconds) {
        spdlog::warn("physics step of {} s is out of range; using {} s", seconds, clamped);
    }
    fixedTimeStep_ = clamped;
}

void PhysicsWorld::SetMaxStepsPerFrame(int steps) {
    // At least one step must be allowed, or simulated time would never advance.
    maxStepsPerFrame_ = std::max(1, steps);
}

glm::vec3 PhysicsWorld::gravity() const {
    return ToGlm(impl_->dynamics.getGravity());
}

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
    if (!detail::IsFinite(gravity)) {
        spdlog::warn("gravity must be finite; keeping the old one");
        return;
    }
    impl_->dynamics.setGravity(ToBullet(gravity));
    // Bullet only hands the new gravity to bodies that are awake.
    for (auto& body : impl_->bodies) {
        // Bodies that opted out of gravity are skipped, so they keep their own setting.
        if (body->body->useGravity()) {
            // This stores the value without waking the body; a sleeping one feels the new gravity
            // only once something else wakes it.
            body->rigid->setGravity(ToBullet(gravity));
        }
    }
}

int PhysicsWorld::solverIterations() const {
    return impl_->dynamics.getSolverInfo().m_numIterations;
}

void PhysicsWorld::SetSolverIterations(int iterations) {
    const int clamped = std::clamp(iterations, MIN_SOLVER_ITERATIONS, MAX_SOLVER_ITERATIONS);
    if (clamped != iterations) {
        spdlog::warn("{} solver iterations is out of range; using {}", iterations, clamped);
    }
    impl_->dynamics.getSolverInfo().m_numIterations = clamped;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        spdlog::warn("no layers {} and {} to ignore each other", layerA, layerB);
        return;
    }
    impl_->filter.SetLayersCollide(layerA, layerB, !ignore);
    // Only flags the change; contacts that already exist between the two layers are not touched
    // here.
    impl_->filterDirty = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return !LayersCollide(layerA, layerB);
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    return impl_->filter.LayersCollide(layerA, layerB);
}

void PhysicsWorld::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Physics) {
        return;
    }
    // Time left over from earlier frames carries on. With a step of 0.02, a frame of 0.05 s runs
    // two steps and leaves 0.01; another such frame then has 0.06 and runs three.
    accumulator_ += Time::deltaTime();
    int steps = 0;
    while (accumulator_ + STEP_TOLERANCE >= fixedTimeStep_ && steps < maxStepsPerFrame_) {
        Step();
        accumulator_ -= fixedTimeStep_;
        ++steps;
    }
    // Reached only when the step limit stopped the loop. Whole steps still owed are dropped and
    // the fraction is kept: a 0.25 s frame with five steps of 0.02 leaves 0.15, which becomes
    // about 0.01.
    if (accumulator_ >= fixedTimeStep_) {
        accumulator_ = std::fmod(accumulator_, static_cast<double>(fixedTimeStep_));
    }
    // A step taken early within the tolerance leaves a tiny negative remainder, which is rounded
    // up to zero.
    accumulator_ = std::max(0.0, accumulator_);
}

void PhysicsWorld::Step() {
    // Transforms and pending changes must reach Bullet before it simulates, or the step would run
    // on old poses.
    impl_->Sync(true);
    // Zero substeps makes Bullet advance by exactly this time in one go. OnFrame already does the
    // accumulating, so Bullet must not do its own.
    impl_->dynamics.stepSimulation(fixedTimeStep_, 0, fixedTimeStep_);
    // Done before the contacts go out, so trigger handlers run with this step's results already in
    // place.
    impl_->WriteBack();
    DispatchContacts();
}

void PhysicsWorld::DispatchContacts() {
    std::vector<detail::TriggerPair> began;
    std::vector<detail::TriggerPair> ended;
    // Both lists are complete before any handler runs, so changes made by handlers cannot disturb
    // the walk over them.
    impl_->contacts.Update(impl_->dispatcher, began, ended);
    const auto deliver = [](const detail::TriggerPair& pair, bool entered) {
        Collider* first = pair.first.Get();
        Collider* second = pair.second.Get();
        // An earlier handler may have switched one of them off.
        if (first == nullptr || second == nullptr || BindingOf(*first) == nullptr ||
            BindingOf(*second) == nullptr) {
            return;
        }
        Notify(*first, *second, entered);
        // The first call may have destroyed either collider, and then the other side hears
        // nothing. A collider merely switched off by that call still gets its half of the pair.
        if (pair.first.Get() != nullptr && pair.second.Get() != nullptr) {
            Notify(*second, *first, entered);
        }
    };
    // Exits go before enters, so an object passing from one trigger to another in a single step
    // hears that it left before it hears that it arrived.
    for (const detail::TriggerPair& pair : ended) {
        deliver(pair, false);
    }
    for (const detail::TriggerPair& pair : began) {
        deliver(pair, true);
    }
}

void PhysicsWorld::SyncTransforms() {
    impl_->Sync();
}

namespace {

bool ValidRay(glm::vec3 origin, glm::vec3 direction, float maxDistance) {
    // The length test works on the square, so directions shorter than 1e-6 are refused.
    // Normalizing a zero vector would give NaN and pass it on to Bullet.
    if (!detail::IsFinite(origin) || !detail::IsFinite(direction) ||
        glm::dot(direction, direction) < 1e-12f || std::isnan(maxDistance)) {
        spdlog::warn("ray from ({}, {}, {}) along ({}, {}, {}) is not a ray; it hits nothing",
                     origin.x, origin.y, origin.z, direction.x, direction.y, direction.z);
        return false;
    }
    // A zero or negative distance is a quiet miss, not a logged mistake. Infinity passes and is
    // cut to MAX_RAY_LENGTH by the callers.
    return maxDistance > 0.0f;
}

} // namespace

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                           std::uint32_t layerMask, bool includeTriggers, RaycastHit* hit) {
    if (!ValidRay(origin, direction, maxDistance)) {
        return false;
    }
    impl_->Sync();
    const btVector3 from = ToBullet(origin);
    // Normalizing makes maxDistance count in world units whatever the length of direction: (0, 0,
    // 2) with a distance of 5 ends 5 units away. The cap also turns an infinite distance into an
    // end point Bullet can use.
    const btVector3 to =
        ToBullet(origin + glm::normalize(direction) * std::min(maxDistance, MAX_RAY_LENGTH));
    detail::RayCollector collector(from, to, {layerMask, includeTriggers}, false);
    impl_->dynamics.rayTest(from, to, collector);
    if (collector.hits().empty()) {
        return false;
    }
    // Callers that only need a yes or no pass null. On a miss the hit is left untouched, so
    // clearing it is up to the caller.
    if (hit != nullptr) {
        *hit = collector.hits().front();
    }
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction,
                                                 float maxDistance, std::uint32_t layerMask,
                                                 bool includeTriggers) {
    if (!ValidRay(origin, direction, maxDistance)) {
        return {};
    }
    impl_->Sync();
    const btVector3 from = ToBullet(origin);
    const btVector3 to =
        ToBullet(origin + glm::normalize(direction) * std::min(maxDistance, MAX_RAY_LENGTH));
    // True where Raycast passes false: all hits along the ray are wanted here, and Bullet reports
    // them in no useful order.
    detail::RayCollector collector(from, to, {layerMask, includeTriggers}, true);
    impl_->dynamics.rayTest(from, to, collector);
    std::vector<std::pair<std::uint32_t, RaycastHit>> ordered;
    for (size_t i = 0; i < collector.hits().size(); ++i) {
        ordered.emplace_back(collector.hitIds()[i], collector.hits()[i]);
    }
    // Equal distances fall back to the id, so the same scene gives the same order each time.
    // Distances 4, 2, 2 with ids 1, 7, 3 come out as ids 3, 7, 1.
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return a.second.distance != b.second.distance ? a.second.distance < b.second.distance
                                                      : a.first < b.first;
    });
    std::vector<RaycastHit> hits;
    hits.reserve(ordered.size());
    for (const auto& [id, hit] : ordered) {
        hits.push_back(hit);
    }
    return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius,
                                                   std::uint32_t layerMask, bool includeTriggers) {
    if (!detail::IsFinite(center) || !std::isfinite(radius) || radius < 0.0f) {
        spdlog::warn("overlap sphere of radius {} is not a sphere; it touches nothing", radius);
        return {};
    }
    impl_->Sync();
    // A radius of zero is accepted and raised to 0.0001, so it works as a point test without
    // giving Bullet an empty shape.
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The probe stays on the stack and is never added to the world. It keeps a plain pointer to
    // the sphere, which therefore has to be declared before it.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    detail::OverlapCollector collector(probe, {layerMask, includeTriggers});
    impl_->dynamics.contactTest(&probe, collector);
    std::vector<Collider*> found;
    for (const ColliderBinding* binding : collector.Found()) {
        // These are plain pointers that own nothing; do not hold them past the life of the
        // colliders.
        found.push_back(binding->collider);
    }
    return found;
}

void PhysicsWorld::AddCollider(Collider& collider) {
    impl_->AddCollider(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    impl_->RemoveCollider(collider);
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    if (ColliderBinding* binding = BindingOf(collider)) {
        // No shape is rebuilt here, so several changes in a row cost one rebuild. The world-wide
        // flag makes AttachedBodyOf sync before it answers.
        binding->shapeDirty = true;
        binding->resolved = false;
        impl_->attachmentsDirty = true;
    }
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    impl_->AddBody(body);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    impl_->RemoveBody(body);
}

void PhysicsWorld::BodySettingsChanged(Rigidbody& body) {
    if (BodyBinding* binding = BindingOf(body)) {
        // Bullet's flag still shows the old mode while the component already holds the new one, so
        // a difference means the mode was just switched.
        const bool kinematicChanged =
            ((binding->rigid->getCollisionFlags() & btCollisionObject::CF_KINEMATIC_OBJECT) != 0) !=
            body.isKinematic();
        impl_->ApplyBodySettings(*binding, kinematicChanged);
    }
}

void PhysicsWorld::AddJoint(Joint& joint) {
    impl_->AddJoint(joint);
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
    impl_->RemoveJoint(joint);
}

void PhysicsWorld::JointChanged(Joint& joint, bool framesChanged) {
    if (JointBinding* binding = BindingOf(joint)) {
        // Frames survive a change that does not affect them, such as a new limit, but missing
        // frames are never marked as present here.
        binding->hasFrames = binding->hasFrames && !framesChanged;
        binding->dirty = true;
        // A changed joint may be wrong in a new way, so it is allowed to warn again.
        binding->warned = false;
        impl_->jointsDirty = true;
    }
}

Rigidbody* PhysicsWorld::AttachedBodyOf(const Collider& collider) {
    if (impl_->attachmentsDirty) {
        impl_->Sync();
    }
    // Read after the sync, which may have given the collider another body. Null covers both a
    // collider outside the world and one with no body.
    const ColliderBinding* binding = collider.binding_;
    return binding != nullptr && binding->attached != nullptr ? binding->attached->body : nullptr;
}

// Returned by reference so the world can overwrite the component's own pointer, as the destructor
// does.
ColliderBinding*& PhysicsWorld::BindingOf(Collider& collider) {
    return collider.binding_;
}
BodyBinding*& PhysicsWorld::BindingOf(Rigidbody& body) {
    return body.binding_;
}
BodyBinding* PhysicsWorld::BindingOf(const Rigidbody& body) {
    return body.binding_;
}
JointBinding*& PhysicsWorld::BindingOf(Joint& joint) {
    return joint.binding_;
}
// The component's stored velocity, which Rigidbody reports while it has no binding.
glm::vec3& PhysicsWorld::BodyVelocity(Rigidbody& body) {
    return body.velocity_;
}
glm::vec3& PhysicsWorld::BodyAngularVelocity(Rigidbody& body) {
    return body.angularVelocity_;
}
bool PhysicsWorld::JointExpectsBody(const Joint& joint) {
    return joint.expectsConnectedBody_;
}

} // namespace engine
