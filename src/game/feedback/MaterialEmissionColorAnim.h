#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>
#include <string>

namespace engine {
class MeshRenderer;
}

namespace game {

// Swings a colour of its renderer's own material between the colour it started with and
// `TargetColor`, there and back at `Speed` per second.
class MaterialEmissionColorAnim : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> MeshRenderer;
    glm::vec4 TargetColor{1.0f};
    float Speed = 1.0f;
    std::string ColorName = "_EmissionColor";

    // 0 at the initial colour, 1 at the target.
    float progress() const { return progress_; }

    void Awake() override;
    void Update() override;

private:
    glm::vec4 initialColor_{0.0f};
    float phase_ = 0.0f;
    float progress_ = 0.0f;
    bool ready_ = false;
};

} // namespace game
