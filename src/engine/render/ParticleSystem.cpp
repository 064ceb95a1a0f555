/*
 * Runs a particle emitter step by step. Each step first ages, moves and removes live particles,
 * then, while the system plays, turns the elapsed slice of its clock into new ones, from a steady
 * rate and from bursts. Both go through EmitAged to Emit, which caps the count, and EmitOne, which
 * draws the start values. Enabling only marks a pending start that the next step resolves.
 * Positions stay in the simulation space until simulationToWorld maps them out. Each system draws
 * from its own generator, so changing the order of draws changes what a fixed seed produces.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderRegistry.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

constexpr float GRAVITY = 9.81f;
// Lifetimes are sums of float frame times; 30 frames of 1/60 must reach 0.5.
constexpr float AGE_TOLERANCE = 1e-5f;
// A floor is needed because the cycle arithmetic divides by the duration and takes remainders of
// it.
constexpr float MIN_DURATION = 0.01f;
constexpr float MIN_BURST_INTERVAL = 0.01f;

// One sequence serves all systems without a seed of their own, so the seed a system gets depends
// on the order in which they first draw.
std::uint32_t NextAutomaticSeed() {
    static std::uint32_t next = 0x5eed;
    next = next * 1664525u + 1013904223u;
    return next;
}

glm::mat4 EulerMatrix(glm::vec3 degrees) {
    return glm::mat4_cast(EulerToQuat(degrees));
}

} // namespace

// The copy replaces sharedMaterial in this module only, so edits through the returned reference do
// not reach other holders of the old pointer. With no material set, a new one is made instead.
Material& ParticleSystem::RendererModule::material() {
    if (!ownsMaterial_) {
        sharedMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial)
                                        : std::make_shared<Material>("Particle");
        ownsMaterial_ = true;
    }
    return *sharedMaterial;
}

ParticleSystem::ParticleSystem() = default;

// Seeding waits for the first draw, so a randomSeed set after construction still counts; changing
// it after that draw has no effect. Zero asks for an automatic seed.
float ParticleSystem::Random01() {
    if (!randomSeeded_) {
        random_.seed(randomSeed != 0 ? randomSeed : NextAutomaticSeed());
        randomSeeded_ = true;
    }
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_);
}

// A uniform height and a uniform angle cover the sphere evenly, because slices of equal height
// have equal surface area. The max keeps rounding from putting a negative number under the root.
glm::vec3 ParticleSystem::RandomUnitVector() {
    const float z = Random01() * 2.0f - 1.0f;
    const float angle = Random01() * glm::two_pi<float>();
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

std::vector<ParticleSystem*> ParticleSystem::SystemsBelow(bool withChildren) const {
    if (!withChildren) {
        return {const_cast<ParticleSystem*>(this)};
    }
    return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

// A system that is already playing carries on undisturbed. Otherwise the clocks and the fractional
// particle are reset, but particles still alive are kept.
void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : SystemsBelow(withChildren)) {
        system->awakePlayPending_ = false;
        if (system->playing_) {
            continue;
        }
        system->playing_ = true;
        system->playTime_ = 0.0f;
        system->cycleTime_ = 0.0f;
        system->emissionRemainder_ = 0.0f;
    }
}

// Without clearing, live particles remain and Simulate goes on ageing them until their lifetimes
// run out.
void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* system : SystemsBelow(withChildren)) {
        system->playing_ = false;
        system->awakePlayPending_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
            system->particles_.clear();
        }
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : SystemsBelow(withChildren)) {
        system->particles_.clear();
    }
}

bool ParticleSystem::isEmitting() const {
    if (awaitingAwakePlay()) {
        return true;
    }
    if (!playing_) {
        return false;
    }
    // A one-shot system past its duration stops emitting here, yet counts as playing until its
    // last particle is gone.
    return main_.loop || playTime_ - main_.startDelay < std::max(MIN_DURATION, main_.duration);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const ParticleSystem* system : SystemsBelow(withChildren)) {
        if (system->isPlaying() || !system->particles_.empty()) {
            return true;
        }
    }
    return false;
}

void ParticleSystem::OnEnable() {
    RenderRegistry::Add(world().GetService<RenderRegistry>().particleSystems, this);
    // Played on the next step rather than now, so settings made right after AddComponent
    // (playOnAwake among them) still count.
    awakePlayPending_ = true;
}

void ParticleSystem::OnDisable() {
    RenderRegistry::Remove(world().GetService<RenderRegistry>().particleSystems, this);
    playing_ = false;
    awakePlayPending_ = false;
    particles_.clear();
}

void ParticleSystem::Update() {
    Simulate(main_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Simulate(float seconds) {
    seconds = std::max(0.0f, seconds);
    if (awakePlayPending_) {
        // The flag is spent even when playOnAwake is off, so switching that on later does not
        // start the system. Each system resolves its own flag, hence Play(false).
        awakePlayPending_ = false;
        if (main_.playOnAwake) {
            Play(false);
        }
    }
    // Ageing comes before emission because EmitAged already gives newborns their age within this
    // step; the other order would age them twice. It also runs while stopped, so leftover
    // particles still expire.
    AgeParticles(seconds);
    if (!playing_) {
        return;
    }
    const float duration = std::max(MIN_DURATION, main_.duration);
    const float before = playTime_ - main_.startDelay;
    playTime_ += seconds;
    const float after = playTime_ - main_.startDelay;
    if (after > 0.0f && emission_.enabled) {
        // Ages are measured back from the end of the step, even if the window closes sooner: with
        // a duration of 5 and a step from 4.9 to 5.1, a one-shot emits up to 5, and its youngest
        // particles are already about 0.1 s old.
        emissionEnd_ = after;
        EmitOverWindow(std::max(0.0f, before), main_.loop ? after : std::min(after, duration));
    }
    // A looping clock wraps, so 12 s into a duration of 5 reads 2; a one-shot holds at its
    // duration.
    cycleTime_ =
        main_.loop ? std::fmod(std::max(0.0f, after), duration) : std::clamp(after, 0.0f, duration);
    // Tested after emission, so particles born in this very step keep the system playing.
    if (!main_.loop && after >= duration && particles_.empty()) {
        playing_ = false;
    }
}

void ParticleSystem::AgeParticles(float seconds) {
    if (particles_.empty()) {
        return;
    }
    glm::vec3 gravity(0.0f, -GRAVITY, 0.0f);
    if (main_.simulationSpace == ParticleSimulationSpace::Local) {
        // Gravity points down in the world, so local simulation needs it turned into the emitter's
        // frame, or a tilted emitter would tilt the fall.
        gravity = glm::inverse(transform().rotation()) * gravity;
    }
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += gravity * main_.gravityModifier.Evaluate(0.5f) * seconds;
        particle.position += particle.velocity * seconds;
        if (trails_.enabled) {
            RecordTrail(particle, seconds);
        }
    }
    std::erase_if(particles_, [](const Particle& particle) {
        return particle.age + AGE_TOLERANCE >= particle.lifetime;
    });
}

float ParticleSystem::trailLifetime(const Particle& particle) const {
    return std::max(0.0f, trails_.lifetime) * particle.lifetime;
}

// Expects the particle to have moved already, since the new point is taken from its current
// position. trail and trailAges are parallel, so each change must be made to both.
void ParticleSystem::RecordTrail(Particle& particle, float seconds) const {
    for (float& age : particle.trailAges) {
        age += seconds;
    }
    const float keep = trailLifetime(particle);
    // Points are appended at the back, so the oldest sit in front and the expired ones form a
    // prefix.
    size_t expired = 0;
    while (expired < particle.trailAges.size() && particle.trailAges[expired] > keep) {
        ++expired;
    }
    particle.trail.erase(particle.trail.begin(), particle.trail.begin() + expired);
    particle.trailAges.erase(particle.trailAges.begin(), particle.trailAges.begin() + expired);
    const float spacing = std::max(0.001f, trails_.minVertexDistance);
    // At speed 5 and 60 steps a second a particle moves about 0.083 per step, so a spacing of 0.2
    // records every third step.
    if (particle.trail.empty() ||
        glm::distance(particle.trail.back(), particle.position) >= spacing) {
        particle.trail.push_back(particle.position);
        particle.trailAges.push_back(0.0f);
    }
}

// Particles born during the frame have already lived the rest of it, so a lifetime counts from
// the moment of birth rather than from the end of the frame.
void ParticleSystem::EmitOverWindow(float from, float to) {
    if (to <= from) {
        return;
    }
    const float rate = std::max(0.0f, emission_.rateOverTime.Evaluate(Random01()));
    // The fraction left over carries into the next step, so low rates still emit: 10 per second
    // over 0.25 s gives 2 particles and leaves 0.5, and the next such step gives 3.
    const float exact = rate * (to - from) + emissionRemainder_;
    const int fromRate = static_cast<int>(std::floor(exact));
    emissionRemainder_ = exact - static_cast<float>(fromRate);
    EmitAged(fromRate, emissionEnd_ - from, emissionEnd_ - to);
    EmitBursts(from, to);
}

// Ages are taken at the middle of equal shares: 4 particles between 0.2 and 0.1 s get 0.1875,
// 0.1625, 0.1375 and 0.1125. Each then moves along its start velocity for that time, without
// gravity.
void ParticleSystem::EmitAged(int count, float oldestAge, float youngestAge) {
    const size_t first = particles_.size();
    Emit(count);
    // Emit may create fewer than asked because of the limit, so the ages are spread over the
    // number that really appeared.
    const size_t emitted = particles_.size() - first;
    for (size_t i = 0; i < emitted; ++i) {
        const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(emitted);
        const float age = std::max(0.0f, glm::mix(oldestAge, youngestAge, share));
        Particle& particle = particles_[first + i];
        particle.age = age;
        particle.position += particle.velocity * age;
    }
}

// Splits the window at cycle boundaries and tests each burst in cycle-local time. With a duration
// of 5, a looping step from 4.9 to 5.1 covers 4.9 to 5 of cycle 0 and 0 to 0.1 of cycle 1, where a
// burst at time 0 fires with an age of 0.1.
void ParticleSystem::EmitBursts(float from, float to) {
    const float duration = std::max(MIN_DURATION, main_.duration);
    const int firstCycle = static_cast<int>(std::floor(from / duration));
    const int lastCycle = static_cast<int>(std::floor(to / duration));
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        const float cycleStart = static_cast<float>(cycle) * duration;
        const float localFrom = std::max(0.0f, from - cycleStart);
        const float localTo = std::min(duration, to - cycleStart);
        for (const Burst& burst : emission_.bursts) {
            const int cycles = burst.cycleCount <= 0 ? 1 << 20 : burst.cycleCount;
            const float interval = std::max(MIN_BURST_INTERVAL, burst.repeatInterval);
            for (int repeat = 0; repeat < cycles; ++repeat) {
                const float at = burst.time + interval * static_cast<float>(repeat);
                // The window includes its start but not its end, so a burst exactly on a step
                // boundary fires once, in the later step.
                if (at >= localTo || at >= duration) {
                    break;
                }
                if (at >= localFrom && Random01() <= burst.probability) {
                    const int count = std::max(
                        0, static_cast<int>(std::lround(burst.count.Evaluate(Random01()))));
                    const float age = emissionEnd_ - (cycleStart + at);
                    EmitAged(count, age, age);
                }
            }
        }
    }
}

void ParticleSystem::Emit(int count) {
    const int limit = QualitySettings::ParticleLimit(main_.maxParticles);
    // Whatever exceeds the free room is dropped, not queued: with a limit of 1000 and 990 alive, a
    // request for 30 emits 10.
    count = std::min(count, std::max(0, limit - particleCount()));
    if (count <= 0) {
        return;
    }
    glm::mat4 emitterToSimulation =
        glm::translate(glm::mat4(1.0f), shape_.position) * EulerMatrix(shape_.rotation);
    glm::mat3 emitterRotation = glm::mat3(EulerMatrix(shape_.rotation));
    // World-space particles take the emitter's transform at birth and no longer follow it.
    // Directions get its rotation only, so its scale spreads the start positions without changing
    // speeds.
    if (main_.simulationSpace == ParticleSimulationSpace::World) {
        const Transform& own = transform();
        emitterToSimulation = own.localToWorldMatrix() * emitterToSimulation;
        emitterRotation = glm::mat3_cast(own.rotation()) * emitterRotation;
    }
    particles_.reserve(particles_.size() + static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        EmitOne(emitterToSimulation, emitterRotation);
    }
}

void ParticleSystem::EmitOne(const glm::mat4& emitterToSimulation,
                             const glm::mat3& emitterRotation) {
    glm::vec3 position(0.0f);
    glm::vec3 direction(0.0f, 0.0f, 1.0f);
    if (shape_.enabled) {
        ShapePoint(position, direction);
    }
    if (shape_.randomizeDirection > 0.0f) {
        const glm::vec3 mixed = glm::mix(direction, RandomUnitVector(),
                                         std::clamp(shape_.randomizeDirection, 0.0f, 1.0f));
        // Mixing nearly opposite directions can give almost zero length, which cannot be
        // normalized, so the shape's direction is kept.
        direction = glm::length(mixed) > 1e-6f ? glm::normalize(mixed) : direction;
    }
    Particle particle;
    particle.position = glm::vec3(emitterToSimulation * glm::vec4(position, 1.0f));
    particle.velocity = emitterRotation * direction * main_.startSpeed.Evaluate(Random01());
    // The lifetime must stay above zero because CurrentSize and CurrentColor divide by it.
    particle.lifetime = std::max(0.001f, main_.startLifetime.Evaluate(Random01()));
    particle.startSize = std::max(0.0f, main_.startSize.Evaluate(Random01()));
    particle.rotation = main_.startRotation.Evaluate(Random01());
    particle.startColor = main_.startColor.Evaluate(Random01());
    if (trails_.enabled) {
        particle.trail.push_back(particle.position);
        particle.trailAges.push_back(0.0f);
    }
    particles_.push_back(std::move(particle));
}

void ParticleSystem::ShapePoint(glm::vec3& position, glm::vec3& direction) {
    switch (shape_.shapeType) {
    case ParticleShapeType::Cone: {
        const float angle = Random01() * glm::two_pi<float>();
        // The square root spreads points evenly over the disc: a draw of 0.25 gives half the
        // radius, which encloses a quarter of the area.
        const float reach = std::sqrt(Random01());
        const glm::vec2 around(std::cos(angle), std::sin(angle));
        position = glm::vec3(around * reach * std::max(0.0f, shape_.radius), 0.0f);
        // Particles lean out by the cone's angle in proportion to how far out they start.
        const float tilt = glm::radians(std::clamp(shape_.angle, 0.0f, 90.0f)) * reach;
        direction = glm::vec3(around * std::sin(tilt), std::cos(tilt));
        break;
    }
    case ParticleShapeType::Sphere:
    case ParticleShapeType::Hemisphere: {
        direction = RandomUnitVector();
        // Mirroring the lower half keeps the spread even and needs no second draw.
        if (shape_.shapeType == ParticleShapeType::Hemisphere && direction.z < 0.0f) {
            direction.z = -direction.z;
        }
        // The cube root does for volume what the square root does for the disc: a draw of 0.125
        // lands at half the radius.
        position = direction * std::cbrt(Random01()) * std::max(0.0f, shape_.radius);
        break;
    }
    case ParticleShapeType::Box: {
        const glm::vec3 unit(Random01() - 0.5f, Random01() - 0.5f, Random01() - 0.5f);
        position = unit * shape_.boxSize;
        direction = {0.0f, 0.0f, 1.0f};
        break;
    }
    }
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    return particle.startSize *
           (sizeOverLifetime_.enabled ? sizeOverLifetime_.size.Evaluate(life) : 1.0f);
}

glm::vec4 ParticleSystem::CurrentColor(const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    return particle.startColor *
           (colorOverLifetime_.enabled ? colorOverLifetime_.color.Evaluate(life) : glm::vec4(1.0f));
}

glm::mat4 ParticleSystem::simulationToWorld() const {
    // World-space particles already hold world positions, so they need no mapping.
    return main_.simulationSpace == ParticleSimulationSpace::Local
               ? transform().localToWorldMatrix()
               : glm::mat4(1.0f);
}

Bounds ParticleSystem::bounds() const {
    const glm::mat4 toWorld = simulationToWorld();
    if (particles_.empty()) {
        return {glm::vec3(toWorld[3]), glm::vec3(0.0f)};
    }
    const glm::vec3 first = glm::vec3(toWorld * glm::vec4(particles_.front().position, 1.0f));
    // Starting at a real particle keeps the world origin out of the box.
    Bounds box{first, glm::vec3(0.0f)};
    for (const Particle& particle : particles_) {
        const glm::vec3 center = glm::vec3(toWorld * glm::vec4(particle.position, 1.0f));
        const glm::vec3 half(CurrentSize(particle) * 0.5f);
        box.Encapsulate(center - half);
        box.Encapsulate(center + half);
    }
    return box;
}

} // namespace engine
