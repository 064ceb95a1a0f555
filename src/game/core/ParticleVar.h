#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// One particle system with its modules fetched once, so callers can change emission, start
// values, shape and trails without looking them up each time.
class ParticleVar {
public:
    explicit ParticleVar(engine::ParticleSystem& system)
        : particleSystem(&system), emissionModule(&system.emission()), mainModule(&system.main()),
          shapeModule(&system.shape()), trailModule(&system.trails()),
          renderer(&system.renderer()) {}

    // The modules live inside the system: read them only while this still holds.
    bool present() const { return static_cast<bool>(particleSystem); }

    engine::Ref<engine::ParticleSystem> particleSystem;
    engine::ParticleSystem::EmissionModule* emissionModule;
    engine::ParticleSystem::MainModule* mainModule;
    engine::ParticleSystem::ShapeModule* shapeModule;
    engine::ParticleSystem::TrailModule* trailModule;
    engine::ParticleSystem::RendererModule* renderer;
};

} // namespace game
