#pragma once

#include "engine/core/Component.h"
#include "game/core/ParticleVar.h"

#include <optional>

namespace game {

// Deactivates its pooled effect object once the effect has finished, returning it to its pool.
class ParticleDisabler : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine DisableWhenFinished();

    std::optional<ParticleVar> particles_;
};

} // namespace game
