/*
 * Writes through the cached modules have to arrive in the particle system itself, not in a copy,
 * and the cache has to notice when that system is gone.
 */
#include "game/core/ParticleVar.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

TEST(ParticleVar, ChangesReachTheSystemAndItReadsAbsentOnceDestroyed) {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("sparks");
    auto* system = object->AddComponent<engine::ParticleSystem>();
    game::ParticleVar cached(*system);

    cached.mainModule->startLifetime = {0.25f, 0.25f};
    cached.emissionModule->rateOverTime = 40.0f;
    EXPECT_FLOAT_EQ(system->main().startLifetime.max, 0.25f);
    EXPECT_FLOAT_EQ(system->emission().rateOverTime.max, 40.0f);
    EXPECT_TRUE(cached.present());

    // The cache does not keep the system alive, so check present() before using its modules.
    world.DestroyImmediate(object);
    EXPECT_FALSE(cached.present());
}

} // namespace
