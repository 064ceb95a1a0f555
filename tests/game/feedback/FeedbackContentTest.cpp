/*
 * Checks the feedback content as data: the sample values of the sound clips, the particle effects,
 * the assembled effects object and the pictures on its reactions. The clips are read straight from
 * their sample buffers, so those tests need no world, while the effects and the effects object are
 * built in the fixture's world. The parameterised suites take one case per clip and one per effect
 * in the list, so a failure points at a single clip or builder. Effects are stepped through
 * simulated frames and must both emit and finish.
 */
#include "content/feedback/EmojiBillboard.h"
#include "content/feedback/FeedbackClips.h"
#include "content/feedback/FeedbackObjects.h"
#include "content/feedback/FeedbackTuning.h"
#include "content/feedback/ParticleEffects.h"
#include "engine/audio/Synth.h"
#include "engine/core/Templates.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "game/feedback/FX.h"
#include "game/feedback/FeedbackFixture.h"

#include <cmath>
#include <functional>
#include <set>
#include <string>

namespace {

using content::feedback::Clips;
using feedback_test::FeedbackTest;

class EveryClip : public ::testing::TestWithParam<size_t> {};

TEST_P(EveryClip, IsAudibleShortAndNormalised) {
    // at() throws on an index past the list instead of reading beyond it, and the null check stops
    // the case before the samples are touched.
    const engine::AudioClipPtr clip = Clips().All().at(GetParam());
    ASSERT_NE(clip, nullptr);
    const engine::Synth::Samples& samples = clip->samples();
    // Loops are recognised by being the same clip object as the two run clips, not by name. They
    // may last up to 1.5 s, other clips must stay under 1 s.
    const bool loop = clip == Clips().normalRun || clip == Clips().fastRun;
    // The peak has to lie above 0.5 and at or below 0.96, so a clip that reaches full scale at 1.0
    // fails. The RMS floor catches what the peak can't: one loud spike in near silence passes the
    // first check but averages out to almost nothing.
    EXPECT_GT(engine::Synth::Peak(samples), 0.5f) << clip->name();
    EXPECT_LE(engine::Synth::Peak(samples), 0.96f) << clip->name();
    EXPECT_GT(engine::Synth::Rms(samples), 0.02f) << clip->name();
    EXPECT_LT(clip->length(), loop ? 1.5f : 1.0f) << clip->name();
}

// The range is taken from the clip list itself, so a clip added there gets its own case without a
// change here.
INSTANTIATE_TEST_SUITE_P(Content, EveryClip, ::testing::Range(size_t{0}, Clips().All().size()));

TEST(FeedbackClips, VariantsSoundDifferentAndLoopsRepeatCleanly) {
    // A set drops duplicates, so two clips sharing a name leave it smaller than the list.
    std::set<std::string> names;
    for (const auto& clip : Clips().All()) {
        names.insert(clip->name());
    }
    EXPECT_EQ(names.size(), Clips().All().size());
    // Compares each pair of slaps once: with three variants that is 0-1, 0-2 and 1-2. The vectors
    // are compared by content, so the same sound stored twice under two names still fails.
    for (size_t a = 0; a < Clips().slaps.size(); ++a) {
        for (size_t b = a + 1; b < Clips().slaps.size(); ++b) {
            EXPECT_NE(Clips().slaps[a]->samples(), Clips().slaps[b]->samples());
        }
    }
    EXPECT_LT(Clips().fastRun->length(), Clips().normalRun->length());
    for (const auto& loop : {Clips().normalRun, Clips().fastRun}) {
        // A loop that stops far from zero can click where playback jumps back to its start, so the
        // last sample must be within 0.02 of silence.
        EXPECT_LT(std::abs(loop->samples().back()), 0.02f) << loop->name();
    }
}

struct EffectCase {
    const char* name;
    // A std::function lets plain builders and lambdas that fill in an extra argument share one
    // table.
    std::function<void(engine::GameObject&)> build;
};

// GoogleTest finds this overload by argument type and prints the name in failures instead of the
// raw bytes of the struct.
void PrintTo(const EffectCase& row, std::ostream* out) {
    *out << row.name;
}

class EveryEffect : public FeedbackTest, public ::testing::WithParamInterface<EffectCase> {};

// A pooled effect must end by itself, or it never returns to its pool.
TEST_P(EveryEffect, BurstsOnEnableAndEndsByItself) {
    engine::GameObject* effect = world.CreateGameObject(GetParam().name);
    // Built while inactive, as a pooled effect waits, so that the SetActive(true) below is what
    // has to set off the burst.
    effect->SetActive(false);
    GetParam().build(*effect);
    auto* system = effect->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(system, nullptr);
    effect->SetActive(true);
    Frames(3);
    // Summed over the layers, because an effect passes as long as one of them emits; a layer
    // without particles is no failure.
    int particles = 0;
    for (const auto* layer : effect->GetComponentsInChildren<engine::ParticleSystem>()) {
        particles += layer->particleCount();
    }
    EXPECT_GT(particles, 0);
    // 180 more frames, so the effect has 183 in all to run out.
    Seconds(3.0f);
    EXPECT_FALSE(system->IsAlive());
}

INSTANTIATE_TEST_SUITE_P(
    Content, EveryEffect,
    ::testing::Values(EffectCase{"slap", content::feedback::BuildSlapBurst},
                      EffectCase{"uppercut", content::feedback::BuildUppercutHit},
                      EffectCase{"fever", content::feedback::BuildFeverHit},
                      EffectCase{"bullet", content::feedback::BuildBulletSparks},
                      EffectCase{"boss kick", content::feedback::BuildBossKickFlash},
                      EffectCase{"landing", content::feedback::BuildLandingDust},
                      EffectCase{"body slam", content::feedback::BuildBodySlam},
                      EffectCase{"poof", content::feedback::BuildRevivePuff},
                      EffectCase{"booster", content::feedback::BuildBoosterFlash},
                      EffectCase{"confetti",
                                 [](engine::GameObject& root) {
                                     // This builder takes a second argument, so a lambda adapts it
                                     // to the table's signature; the jet below does the same.
                                     content::feedback::BuildConfettiBlast(root, 1);
                                 }},
                      EffectCase{"confetti jet", [](engine::GameObject& root) {
                                     content::feedback::BuildDirectionalConfetti(root, 0);
                                 }}));

TEST_F(FeedbackTest, EffectsObjectHoldsTheTunedPoolsAndEveryTemplate) {
    namespace tuning = content::feedback::tuning;
    game::FX& fx = content::feedback::BuildFX(world);
    EXPECT_EQ(fx.slap1.parent->childCount(), tuning::SLAP_HIT_POOL);
    EXPECT_EQ(fx.slap0.parent->childCount(), tuning::UPPERCUT_HIT_POOL);
    EXPECT_EQ(fx.cfxrHitRed.parent->childCount(), tuning::FEVER_HIT_POOL);
    EXPECT_EQ(fx.bulletHitPS.particles.size(), size_t{tuning::BULLET_HIT_POOL});
    EXPECT_EQ(fx.mainSource.parent->childCount(), tuning::FEEDBACK_VOICES);
    EXPECT_FALSE(fx.cfxrHitB->activeSelf());
    // The single poof name is wrapped in a vector so that one loop can walk all three lists.
    for (const auto& names : {fx.confettiBlastPrefabs, fx.confettiDirectionalPrefabs,
                              std::vector<std::string>{fx.poofPrefab}}) {
        for (const std::string& name : names) {
            // The effects object holds these as names, so a wrong one would compile and only show
            // when it is looked up.
            EXPECT_NE(engine::Templates::Find(name), nullptr) << name;
        }
    }
    EXPECT_EQ(fx.laughterClips.size(), size_t{tuning::LAUGH_VARIANTS});
    EXPECT_EQ(fx.defaultSlap._Clip, Clips().slaps.front());
}

// The reactions are emoji; without the colour emoji font they would be clear squares.
TEST_F(FeedbackTest, EveryReactionShowsAPicture) {
    game::FX& fx = content::feedback::BuildFX(world);
    for (const auto& parent :
         {fx.reactionsParent, fx.missReactionsParent, fx.laughReactionParent}) {
        for (const engine::Transform* reaction : parent->children()) {
            const auto* renderer = reaction->gameObject().GetComponent<engine::MeshRenderer>();
            ASSERT_NE(renderer, nullptr);
            const engine::Texture& picture = *renderer->sharedMaterial()->texture;
            EXPECT_GT(picture.width(), 32) << reaction->gameObject().name;
            int opaque = 0;
            // Pixels are four bytes with alpha last, hence the start at 3 and the step of 4. For a
            // 64 by 64 picture more than 1024 of its 4096 pixels must have an alpha above 200.
            for (size_t alpha = 3; alpha < picture.pixels().size(); alpha += 4) {
                opaque += picture.pixels()[alpha] > 200 ? 1 : 0;
            }
            EXPECT_GT(opaque, picture.width() * picture.height() / 4)
                << reaction->gameObject().name;
        }
    }
}

} // namespace
