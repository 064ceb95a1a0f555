#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/routine/RoutineScheduler.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Component;

// Owns every GameObject and service and runs the frame. There is one current World.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);

    // Runs one frame: time, input, physics, Start, Update, routines, tweens, navigation,
    // LateUpdate, destroys and scene load, render.
    void Step(float unscaledDeltaTime);
    // Headless frames step a fixed 1/targetFrameRate.
    void StepFixed(int frames = 1);

    void Destroy(GameObject* object, float delay = 0.0f);
    void Destroy(Component* component, float delay = 0.0f);
    // Destroys now, skipping the end-of-frame queue; for tear-down and tests.
    void DestroyImmediate(GameObject* object);
    void DontDestroyOnLoad(GameObject* object);
    bool survivesSceneLoad(const GameObject& object) const;

    // Builders that add many objects defer Awake until the whole tree exists.
    void BeginBuild();
    void EndBuild();

    void RequestSceneLoad(std::string sceneName);
    const std::string& activeSceneName() const { return activeScene_; }

    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    GameObject* Find(const std::string& name) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    std::vector<GameObject*> RootObjects() const;
    size_t objectCount() const { return objects_.size(); }

    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    // Asks the program running the frames to stop after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    RoutineScheduler& routines() { return routines_; }

    template <class T, class... Args> T& AddService(Args&&... args);
    template <class T> T* FindService() const;
    // The service of that type, made with its default constructor the first time.
    template <class T> T& GetService();

private:
    friend class GameObject;
    friend class Component;

    struct PendingDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double dueTime; // game time; a float clock would lose whole frames in a long session
    };

    void RegisterComponent(Component* component);
    void UnregisterComponent(Component* component);
    void ActivateComponent(Component* component);
    void DeactivateComponent(Component* component);
    void RunStarts();
    void RunUpdates(bool late);
    void RunDueDestroys();
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void FreeDestroyed();
    void LoadPendingScene();
    void RunServices(FramePhase phase);
    void CompactComponents();
    void LeaveTheChain();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> awakeQueue_;
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<Ref<GameObject>> survivors_;
    int buildDepth_ = 0;
    bool componentsRemoved_ = false;
    std::string pendingScene_;
    bool sceneLoadPending_ = false;
    std::string activeScene_;
    bool quitRequested_ = false;
    RoutineScheduler routines_;
    std::vector<std::pair<std::type_index, std::unique_ptr<Service>>> services_;
    World* previous_ = nullptr;
};

template <class T> T* World::FindObjectOfType(bool includeInactive) const {
    for (Component* component : components_) {
        if (auto* match = dynamic_cast<T*>(component)) {
            if (includeInactive || component->isActiveAndEnabled()) {
                return match;
            }
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (Component* component : components_) {
        if (auto* match = dynamic_cast<T*>(component)) {
            if (includeInactive || component->isActiveAndEnabled()) {
                found.push_back(match);
            }
        }
    }
    return found;
}

template <class T, class... Args> T& World::AddService(Args&&... args) {
    auto service = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *service;
    services_.emplace_back(std::type_index(typeid(T)), std::move(service));
    return added;
}

template <class T> T* World::FindService() const {
    for (const auto& [type, service] : services_) {
        if (type == std::type_index(typeid(T))) {
            return static_cast<T*>(service.get());
        }
    }
    return nullptr;
}

template <class T> T& World::GetService() {
    if (T* existing = FindService<T>()) {
        return *existing;
    }
    return AddService<T>();
}

} // namespace engine
