/*
 * Builds the bursts that mark a hit, from a bullet's sparks to the boss kick. Flash, Stars and
 * Sparks each return a layer with a few open values, and the builders combine them through
 * AddLayer on the root they are given. Heavier blows get larger flashes and more particles: 22 for
 * a slap, 38 for an uppercut and 52 for the boss kick.
 */
#include "content/feedback/EffectPalette.h"
#include "content/feedback/ParticleEffects.h"
#include "content/feedback/ParticleLayer.h"

namespace content::feedback {

using engine::ParticleShapeType;
using engine::ParticleSprite;

namespace {

// A single still particle whose lifetime is exact, since both ends of the range are the same
// value. Its size varies by up to a tenth: 1.5 gives 1.5 to 1.65.
ParticleLayer Flash(float size, glm::vec4 color, float seconds = 0.14f) {
    return {.name = "Flash",
            .count = 1,
            .lifetime = {seconds, seconds},
            .speed = {0.0f, 0.0f},
            .size = {size, size * 1.1f},
            .colorA = color,
            .colorB = color,
            .radius = 0.0f,
            .endSize = 1.5f,
            .additive = true};
}

ParticleLayer Stars(int count, glm::vec2 size, glm::vec2 speed) {
    return {.name = "Stars",
            .count = count,
            .lifetime = {0.35f, 0.6f},
            .speed = speed,
            .size = size,
            .colorA = palette::STAR_YELLOW,
            .colorB = palette::STAR_LIGHT,
            .gravity = 0.5f,
            .radius = 0.1f,
            .sprite = ParticleSprite::Star,
            .endSize = 0.35f,
            .endAlpha = 0.5f};
}

// The colour range runs from the given colour to white, so tinted sparks keep a bright end.
// Passing FLASH_WHITE makes both ends equal and the sparks plain white.
ParticleLayer Sparks(int count, glm::vec4 color, glm::vec2 speed, float gravity = 0.0f) {
    return {.name = "Sparks",
            .count = count,
            .lifetime = {0.15f, 0.32f},
            .speed = speed,
            .size = {0.06f, 0.11f},
            .rotation = {0.0f, 0.0f},
            .colorA = color,
            .colorB = palette::FLASH_WHITE,
            .gravity = gravity,
            .radius = 0.05f,
            .sprite = ParticleSprite::HardDisc,
            .additive = true,
            .velocityScale = 0.05f};
}

} // namespace

void BuildSlapBurst(engine::GameObject& root) {
    AddLayer(root, Flash(1.5f, palette::FLASH_WHITE));
    AddLayer(root, Stars(7, {0.28f, 0.42f}, {3.0f, 6.0f}));
    AddLayer(root, Sparks(14, palette::FLASH_WHITE, {6.0f, 10.0f}));
}

void BuildUppercutHit(engine::GameObject& root) {
    // The small white flash added next ends first, at 0.12 against 0.18 seconds, so the orange is
    // what remains for the last moment.
    AddLayer(root, Flash(2.5f, palette::HIT_ORANGE, 0.18f));
    AddLayer(root, Flash(1.4f, palette::FLASH_WHITE, 0.12f));
    AddLayer(root, Stars(12, {0.35f, 0.6f}, {4.0f, 8.0f}));
    AddLayer(root, Sparks(24, palette::HIT_ORANGE, {7.0f, 13.0f}));
}

void BuildFeverHit(engine::GameObject& root) {
    AddLayer(root, Flash(2.1f, palette::FEVER_RED, 0.16f));
    AddLayer(root, Sparks(22, palette::FEVER_RED, {6.0f, 12.0f}));
    // The embers outlast the rest: they live at least 0.5 seconds, while the flash ends at 0.16
    // and the sparks by 0.32. Their slightly negative gravity makes them drift up.
    AddLayer(root, {.name = "Embers",
                    .count = 12,
                    .lifetime = {0.5f, 0.85f},
                    .speed = {1.0f, 3.0f},
                    .size = {0.1f, 0.2f},
                    .colorA = palette::EMBER,
                    .colorB = palette::FEVER_RED,
                    .gravity = -0.15f,
                    .radius = 0.3f,
                    .endSize = 0.4f,
                    .additive = true});
}

void BuildBulletSparks(engine::GameObject& root) {
    AddLayer(root, Flash(0.7f, palette::SPARK_YELLOW, 0.08f));
    // Gravity of 1.5 pulls these sparks down, where the other hits leave it at the default of 0.
    AddLayer(root, Sparks(16, palette::SPARK_YELLOW, {5.0f, 9.0f}, 1.5f));
}

void BuildBossKickFlash(engine::GameObject& root) {
    AddLayer(root, Flash(4.5f, palette::STAR_LIGHT, 0.25f));
    AddLayer(root, Flash(2.2f, palette::FLASH_WHITE, 0.15f));
    // Sparks returns a layer by value, so the changes below touch this ring alone. At 88 degrees
    // the upright cone is almost flat, which spreads the sparks into a ring.
    ParticleLayer ring = Sparks(40, palette::HIT_ORANGE, {10.0f, 16.0f});
    ring.name = "Ring";
    ring.shape = ParticleShapeType::Cone;
    ring.angle = 88.0f;
    ring.shapeRotation = {-90.0f, 0.0f, 0.0f};
    AddLayer(root, ring);
    AddLayer(root, Stars(10, {0.5f, 0.8f}, {5.0f, 9.0f}));
}

} // namespace content::feedback
