#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Transform;
}

namespace game {

// A boxing glove on a spring that punches across the street once something steps on its
// plate. Children: 0 the spring (its child 1 the tip), 1 the glove (trigger tagged "glove"),
// 2 the button (its child 0 the plate that sinks).
class SpringGloveScript : public engine::Component {
public:
    engine::Ref<engine::Transform> spring;
    engine::Ref<engine::Transform> glove;
    engine::Ref<engine::Transform> button;
    bool once = false;

    // Fires the glove; a glove that already fired does nothing.
    engine::Routine Hit();

    void Awake() override;

private:
    void PlayLandingDust(engine::Transform& plate) const;
};

} // namespace game
