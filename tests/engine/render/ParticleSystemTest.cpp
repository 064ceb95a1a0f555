/*
 * Steps particle systems in a world without a renderer and checks counts, lifetimes, curves and
 * velocities. The fixture fixes the frame rate and hands out quiet systems that emit nothing by
 * themselves; a test then adds a burst, a rate or a direct Emit, advances whole frames and
 * inspects the particles. Settings are changed before the first step or Emit, because they shape
 * the particles spawned there. Expected numbers come from frames divided by 60.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace {

using engine::ParticleSystem;

// Headless, 60 frames per second: particles simulate without any renderer.
class Particles : public ::testing::Test {
protected:
    // The frame counts in the tests rely on this: one StepFixed is 1/60 s, so 30 frames are 0.5 s.
    Particles() { engine::Time::SetTargetFrameRate(60); }

    // Gives a short, non-looping system with a fixed seed and no rate, so that particles appear
    // only where a test asks for them. The reference points into the fixture's world and must not
    // outlive it.
    ParticleSystem& AddSystem(engine::Transform* parent = nullptr) {
        engine::GameObject* object = world.CreateGameObject("Effect", parent);
        auto* system = object->AddComponent<ParticleSystem>();
        system->randomSeed = 42;
        system->main().loop = false;
        system->main().duration = 0.2f;
        system->main().startLifetime = 0.5f;
        system->emission().rateOverTime = 0.0f;
        return *system;
    }

    engine::World world;
};

TEST_F(Particles, ABurstSpawnsItsCountAndDiesAfterItsLifetime) {
    ParticleSystem& burst = AddSystem();
    burst.emission().bursts.push_back({0.0f, 25.0f, 1, 0.01f, 1.0f});

    world.StepFixed();
    EXPECT_EQ(burst.particleCount(), 25);
    // The spawning frame counts towards the lifetime: 1 + 28 frames are 0.483 s, and one more
    // reaches 0.5 s.
    world.StepFixed(28);
    EXPECT_EQ(burst.particleCount(), 25) << "29 frames is less than 0.5 s";
    EXPECT_TRUE(burst.IsAlive());
    world.StepFixed();
    EXPECT_EQ(burst.particleCount(), 0) << "30 frames of 1/60 s is the 0.5 s lifetime";
    EXPECT_FALSE(burst.IsAlive());
    EXPECT_FALSE(burst.isPlaying());
}

TEST_F(Particles, ARateEmitsThatManyParticlesPerSecond) {
    ParticleSystem& stream = AddSystem();
    stream.main().duration = 1.0f;
    // Living longer than the 1.5 s run, no particle dies, so the count equals the number emitted.
    // The tolerance of one allows for a particle falling on a frame edge.
    stream.main().startLifetime = 5.0f;
    stream.emission().rateOverTime = 30.0f;
    world.StepFixed(60);
    EXPECT_NEAR(stream.particleCount(), 30, 1);
    world.StepFixed(30);
    EXPECT_NEAR(stream.particleCount(), 30, 1) << "no emission after a non-looping duration";
}

TEST_F(Particles, RateMultipliersScaleTheEmission) {
    ParticleSystem& stream = AddSystem();
    stream.main().duration = 1.0f;
    stream.main().startLifetime = 5.0f;
    stream.emission().rateOverTime = 1.0f;
    // The multiplier applies on top of the base rate: 1 × 20 per second over a 1 s duration gives
    // about 20.
    stream.emission().rateOverTime.multiplier = 20.0f;
    world.StepFixed(60);
    EXPECT_NEAR(stream.particleCount(), 20, 1);
}

TEST_F(Particles, ALoopingSystemRepeatsItsBurstEveryDuration) {
    ParticleSystem& loop = AddSystem();
    loop.main().loop = true;
    loop.main().duration = 0.5f;
    loop.main().startLifetime = 10.0f;
    loop.emission().bursts.push_back({0.0f, 4.0f, 1, 0.01f, 1.0f});
    // Sixty frames reach exactly 1.0 s; the 61st is needed to play the third burst. The 10 s
    // lifetime keeps the earlier ones counted, 3 × 4 = 12.
    world.StepFixed(61);
    EXPECT_EQ(loop.particleCount(), 12) << "bursts at 0, 0.5 and 1.0 s";
}

TEST_F(Particles, StoppingEndsEmissionAndClearingRemovesParticles) {
    ParticleSystem& stream = AddSystem();
    stream.main().loop = true;
    stream.main().startLifetime = 10.0f;
    stream.emission().rateOverTime = 60.0f;
    world.StepFixed(10);
    const int before = stream.particleCount();
    // Without arguments Stop ends emission but leaves existing particles, which live for 10 s and
    // so cannot expire during the next ten frames.
    stream.Stop();
    world.StepFixed(10);
    EXPECT_EQ(stream.particleCount(), before);
    EXPECT_TRUE(stream.IsAlive()) << "its particles still live";
    stream.Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(stream.IsAlive());
}

TEST_F(Particles, EmitWorksOnAStoppedSystemAndRespectsTheMaximum) {
    ParticleSystem& sparks = AddSystem();
    // Set after the component is added, so the test relies on the flag being read no earlier than
    // the first step.
    sparks.main().playOnAwake = false;
    sparks.main().maxParticles = 8;
    world.StepFixed();
    EXPECT_FALSE(sparks.isPlaying());
    // Emit bypasses the play state but not the limit: of the 20 requested, 12 are dropped.
    sparks.Emit(20);
    EXPECT_EQ(sparks.particleCount(), 8);
    EXPECT_TRUE(sparks.IsAlive());
}

TEST_F(Particles, AParentIsAliveWhileAChildIs) {
    ParticleSystem& parent = AddSystem();
    ParticleSystem& child = AddSystem(&parent.transform());
    // Passing false confines the call to the parent, so the child can still emit. IsAlive without
    // an argument includes children, which is why the two parent checks below differ.
    parent.Stop(false, engine::ParticleStopBehavior::StopEmittingAndClear);
    child.main().startLifetime = 2.0f;
    child.Emit(3);
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive());
    parent.Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent.IsAlive());
}

TEST_F(Particles, DeactivatingClearsAndReactivatingPlaysAgain) {
    ParticleSystem& burst = AddSystem();
    burst.emission().bursts.push_back({0.0f, 5.0f, 1, 0.01f, 1.0f});
    // 40 frames are 0.67 s, past the 0.5 s lifetime. The first run must be over, or its particles
    // could be mistaken for those of the second.
    world.StepFixed(40);
    ASSERT_FALSE(burst.IsAlive());
    burst.gameObject().SetActive(false);
    burst.gameObject().SetActive(true);
    world.StepFixed();
    EXPECT_EQ(burst.particleCount(), 5);
}

TEST_F(Particles, SizeAndColourFollowTheirLifetimeCurves) {
    ParticleSystem& fade = AddSystem();
    fade.main().startLifetime = 1.0f;
    fade.main().startSize = 2.0f;
    fade.sizeOverLifetime().enabled = true;
    fade.sizeOverLifetime().size = {1.0f, 0.0f};
    fade.colorOverLifetime().enabled = true;
    fade.colorOverLifetime().color = {glm::vec4(1.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)};
    fade.Emit(1);
    // 15 frames are a quarter of the 1 s lifetime. Both curves fall from 1 to 0, so they stand at
    // 0.75: size 2 × 0.75 = 1.5 and alpha 0.75.
    world.StepFixed(15);
    const engine::Particle& particle = fade.particles().front();
    EXPECT_NEAR(fade.CurrentSize(particle), 1.5f, 1e-3f);
    EXPECT_NEAR(fade.CurrentColor(particle).w, 0.75f, 1e-3f);
}

TEST_F(Particles, GravityPullsParticlesDownInTheWorld) {
    ParticleSystem& falling = AddSystem();
    falling.main().startSpeed = 0.0f;
    falling.main().gravityModifier = 1.0f;
    falling.main().startLifetime = 5.0f;
    falling.main().simulationSpace = engine::ParticleSimulationSpace::World;
    // The quarter turn about z separates world down from local down: gravity applied in the
    // system's own axes would show up as velocity along x.
    falling.transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    falling.Emit(1);
    world.StepFixed(60);
    const glm::vec3 velocity = falling.particles().front().velocity;
    EXPECT_NEAR(velocity.y, -9.81f, 0.01f);
    EXPECT_NEAR(velocity.x, 0.0f, 1e-4f);
}

TEST_F(Particles, AConeSendsParticlesAlongItsAxisWithinItsAngle) {
    ParticleSystem& cone = AddSystem();
    cone.shape().shapeType = engine::ParticleShapeType::Cone;
    cone.shape().angle = 20.0f;
    cone.main().startSpeed = 1.0f;
    cone.Emit(200);
    for (const engine::Particle& particle : cone.particles()) {
        // The system is not rotated, so its axis is +z, and the z of a unit direction is the
        // cosine of its angle to that axis.
        const float angle = glm::degrees(std::acos(glm::normalize(particle.velocity).z));
        ASSERT_LE(angle, 20.0f + 1e-3f);
    }
}

TEST_F(Particles, TrailsKeepPointsOnlyForTheirShareOfTheLifetime) {
    ParticleSystem& streak = AddSystem();
    streak.main().startLifetime = 2.0f;
    streak.main().startSpeed = 6.0f;
    streak.trails().enabled = true;
    streak.trails().lifetime = 0.25f;
    streak.trails().minVertexDistance = 0.01f;
    streak.Emit(1);
    // One second is twice the 0.5 s a trail point may last, so old points must have been dropped
    // while the particle itself still lives.
    world.StepFixed(60);
    const engine::Particle& particle = streak.particles().front();
    ASSERT_FALSE(particle.trail.empty());
    EXPECT_LE(particle.trailAges.front(), 0.5f + 1e-4f) << "0.25 of a 2 s lifetime";
    // At speed 6 the oldest point lies at most 6 × 0.5 = 3 behind. The extra 0.11 covers one frame
    // of travel, 6 / 60 = 0.1, and rounding.
    EXPECT_LE(glm::distance(particle.trail.front(), particle.position), 3.0f + 0.11f);
}

TEST_F(Particles, TheSameSeedGivesTheSameParticles) {
    ParticleSystem& first = AddSystem();
    ParticleSystem& second = AddSystem();
    for (ParticleSystem* system : {&first, &second}) {
        system->randomSeed = 9;
        // The speed pair and the sphere shape give the seed something to decide. Exact equality
        // below then needs both systems to draw their random numbers in the same order.
        system->main().startSpeed = {1.0f, 5.0f};
        system->shape().shapeType = engine::ParticleShapeType::Sphere;
    }
    first.Emit(10);
    second.Emit(10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(first.particles()[static_cast<size_t>(i)].velocity,
                  second.particles()[static_cast<size_t>(i)].velocity);
    }
}

} // namespace
