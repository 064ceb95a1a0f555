#pragma once

#include "engine/core/ComponentHook.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class Collider;
class GameObject;
class Transform;
class World;

// Behaviour attached to a GameObject. The World calls the hooks in the frame order.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    // A hook of this component threw and it was disabled; hooks that reach disabled
    // components too (triggers, pause, quit) pass it by until it is enabled again.
    bool hookFailed() const { return hookFailed_; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

    // Runs the routine at once up to its first wait; it then resumes in the routine step.
    // Routines end with the object (destroyed or deactivated), not when `enabled` goes
    // false. An inactive or dying object starts none and gets an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;
    friend void detail::ReportHookFailure(Component& component, const char* hook,
                                          const std::exception_ptr& failure) noexcept;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool destroyRequested_ = false;
    bool hookFailed_ = false;
    bool destroyed_ = false; // OnDestroy has run; the memory goes at the end of the frame
    size_t worldIndex_ = 0;
};

} // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T> T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

} // namespace engine
