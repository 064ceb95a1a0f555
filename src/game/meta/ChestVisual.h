#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game::Palvex::Meta::RVModules::UI {

// A chest's look: it pops in, wiggles now and then while closed, and throws its lid open.
class ChestVisual : public engine::Component {
public:
    // Seconds between idle wiggles.
    float timeBetweenLoop = 2.5f;
    bool isAlive = false;
    // Lifted off when the chest opens; the glow shows from under it.
    engine::Ref<engine::Transform> lid;
    engine::Ref<engine::GameObject> glow;
    float showSeconds = 0.35f;
    float openSeconds = 0.45f;

    // Back to closed and popping in, then wiggling every timeBetweenLoop seconds after `delay`.
    void Show(float delay);
    void Giggle();
    // The lid flies open; `onOpened` runs as the opening ends.
    void Open(std::function<void()> onOpened);
    void StopLoop();

    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine IdleLoop(float delay);
    void ResetLook();

    engine::RoutineHandle loop_;
    glm::vec3 lidRest_{0.0f};
};

} // namespace game::Palvex::Meta::RVModules::UI
