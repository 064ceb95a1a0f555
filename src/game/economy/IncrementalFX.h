#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class ParticleSystem;
}

namespace game {

class IncrementalConfig;

// A particle effect that plays each time its upgrade levels up.
class IncrementalFX : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> FX;
    std::shared_ptr<IncrementalConfig> Config;

    void PlayFX();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Event<>::Subscription levelUpSubscription_;
};

} // namespace game
