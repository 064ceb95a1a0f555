/*
 * Checks the two kinds of effect pool and the effects that are spawned from templates. Both pools
 * move an effect to the given position and step a counter round their entries. The large one
 * restarts an effect that is still playing, while the small one lets it carry on. Particle ages,
 * compared in frames of 1/60 second, tell the two apart. ParticleDisabler hides an effect once it
 * has finished, which returns it to its pool.
 */
#include "content/feedback/FeedbackObjects.h"
#include "content/feedback/ParticleEffects.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "game/feedback/CounterLargePS.h"
#include "game/feedback/CounterSmallPS.h"
#include "game/feedback/FeedbackFixture.h"
#include "game/feedback/ParticleDisabler.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <string>

namespace {

using feedback_test::FeedbackTest;

class EffectPools : public FeedbackTest {
protected:
    engine::GameObject& Effect(engine::Transform& parent) {
        engine::GameObject* effect = world.CreateGameObject("Slap", &parent);
        // Switched off before the parts are added, so nothing plays until a pool turns the effect
        // on.
        effect->SetActive(false);
        content::feedback::BuildSlapBurst(*effect);
        effect->AddComponent<game::ParticleDisabler>();
        return *effect;
    }

    // The holder's children are the pool, in the order they are played; the world owns them and
    // the pool only points at the parent.
    game::CounterLargePS LargePool(int copies) {
        engine::GameObject* holder = world.CreateGameObject("Pool");
        for (int copy = 0; copy < copies; ++copy) {
            Effect(holder->transform());
        }
        return {.counter = 0, .parent = &holder->transform()};
    }

    // Seconds since the oldest live particle of the effect's own system was born.
    static float OldestParticle(const engine::GameObject& effect) {
        float oldest = 0.0f;
        for (const engine::Particle& particle :
             effect.GetComponent<engine::ParticleSystem>()->particles()) {
            oldest = std::max(oldest, particle.age);
        }
        return oldest;
    }
};

TEST_F(EffectPools, FourthSlapOnAPoolOfThreeRestartsTheFirst) {
    game::CounterLargePS pool = LargePool(3);
    engine::Transform& holder = *pool.parent;
    // The slaps fall on frames 0, 2 and 4, which makes the fourth one fall on frame 6.
    for (int slap = 0; slap < 3; ++slap) {
        pool.Play({static_cast<float>(slap), 1.0f, 0.0f});
        Frames(2);
    }
    pool.Play({3.0f, 1.0f, 0.0f});
    Frames(1);
    engine::GameObject& first = holder.GetChild(0)->gameObject();
    EXPECT_TRUE(first.activeSelf());
    EXPECT_EQ(first.transform().position(), glm::vec3(3.0f, 1.0f, 0.0f));
    // One frame has passed since the restart; without it the particles would be seven frames old.
    EXPECT_LE(OldestParticle(first), 1.5f / 60.0f);
    // The second effect has played since frame 2, so it is five frames old and was not touched by
    // the fourth slap.
    EXPECT_GE(OldestParticle(holder.GetChild(1)->gameObject()), 3.5f / 60.0f);

    pool.Play({4.0f, 1.0f, 0.0f});
    EXPECT_EQ(holder.GetChild(1)->position(), glm::vec3(4.0f, 1.0f, 0.0f));
    // The fifth slap took the second effect, so the third one is next.
    EXPECT_EQ(pool.counter, 2);
}

TEST_F(EffectPools, FinishedEffectsReturnToTheirPool) {
    game::CounterLargePS pool = LargePool(2);
    pool.Play(glm::vec3(0.0f));
    pool.Play(glm::vec3(1.0f));
    Frames(2);
    EXPECT_TRUE(pool.parent->GetChild(0)->gameObject().activeSelf());
    Seconds(1.5f);
    for (const engine::Transform* effect : pool.parent->children()) {
        EXPECT_FALSE(effect->gameObject().activeSelf());
    }
    // A returned effect plays again from the start.
    pool.Play(glm::vec3(2.0f));
    Frames(1);
    EXPECT_GT(pool.parent->GetChild(0)
                  ->gameObject()
                  .GetComponent<engine::ParticleSystem>()
                  ->particleCount(),
              0);
}

TEST_F(EffectPools, SmallPoolLetsAStillPlayingEffectCarryOn) {
    engine::GameObject* holder = world.CreateGameObject("Pool");
    game::CounterSmallPS pool;
    pool.particles.emplace_back(&Effect(holder->transform()));
    pool.Play(glm::vec3(0.0f));
    Frames(4);
    pool.Play({0.0f, 0.0f, 5.0f});
    Frames(1);
    EXPECT_EQ(pool.particles[0]->transform().position(), glm::vec3(0.0f, 0.0f, 5.0f));
    // Four frames before the second call and one after it make five, so the effect was moved
    // without a restart.
    EXPECT_GE(OldestParticle(*pool.particles[0]), 4.5f / 60.0f);
    // With a single entry the counter wraps straight back to 0.
    EXPECT_EQ(pool.counter, 0);
}

TEST_F(EffectPools, EmptyOrBrokenPoolsPlayNothingAndSaySo) {
    const testing_support::LogCapture log;
    game::CounterLargePS noParent;
    noParent.Play(glm::vec3(0.0f));
    game::CounterSmallPS empty;
    empty.Play(glm::vec3(0.0f));
    engine::GameObject* gone = world.CreateGameObject("Gone");
    game::CounterSmallPS stale;
    stale.particles.emplace_back(gone);
    // Removed at once, so the pool's entry is already dead when Play reads it, with no frame in
    // between.
    world.DestroyImmediate(gone);
    stale.Play(glm::vec3(0.0f));
    EXPECT_TRUE(log.Contains("effect pool has no effects"));
    EXPECT_TRUE(log.Contains("effect list is empty"));
    EXPECT_TRUE(log.Contains("no longer exists"));
}

class SpawnedEffect : public FeedbackTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SpawnedEffect, HidesItselfOnceItHasPlayed) {
    // Instantiate finds the effect by name, so the templates have to be registered first.
    content::feedback::RegisterEffectTemplates();
    testing_support::LogCapture log;
    engine::GameObject* effect = engine::Instantiate(GetParam(), glm::vec3(0.0f));
    ASSERT_NE(effect, nullptr);
    Frames(2);
    EXPECT_TRUE(effect->activeSelf());
    // Long enough for the slowest of the listed effects to finish and be hidden.
    Seconds(6.0f);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_FALSE(log.Contains("never disabled"));
}

INSTANTIATE_TEST_SUITE_P(
    Effects, SpawnedEffect,
    ::testing::Values(content::feedback::CONFETTI_BLAST_1, content::feedback::CONFETTI_BLAST_2,
                      content::feedback::CONFETTI_JET_1, content::feedback::CONFETTI_JET_2,
                      content::feedback::REVIVE_POOF, content::feedback::PLAYER_FROST));

} // namespace
