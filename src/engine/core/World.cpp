/*
 * Owns the game objects and services, and drives them frame by frame. Components are listed
 * separately as plain pointers, which get their Awake, OnEnable, Start and update calls from here.
 * Destruction has two stages: hooks run and flags are set first, then FreeDestroyed releases the
 * memory, so hooks can still reach the dying tree. Destroy and scene requests are queued and
 * carried out late in Step, outside the update loops. Queues hold Ref handles because an entry's
 * object may be freed before its turn.
 */
#include "engine/core/World.h"

#include "engine/core/ProgrammerError.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace engine {

namespace {
// The newest World; older ones are reached through previous_.
World* current = nullptr;
}

World::World() : previous_(current) {
    current = this;
    Time::Reset();
}

World::~World() {
    // Hooks run first, while the World is still current and its services exist. Services go after
    // the objects, so component destructors can still use them.
    for (GameObject* root : RootObjects()) {
        DestroyNow(root);
    }
    FreeDestroyed();
    routines_.Clear();
    objects_.clear();
    services_.clear();
    LeaveTheChain();
}

void World::LeaveTheChain() {
    if (current == this) {
        current = previous_;
        return;
    }
    // Worlds nest like scopes; a later one that still exists must not be left pointing here.
    DebugCheck(false, "a World destroyed while a later World still exists");
    // Reached only in a release build, as DebugCheck stops a debug one. If A, B and C were created
    // in that order and B goes first, C is linked to A.
    for (World* later = current; later != nullptr; later = later->previous_) {
        if (later->previous_ == this) {
            later->previous_ = previous_;
            return;
        }
    }
}

World& World::Current() {
    if (current == nullptr) {
        ProgrammerError("World::Current() with no World; check World::HasCurrent() first");
    }
    return *current;
}
bool World::HasCurrent() {
    return current != nullptr;
}

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    // Each object has its own allocation, so the returned pointer stays good when objects_ grows.
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* created = objects_.back().get();
    if (parent != nullptr) {
        created->transform().SetParent(parent, false);
    }
    return created;
}

void World::RegisterComponent(Component* component) {
    // Remembering the slot lets UnregisterComponent find the component without a search.
    component->worldIndex_ = components_.size();
    components_.push_back(component);
}

void World::UnregisterComponent(Component* component) {
    const size_t index = component->worldIndex_;
    if (index < components_.size() && components_[index] == component) {
        // The slot is emptied, not erased, so a loop running over components_ neither skips nor
        // repeats a neighbor. CompactComponents closes the gaps later.
        components_[index] = nullptr;
        componentsRemoved_ = true;
    }
}

// Brings a component as far along its life as its state allows: Awake once, OnEnable on each
// activation, then a place in the start queue. Each flag is set before its hook is called, so a
// hook that leads back here doesn't trigger the same call again.
void World::ActivateComponent(Component* component) {
    if (component->destroyed_ || component->gameObject().freed_) {
        return;
    }
    if (!component->awoken_) {
        if (buildDepth_ > 0) {
            awakeQueue_.emplace_back(component);
            return;
        }
        component->awoken_ = true;
        CallHook(*component, "Awake", [component] { component->Awake(); });
    }
    // Tested after Awake, which may have disabled the component or its object.
    if (component->enabled_ && !component->enableCalled_ &&
        component->gameObject().activeInHierarchy()) {
        component->enableCalled_ = true;
        CallHook(*component, "OnEnable", [component] { component->OnEnable(); });
        if (!component->started_) {
            // A component toggled before its first Start can be queued twice; the started_ test in
            // RunStarts lets it start once.
            startQueue_.emplace_back(component);
        }
    }
}

void World::DeactivateComponent(Component* component) {
    // OnDisable answers only an earlier OnEnable, but routines are stopped in either case.
    if (component->enableCalled_) {
        component->enableCalled_ = false;
        CallHook(*component, "OnDisable", [component] { component->OnDisable(); });
    }
    routines_.StopAll(component);
}

void World::BeginBuild() {
    ++buildDepth_;
}

void World::EndBuild() {
    if (!DebugCheck(buildDepth_ > 0, "EndBuild without a matching BeginBuild")) {
        return;
    }
    // Only the outermost build wakes components. With two nested builds the depth goes 2, 1, 0 and
    // the queue runs at 0.
    if (--buildDepth_ > 0) {
        return;
    }
    std::vector<Ref<Component>> queued;
    // Swapped out because an Awake hook may start a build of its own, which would add to
    // awakeQueue_ during this loop.
    queued.swap(awakeQueue_);
    for (const Ref<Component>& entry : queued) {
        Component* component = entry.Get();
        // A component may have been freed, woken by another route or left inactive since it was
        // queued. An inactive one is dropped and waits for a later activation.
        if (component != nullptr && !component->awoken_ &&
            component->gameObject().activeInHierarchy()) {
            ActivateComponent(component);
        }
    }
}

