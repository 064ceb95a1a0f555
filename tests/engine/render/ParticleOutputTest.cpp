/*
 * Renders particle effects through the GL fixture and compares the centre pixel with a colour
 * worked out by hand. The camera stands at the origin looking along +z with the effect straight
 * ahead, and the system is configured before the first Draw. Particles get no start speed, so the
 * tests cover colour, batching, lifetime and fog rather than motion.
 */
#include "GlFixture.h"
#include "engine/render/ParticleSystem.h"

namespace {

using render_test::Near;

using ParticleOutput = render_test::GlFixture;

TEST_F(ParticleOutput, ABurstIsDrawnAsCameraFacingQuadsUntilItDies) {
    AddCamera({0, 0, 0}, {0, 0, 0}, {0, 0, 0, 1});
    engine::GameObject* effect = world.CreateGameObject("Effect");
    effect->transform().SetPosition({0, 0, 5});
    auto* burst = effect->AddComponent<engine::ParticleSystem>();
    burst->main().loop = false;
    burst->main().duration = 0.1f;
    burst->main().startSpeed = 0.0f;
    burst->main().startSize = 2.0f;
    burst->main().startLifetime = 0.1f;
    burst->main().startColor = glm::vec4(1.0f, 0.5f, 0.0f, 1.0f);
    // With the rate at zero the burst is the only source, so the particle count can be exact.
    burst->emission().rateOverTime = 0.0f;
    burst->emission().bursts.push_back({0.0f, 3.0f, 1, 0.01f, 1.0f});
    burst->renderer().sprite = engine::ParticleSprite::Square;
    Draw();
    EXPECT_TRUE(Near(Pixel(width / 2, height / 2), {255, 128, 0, 255}, 2));
    EXPECT_EQ(renderer->stats().particles, 3);
    EXPECT_EQ(renderer->stats().drawCalls, 1) << "one batch for the material";
    // Seven draws in all must outlast the 0.1 s lifetime, so that the centre is black background
    // again.
    for (int frame = 0; frame < 6; ++frame) {
        Draw();
    }
    EXPECT_TRUE(Near(Pixel(width / 2, height / 2), {0, 0, 0, 255}, 1));
}

// Halfway into the fog a particle keeps half its colour; an additive one fades to nothing
// rather than adding the fog's colour.
TEST_F(ParticleOutput, FogFadesParticlesAndAdditiveOnesToNothing) {
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogColor = {0.0f, 0.0f, 1.0f, 1.0f};
    engine::RenderSettings::fogStartDistance = 50.0f;
    engine::RenderSettings::fogEndDistance = 80.0f;
    const struct {
        const char* blend;
        bool additive;
        // At distance 65 the fog share is (65 - 50) / (80 - 50) = 0.5. Blending leaves half red
        // plus half blue; adding puts half red on black and no blue.
        glm::ivec4 seen;
    } cases[] = {{"blended", false, {128, 0, 128, 255}}, {"additive", true, {128, 0, 0, 255}}};
    for (const auto& [blend, additive, seen] : cases) {
        SCOPED_TRACE(blend);
        engine::GameObject* camera = &AddCamera({0, 0, 0}, {0, 0, 0}, {0, 0, 0, 1}).gameObject();
        engine::GameObject* effect = world.CreateGameObject("Effect");
        effect->transform().SetPosition({0, 0, 65});
        auto* glow = effect->AddComponent<engine::ParticleSystem>();
        glow->main().startSpeed = 0.0f;
        glow->main().startSize = 40.0f;
        glow->main().startLifetime = 5.0f;
        glow->main().startColor = glm::vec4(1.0f, 0.0f, 0.0f, 1.0f);
        glow->emission().rateOverTime = 0.0f;
        glow->emission().bursts.push_back({0.0f, 1.0f, 1, 0.01f, 1.0f});
        glow->renderer().sprite = engine::ParticleSprite::Square;
        glow->renderer().material().additive = additive;
        Draw();
        EXPECT_TRUE(Near(Pixel(width / 2, height / 2), seen, 3));
        // Both objects go before the next case, or two effects would overlap at the centre.
        world.DestroyImmediate(effect);
        world.DestroyImmediate(camera);
    }
}

} // namespace
