#pragma once

#include "engine/core/Component.h"
#include "engine/mesh/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleCurves.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <random>
#include <vector>

namespace engine {

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShapeType { Cone, Sphere, Hemisphere, Box };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
// The look of a particle without a texture.
enum class ParticleSprite { SoftDisc, HardDisc, Square, Star };

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 startColor{1.0f};
    float startSize = 1.0f;
    float rotation = 0.0f;
    float lifetime = 1.0f;
    float age = 0.0f;
    // Older points first; in the system's simulation space.
    std::vector<glm::vec3> trail;
    std::vector<float> trailAges;
};

// Particles emitted over time and in bursts, moved by their speed and gravity, drawn as
// camera-facing billboards. The simulation runs in Update, with or without a renderer, so
// counts and lifetimes are the same headless.
class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool playOnAwake = true;
        float startDelay = 0.0f;
        MinMaxCurve startLifetime{5.0f};
        MinMaxCurve startSpeed{5.0f};
        MinMaxCurve startSize{1.0f};
        // Degrees about the view direction.
        MinMaxCurve startRotation{0.0f};
        MinMaxGradient startColor{glm::vec4(1.0f)};
        // Times the world's gravity of 9.81 downwards; every particle falls by the middle of
        // the range.
        MinMaxCurve gravityModifier{0.0f};
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
        int maxParticles = 1000;
        bool useUnscaledTime = false;
    };

    struct Burst {
        float time = 0.0f;
        MinMaxCurve count{30.0f};
        // 0 repeats for the whole duration.
        int cycleCount = 1;
        // Seconds between repeats, at least 0.01.
        float repeatInterval = 0.01f;
        float probability = 1.0f;
    };

    struct EmissionModule {
        bool enabled = true;
        // Particles per second.
        MinMaxCurve rateOverTime{10.0f};
        std::vector<Burst> bursts;
    };

    struct ShapeModule {
        bool enabled = true;
        ParticleShapeType shapeType = ParticleShapeType::Cone;
        // Degrees from the cone's axis (the shape's local +z).
        float angle = 25.0f;
        float radius = 1.0f;
        glm::vec3 boxSize{1.0f};
        glm::vec3 position{0.0f};
        // Euler degrees, applied as transforms are.
        glm::vec3 rotation{0.0f};
        // 0 keeps the shape's direction, 1 sends each particle a random way.
        float randomizeDirection = 0.0f;
    };

    struct TrailModule {
        bool enabled = false;
        // A fraction of the particle's lifetime.
        float lifetime = 0.3f;
        float minVertexDistance = 0.2f;
        // Times the particle's size, at the head and at the tail.
        float widthAtHead = 1.0f;
        float widthAtTail = 0.0f;
        // Times the particle's colour; alpha fades towards the tail.
        glm::vec4 colorAtTail{1.0f, 1.0f, 1.0f, 0.0f};
        bool dieWithParticles = true;
    };

    struct SizeOverLifetimeModule {
        bool enabled = false;
        LifetimeCurve size;
    };

    struct ColorOverLifetimeModule {
        bool enabled = false;
        LifetimeGradient color;
    };

    struct RendererModule {
        std::shared_ptr<Material> sharedMaterial;
        std::shared_ptr<Material> trailMaterial;
        ParticleSprite sprite = ParticleSprite::SoftDisc;
        // Stretches billboards along their velocity by speed × this; 0 keeps them square.
        float velocityScale = 0.0f;
        // This system's own copy of the material: the first call copies the shared one.
        Material& material();

    private:
        bool ownsMaterial_ = false;
    };

    ParticleSystem();

    MainModule& main() { return main_; }
    EmissionModule& emission() { return emission_; }
    ShapeModule& shape() { return shape_; }
    TrailModule& trails() { return trails_; }
    SizeOverLifetimeModule& sizeOverLifetime() { return sizeOverLifetime_; }
    ColorOverLifetimeModule& colorOverLifetime() { return colorOverLifetime_; }
    RendererModule& renderer() { return renderer_; }
    const MainModule& main() const { return main_; }
    const TrailModule& trails() const { return trails_; }
    const RendererModule& renderer() const { return renderer_; }
    const SizeOverLifetimeModule& sizeOverLifetime() const { return sizeOverLifetime_; }
    const ColorOverLifetimeModule& colorOverLifetime() const { return colorOverLifetime_; }

    // Starts from the beginning of the duration, also on child systems when asked.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits now at the shape, playing or not.
    void Emit(int count);
    // Advances the simulation, as a frame of `seconds` would.
    void Simulate(float seconds);

    // A system that plays on awake counts as playing from the moment it is enabled.
    bool isPlaying() const { return playing_ || awaitingAwakePlay(); }
    bool isEmitting() const;
    bool isStopped() const { return !isPlaying() && particles_.empty(); }
    // Playing or holding live particles, here or (when asked) on a child system.
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle of the duration.
    float time() const { return cycleTime_; }

    const std::vector<Particle>& particles() const { return particles_; }
    // The size and colour a particle shows now, after the over-lifetime modules.
    float CurrentSize(const Particle& particle) const;
    glm::vec4 CurrentColor(const Particle& particle) const;
    // Maps the simulation space to the world.
    glm::mat4 simulationToWorld() const;
    // The world-space box around the live particles.
    Bounds bounds() const;

    // Per-system random stream, so particles never draw from the game's generator.
    std::uint32_t randomSeed = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> SystemsBelow(bool withChildren) const;
    void AgeParticles(float seconds);
    bool awaitingAwakePlay() const { return awakePlayPending_ && main_.playOnAwake; }
    void EmitOverWindow(float from, float to);
    // Emits `count` particles born evenly from `oldestAge` seconds ago up to `youngestAge`.
    void EmitAged(int count, float oldestAge, float youngestAge);
    void EmitBursts(float from, float to);
    void EmitOne(const glm::mat4& emitterToSimulation, const glm::mat3& emitterRotation);
    void ShapePoint(glm::vec3& position, glm::vec3& direction);
    void RecordTrail(Particle& particle, float seconds) const;
    float trailLifetime(const Particle& particle) const;
    float Random01();
    glm::vec3 RandomUnitVector();

    MainModule main_;
    EmissionModule emission_;
    ShapeModule shape_;
    TrailModule trails_;
    SizeOverLifetimeModule sizeOverLifetime_;
    ColorOverLifetimeModule colorOverLifetime_;
    RendererModule renderer_;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool awakePlayPending_ = false;
    float playTime_ = 0.0f;
    float cycleTime_ = 0.0f;
    float emissionRemainder_ = 0.0f;
    // The emission clock at the end of the step being simulated.
    float emissionEnd_ = 0.0f;
    std::mt19937 random_;
    bool randomSeeded_ = false;
};

} // namespace engine