// Runs one frame in a fixed order. Destroys and scene loads come after both update passes, when no
// loop over components_ is active, and compaction needs that too. Rendering comes last and so sees
// the scene after those changes.
void World::Step(float unscaledDeltaTime) {
    Time::BeginFrame(unscaledDeltaTime);
    RunServices(FramePhase::Input);
    RunServices(FramePhase::Physics);
    RunStarts();
    RunUpdates(false);
    routines_.Tick();
    RunServices(FramePhase::Tweens);
    RunServices(FramePhase::Navigation);
    RunUpdates(true);
    RunDueDestroys();
    LoadPendingScene();
    CompactComponents();
    RunServices(FramePhase::Render);
}

void World::StepFixed(int frames) {
    for (int i = 0; i < frames; ++i) {
        Step(Time::fixedFrameTime());
    }
}

void World::RunStarts() {
    // Starting may enable more components; they start in this same step.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* component = startQueue_[i].Get();
        // A component disabled before its turn is dropped; enabling it again puts it back in the
        // queue.
        if (component != nullptr && !component->started_ && component->isActiveAndEnabled()) {
            component->started_ = true;
            CallHook(*component, "Start", [component] { component->Start(); });
        }
    }
    startQueue_.clear();
}

void World::RunUpdates(bool late) {
    // The count is fixed up front, so components added by a hook wait for a later pass. Access is
    // by index because adding may reallocate the vector.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        if (component == nullptr || !component->started_ || !component->isActiveAndEnabled()) {
            continue;
        }
        if (late) {
            CallHook(*component, "LateUpdate", [component] { component->LateUpdate(); });
        } else {
            CallHook(*component, "Update", [component] { component->Update(); });
        }
    }
}

namespace {
double DueTime(float delay) {
    // Written so a NaN delay counts as none.
    return Time::timeAsDouble() + (delay > 0.0f ? static_cast<double>(delay) : 0.0);
}
} // namespace

void World::Destroy(GameObject* object, float delay) {
    if (object == nullptr) {
        return;
    }
    // Set at once, although the object stays in place until the queue is worked through.
    object->destroyRequested_ = true;
    destroyQueue_.push_back({Ref<GameObject>(object), {}, DueTime(delay)});
}

void World::Destroy(Component* component, float delay) {
    if (component == nullptr) {
        return;
    }
    component->destroyRequested_ = true;
    destroyQueue_.push_back({{}, Ref<Component>(component), DueTime(delay)});
}

// Runs the hooks and frees the memory before returning, so raw pointers into the tree dangle
// afterwards.
void World::DestroyImmediate(GameObject* object) {
    if (object != nullptr) {
        DestroyNow(object);
        FreeDestroyed();
    }
}

void World::RunDueDestroys() {
    const double now = Time::timeAsDouble();
    std::vector<PendingDestroy> due;
    // Due entries are moved out before hooks run, since OnDestroy may call Destroy and grow
    // destroyQueue_. Such new requests wait for the next pass.
    std::erase_if(destroyQueue_, [&](const PendingDestroy& pending) {
        if (pending.dueTime > now) {
            return false;
        }
        due.push_back(pending);
        return true;
    });
    for (const PendingDestroy& pending : due) {
        if (GameObject* object = pending.object.Get()) {
            DestroyNow(object);
        } else if (Component* component = pending.component.Get()) {
            DestroyComponentNow(component);
        }
    }
    FreeDestroyed();
}

namespace {
void CollectSubtree(GameObject& object, std::vector<GameObject*>& into) {
    into.push_back(&object);
    for (Transform* child : object.transform().children()) {
        CollectSubtree(child->gameObject(), into);
    }
}
} // namespace

