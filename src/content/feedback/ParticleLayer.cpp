/*
 * Turns a ParticleLayer description into a configured one-shot particle system. An effect is built
 * by calling AddLayer repeatedly on one root: the first system goes on the root itself and later
 * ones on children, so they start together when the root is enabled, apart from their delays.
 * Layers draw with one of two shared materials and differ through their system and renderer
 * settings.
 */
#include "content/feedback/ParticleLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <memory>

namespace content::feedback {

namespace {

// Both materials are created once, on first use, and shared by all layers, so changing one at run
// time changes every effect that uses it.
std::shared_ptr<engine::Material> BlendMaterial(bool additive) {
    static const auto glow = [] {
        auto material = std::make_shared<engine::Material>("ParticleGlow");
        material->additive = true;
        material->unlit = true;
        return material;
    }();
    static const auto paint = [] {
        auto material = std::make_shared<engine::Material>("ParticlePaint");
        material->transparent = true;
        material->unlit = true;
        return material;
    }();
    return additive ? glow : paint;
}

// The root's own component marks whether the first layer has been placed, so the first layer's
// name goes unused.
engine::ParticleSystem& SystemFor(engine::GameObject& root, const char* name) {
    if (root.GetComponent<engine::ParticleSystem>() == nullptr) {
        return *root.AddComponent<engine::ParticleSystem>();
    }
    engine::GameObject* child = root.world().CreateGameObject(name, &root.transform());
    return *child->AddComponent<engine::ParticleSystem>();
}

} // namespace

engine::ParticleSystem& AddLayer(engine::GameObject& root, const ParticleLayer& layer) {
    engine::ParticleSystem& system = SystemFor(root, layer.name);
    auto& main = system.main();
    main.loop = false;
    main.playOnAwake = true;
    main.startDelay = layer.delay;
    main.duration = 0.1f;
    main.startLifetime = {layer.lifetime.x, layer.lifetime.y};
    main.startSpeed = {layer.speed.x, layer.speed.y};
    main.startSize = {layer.size.x, layer.size.y};
    main.startRotation = {layer.rotation.x, layer.rotation.y};
    main.startColor = {layer.colorA, layer.colorB};
    main.gravityModifier = layer.gravity;
    main.simulationSpace = engine::ParticleSimulationSpace::World;
    // Leaves room for twice the burst, with a floor for small layers: 20 particles give 40, while
    // 5 give 16 instead of 10.
    main.maxParticles = std::max(layer.count * 2, 16);

    auto& emission = system.emission();
    // With no continuous rate, the burst at time zero is the sole source of particles, and the
    // short duration does not cut the count.
    emission.rateOverTime = 0.0f;
    emission.bursts = {{.time = 0.0f, .count = static_cast<float>(layer.count)}};

    auto& shape = system.shape();
    shape.shapeType = layer.shape;
    shape.radius = layer.radius;
    shape.angle = layer.angle;
    shape.rotation = layer.shapeRotation;
    shape.boxSize = layer.boxSize;

    // An end size of 1 means no change, so the size module is left as it was.
    if (layer.endSize != 1.0f) {
        system.sizeOverLifetime().enabled = true;
        system.sizeOverLifetime().size = engine::LifetimeCurve(1.0f, layer.endSize);
    }
    // The gradient stays white and moves just the alpha, which leaves the start colours' hue
    // alone.
    system.colorOverLifetime().enabled = true;
    system.colorOverLifetime().color =
        engine::LifetimeGradient(glm::vec4(1.0f), glm::vec4(1.0f, 1.0f, 1.0f, layer.endAlpha));

    auto& renderer = system.renderer();
    renderer.sharedMaterial = BlendMaterial(layer.additive);
    renderer.sprite = layer.sprite;
    renderer.velocityScale = layer.velocityScale;
    return system;
}

} // namespace content::feedback
