/*
 * An object owns its components and holds its Transform by value, and the transform tree supplies
 * the parent and child links that the searches follow. Lookups match by dynamic_cast, so asking
 * for a base class also finds derived ones. They return non-owning pointers, and within one object
 * they go in the order the components were added.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Only declared here, because Component.h includes this header in turn. The templates below need
// the full type only once they are instantiated.
class Component;
class World;

class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return world_; }

    bool activeSelf() const { return activeSelf_; }
    // Cached: refreshed for the whole subtree whenever an activity or a parent changes.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(const std::string& other) const { return tag == other; }

    // The template this object was built from, empty for objects made by hand.
    const std::string& templateName() const { return templateName_; }
    void SetTemplateName(std::string name) { templateName_ = std::move(name); }
    bool destroyRequested() const { return destroyRequested_; }

    // Attach activates the component at once when the object is active, so values the caller sets
    // on the returned pointer come after that. On an object being destroyed the pointer is still
    // valid, but the component stays inert.
    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* added = component.get();
        Attach(std::move(component));
        return added;
    }
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Called by Transform when a new parent may have changed whether this object is active.
    void OnHierarchyActivityMaybeChanged(bool wasActiveInHierarchy);

private:
    friend class Component;
    friend class World;

    void Attach(std::unique_ptr<Component> component);
    void RemoveComponent(Component* component);
    void PropagateActivity(bool nowActive);
    void RefreshActiveInHierarchy();

    // A reference, so an object belongs to one world for its whole life.
    World& world_;
    Transform transform_;
    // The object's own switch; activeInHierarchy_ also needs every ancestor to be active. Both
    // start true, which is right for an object without a parent.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool freed_ = false; // destroyed: hooks have run or are running, memory goes soon
    std::string templateName_;
    // Held by pointer, so a component keeps its address when the vector grows.
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T> T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
        }
    }
    return found;
}

// Depth first: the object itself, then the whole subtree of its first child before the second
// child.
template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // An inactive object makes everything below it inactive, so the search can stop here. The test
    // is about objects; a disabled component is still found.
    if (!includeInactive && !activeInHierarchy()) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const Transform* child : transform_.children()) {
        if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

// Same order and activity rule as GetComponentInChildren, but it gathers all matches, with an
// object's own ahead of those below it.
template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) {
        return found;
    }
    found = GetComponents<T>();
    for (const Transform* child : transform_.children()) {
        auto below = child->gameObject().GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

// Starts at this object, not at its parent, and finds components on inactive objects too. The root
// has no parent, which ends the walk.
template <class T> T* GameObject::GetComponentInParent() const {
    for (const Transform* at = &transform_; at != nullptr; at = at->parent()) {
        if (T* found = at->gameObject().GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

} // namespace engine

#include "engine/core/Component.h"