// Ends an object and its descendants without freeing them. The whole subtree is marked first, so a
// hook that destroys a member again returns at once and no component there can be reactivated.
// Components are then disabled across the tree before OnDestroy calls begin, letting those hooks
// find their relatives already disabled.
void World::DestroyNow(GameObject* object) {
    if (object->freed_) {
        return;
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(*object, subtree);
    for (GameObject* member : subtree) {
        member->freed_ = true;
    }
    // By index: a hook may add components, which stay inert on a destroyed object.
    for (GameObject* member : subtree) {
        for (size_t i = 0; i < member->components_.size(); ++i) {
            DeactivateComponent(member->components_[i].get());
        }
    }
    for (GameObject* member : subtree) {
        for (size_t i = 0; i < member->components_.size(); ++i) {
            Component* component = member->components_[i].get();
            if (component->destroyed_) {
                continue;
            }
            component->destroyed_ = true;
            // A component that never woke gets no OnDestroy.
            if (component->awoken_) {
                CallHook(*component, "OnDestroy", [component] { component->OnDestroy(); });
            }
            UnregisterComponent(component);
        }
    }
    // Children a hook parented under the dying tree go with it rather than dangle as roots.
    for (GameObject* member : subtree) {
        // Copied first, because hooks run by the nested DestroyNow may change the child list.
        std::vector<GameObject*> lateChildren;
        for (Transform* child : member->transform().children()) {
            if (!child->gameObject().freed_) {
                lateChildren.push_back(&child->gameObject());
            }
        }
        for (GameObject* child : lateChildren) {
            DestroyNow(child);
        }
    }
}

void World::FreeDestroyed() {
    // Moved out first so destructors never see the list half rearranged.
    std::vector<std::unique_ptr<GameObject>> graveyard;
    for (auto& object : objects_) {
        if (object->freed_) {
            graveyard.push_back(std::move(object));
        }
    }
    if (graveyard.empty()) {
        return;
    }
    // Moving an object out left a null in its slot. The nulls go before the destructors run in
    // graveyard.clear().
    std::erase(objects_, nullptr);
    graveyard.clear();
}

void World::DestroyComponentNow(Component* component) {
    GameObject& owner = component->gameObject();
    if (component->destroyed_ || owner.freed_) {
        return; // went with its object
    }
    DeactivateComponent(component);
    // Set before the hook, so a nested request to destroy this component does nothing.
    component->destroyed_ = true;
    if (component->awoken_) {
        CallHook(*component, "OnDestroy", [component] { component->OnDestroy(); });
    }
    UnregisterComponent(component);
    // Comes last, after the hook and the unregistering have finished with the component.
    owner.RemoveComponent(component);
}

void World::CompactComponents() {
    if (!componentsRemoved_) {
        return;
    }
    // Keeps the remaining order, so updates still follow registration order. A, null, B becomes A,
    // B, and B's index drops from 2 to 1.
    std::erase(components_, nullptr);
    for (size_t i = 0; i < components_.size(); ++i) {
        components_[i]->worldIndex_ = i;
    }
    componentsRemoved_ = false;
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (object != nullptr) {
        // The root is stored because a scene load keeps or destroys whole trees.
        survivors_.emplace_back(&object->transform().root().gameObject());
    }
}

bool World::survivesSceneLoad(const GameObject& object) const {
    // The cast is needed because root() is not const; nothing is changed through it.
    const GameObject* root = &const_cast<GameObject&>(object).transform().root().gameObject();
    return std::any_of(survivors_.begin(), survivors_.end(),
                       [root](const Ref<GameObject>& survivor) { return survivor.Get() == root; });
}

void World::RequestSceneLoad(std::string sceneName) {
    // A second request before the load replaces the first.
    pendingScene_ = std::move(sceneName);
    sceneLoadPending_ = true;
}

void World::LoadPendingScene() {
    if (!sceneLoadPending_) {
        return;
    }
    // Cleared before any hook or builder runs, so a load they request stays pending for the next
    // frame.
    sceneLoadPending_ = false;
    const std::string name = std::move(pendingScene_);
    const SceneManager::Builder* builder = SceneManager::Find(name);
    // Checked before anything is destroyed, so an unknown name leaves the running scene whole.
    if (builder == nullptr) {
        spdlog::error("no scene named '{}'; staying in '{}'", name, activeScene_);
        return;
    }
    std::erase_if(survivors_, [](const Ref<GameObject>& survivor) { return !survivor; });
    for (GameObject* root : RootObjects()) {
        if (!survivesSceneLoad(*root)) {
            DestroyNow(root);
        }
    }
    FreeDestroyed();
    // Drops requests whose targets went with the old scene; delayed ones for surviving objects
    // remain.
    std::erase_if(destroyQueue_, [](const PendingDestroy& pending) {
        return !pending.object && !pending.component;
    });
    CompactComponents();
    activeScene_ = name;
    // Awake waits until the builder has finished, so components can find the rest of the scene.
    // Services are told after those Awake calls, and the new scene name is already in place for
    // all of them.
    BeginBuild();
    (*builder)(*this);
    EndBuild();
    for (auto& [type, service] : services_) {
        service->OnSceneLoaded();
    }
}

void World::RunServices(FramePhase phase) {
    for (size_t i = 0; i < services_.size(); ++i) {
        services_[i].second->OnFrame(phase);
    }
}

GameObject* World::FindWithTag(const std::string& tag) const {
    // Scans in creation order, so the oldest active match wins.
    for (const auto& object : objects_) {
        if (!object->freed_ && object->tag == tag && object->activeInHierarchy()) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_) {
        if (!object->freed_ && object->tag == tag && object->activeInHierarchy()) {
            found.push_back(object.get());
        }
    }
    return found;
}

GameObject* World::Find(const std::string& name) const {
    for (const auto& object : objects_) {
        if (!object->freed_ && object->name == name && object->activeInHierarchy()) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> World::RootObjects() const {
    // Returns a separate list, so callers can create or destroy objects while walking it.
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (object->transform().parent() == nullptr && !object->freed_) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

void World::SendApplicationPause(bool paused) {
    // The size is read again each time, so components added by a hook are reached too. Disabled
    // components are also told, as long as they have woken.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (Component* component = components_[i];
            component != nullptr && component->awoken_ && !component->hookFailed_) {
            CallHook(*component, "OnApplicationPause",
                     [component, paused] { component->OnApplicationPause(paused); });
        }
    }
}

void World::SendApplicationQuit() {
    for (size_t i = 0; i < components_.size(); ++i) {
        if (Component* component = components_[i];
            component != nullptr && component->awoken_ && !component->hookFailed_) {
            CallHook(*component, "OnApplicationQuit",
                     [component] { component->OnApplicationQuit(); });
        }
    }
}

} // namespace engine
