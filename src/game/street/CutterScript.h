#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/street/HazardTuning.h"

#include <array>
#include <glm/glm.hpp>

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace game {

// The saw: a spinning blade (child 0, its trigger tagged "cutter", the blade mesh its own child
// 0) that may slide to and fro along its rail (child 1).
class CutterScript : public engine::Component {
public:
    bool moving = false;
    // The two local end points of the slide.
    std::array<glm::vec3, 2> pairPos{glm::vec3(0.0f), glm::vec3(0.0f)};
    // Units per frame at 60 frames per second.
    float speed = SAW_DEFAULT_SPEED;
    engine::Ref<engine::Transform> mesh;
    // Above 0 the first slide goes to end point 1, otherwise to end point 0.
    float startDir = 1.0f;
    bool active = true;
    engine::Ref<engine::Collider> mainCol;

    // A speed of 0 or less asks for a random one.
    void Set(bool moving, float scale, float startDir, float spanMult, float speed);
    // Stops the saw for good: no spin, no slide, no contact.
    void Disable();
    void OnFreeze(bool frozen);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Transform* Blade() const;
    engine::Transform* Rail() const;
    void FindParts();
    engine::Routine Slide();

    engine::Event<bool>::Subscription freezeSubscription_;
};

} // namespace game
