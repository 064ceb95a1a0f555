#include "game/feedback/MaterialEmissionColorAnim.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"

#include <cmath>
#include <spdlog/spdlog.h>

namespace game {

void MaterialEmissionColorAnim::Awake() {
    if (!MeshRenderer) {
        MeshRenderer = GetComponent<engine::MeshRenderer>();
    }
    if (!MeshRenderer) {
        spdlog::warn("colour pulse on '{}' has no renderer; it does nothing", gameObject().name);
        return;
    }
    initialColor_ = MeshRenderer->material().GetColor(ColorName);
    ready_ = true;
}

void MaterialEmissionColorAnim::Update() {
    if (!ready_ || !MeshRenderer) {
        return;
    }
    // A triangle wave: the phase runs round 0..2, the progress up its first half and down
    // its second, so an overshoot at either end is folded back.
    phase_ = std::fmod(phase_ + Speed * engine::Time::deltaTime(), 2.0f);
    if (phase_ < 0.0f) {
        phase_ += 2.0f;
    }
    progress_ = phase_ <= 1.0f ? phase_ : 2.0f - phase_;
    glm::vec4 color = glm::mix(initialColor_, TargetColor, progress_);
    color.w = 1.0f;
    MeshRenderer->material().SetColor(ColorName, color);
}

} // namespace game
