/*
 * Keeps the cached activity of a subtree right and tells components when it changes. SetActive
 * changes the object's own flag, the cache is then refreshed for the whole subtree, and only after
 * that does PropagateActivity walk it and activate or deactivate components. Attach takes
 * ownership of a component and brings it into the same scheme.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : Object(std::move(name)), world_(world), transform_(*this) {}

GameObject::~GameObject() = default;

// Works from the top down, because a child reads its parent's cached value, which must already be
// fresh.
void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    activeInHierarchy_ =
        activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
    for (Transform* child : transform_.children()) {
        child->gameObject().RefreshActiveInHierarchy();
    }
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) {
        return;
    }
    // Read before the refresh overwrites the cache. Under an inactive parent the value stays false
    // both times, so no component is told.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = value;
    OnHierarchyActivityMaybeChanged(wasActive);
}

void GameObject::OnHierarchyActivityMaybeChanged(bool wasActiveInHierarchy) {
    // The whole subtree first, so hooks that run below see the new state everywhere.
    RefreshActiveInHierarchy();
    const bool nowActive = activeInHierarchy();
    if (nowActive != wasActiveInHierarchy) {
        PropagateActivity(nowActive);
    }
}

void GameObject::PropagateActivity(bool nowActive) {
    // Copies: a hook may add components or children while we walk.
    std::vector<Ref<Component>> own;
    own.reserve(components_.size());
    for (const auto& component : components_) {
        own.emplace_back(component.get());
    }
    for (const Ref<Component>& component : own) {
        // Checked at each step, since an earlier hook may have led to this component's removal.
        if (Component* present = component.Get()) {
            if (nowActive) {
                world_.ActivateComponent(present);
            } else {
                world_.DeactivateComponent(present);
            }
        }
    }
    std::vector<Ref<GameObject>> children;
    for (Transform* child : transform_.children()) {
        children.emplace_back(&child->gameObject());
    }
    for (const Ref<GameObject>& child : children) {
        // The state is read again because a hook may have changed it. A child switched off by
        // itself was inactive before and after, so its subtree is skipped.
        if (GameObject* present = child.Get(); present != nullptr && present->activeSelf_ &&
                                               present->activeInHierarchy() == nowActive) {
            present->PropagateActivity(nowActive);
        }
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* added = component.get();
    // Set before registering and activating, since component code reaches its object and world
    // through this pointer.
    added->gameObject_ = this;
    components_.push_back(std::move(component));
    if (freed_) {
        // Kept so the pointer stays valid, but never registered: it goes with the object.
        spdlog::warn("component added to '{}' while it is being destroyed stays inert", name);
        return;
    }
    world_.RegisterComponent(added);
    if (activeInHierarchy()) {
        world_.ActivateComponent(added);
    }
}

void GameObject::RemoveComponent(Component* component) {
    // Erasing the owning pointer deletes the component, so the caller's pointer dangles
    // afterwards. An unknown pointer changes nothing.
    std::erase_if(components_, [component](const auto& owned) { return owned.get() == component; });
}

} // namespace engine
